// Writes the game's six pieces of music and the shrine bell into the given
// directory, and prints the length of each piece.
#include <cstdio>
#include <exception>
#include <string>

#include "pieces.h"
#include "shrine_bell.h"
#include "wav_file.h"

std::vector<PieceRecipe>& PieceRecipes() {
    // The list is a function-local static, created on first call, so code running during static
    // initialisation can add recipes before main reads them.
    static std::vector<PieceRecipe> recipes;
    return recipes;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_music OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    try {
        for (const PieceRecipe& r : PieceRecipes()) {
            const Piece piece = r.compose();
            uint32_t end = 0;
            // Render sets end to the piece's final tick. That tick closes the tracks and also
            // gives the bar count printed below.
            const smf::File file = Render(piece, end);
            const std::string path = dir + "/" + r.fileName;
            // The first file that cannot be written stops the run with exit code 1, and later
            // pieces are not written.
            if (!file.Write(path, end)) {
                std::fprintf(stderr, "make_music: could not write %s\n", path.c_str());
                return 1;
            }
            std::printf("make_music: %-24s %5.1f bars %6.1f s%s\n", r.fileName, double(end) / piece.BarTicks(),
                        piece.Seconds(int(end)), piece.loops ? "  (loops)" : "");
        }
        const std::string bell = dir + "/TSUGEMI1.WAV";
        if (!WriteWav16(bell, kBellSampleRate, 2, ShrineBell(0x5e1a2024u, 0.5f))) {
            std::fprintf(stderr, "make_music: could not write %s\n", bell.c_str());
            return 1;
        }
        std::printf("make_music: %-24s %6.1f s\n", "TSUGEMI1.WAV", kBellSeconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_music: %s\n", e.what());
        return 1;
    }
    return 0;
}
