// Prints the numbers of a rendered piece or sound effect: length, peak,
// clipping, programme loudness (LUFS), RMS per five-second window, where the sound really ends and
// the longest quiet stretch before that. Built and run by check_render.sh.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The value is converted to decibels of full scale, so 0.5 gives about -6.02. Zero or negative
// values are floored at -120.
double Db(double v) { return v > 0 ? 20 * std::log10(v) : -120; }

bool Load(const char* path, int& rate, int& channels, std::vector<float>& samples) {
    std::ifstream f(path, std::ios::binary);
    // The whole file is read into memory. A missing file gives an empty buffer, which fails the
    // size check below.
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), {});
    // Both helpers read little-endian values starting at byte offset o.
    auto u16 = [&](size_t o) { return uint32_t(b[o] | b[o + 1] << 8); };
    auto u32 = [&](size_t o) { return uint32_t(u16(o) | u16(o + 2) << 16); };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return false;
    int format = 0, bits = 0;
    // Each chunk has an 8-byte header (an id, then a 32-bit size) followed by its body. Unknown
    // chunks are skipped using the same size.
    for (size_t o = 12; o + 8 <= b.size();) {
        const uint32_t size = u32(o + 4);
        const size_t body = o + 8;
        // The format code, channel count, sample rate and bit depth are read from body offsets 0,
        // 2, 4 and 14.
        if (!std::memcmp(b.data() + o, "fmt ", 4)) {
            format = int(u16(body));
            channels = int(u16(body + 2));
            rate = int(u32(body + 4));
            bits = int(u16(body + 14));
        } else if (!std::memcmp(b.data() + o, "data", 4)) {
            // If the declared size runs past the end of the file, reading stops at the file's end.
            const size_t end = std::min(b.size(), body + size);
            // A data chunk must come after fmt; if it comes first, format is still 0 and loading
            // fails. Format 1 at 16 bits is scaled by 1/32768 into −1 to 32767/32768. Format 3 at
            // 32 bits has its bits copied as a float. Any other format fails.
            if (format == 1 && bits == 16)
                for (size_t i = body; i + 1 < end; i += 2) samples.push_back(float(int16_t(u16(i))) / 32768.0f);
            else if (format == 3 && bits == 32)
                for (size_t i = body; i + 3 < end; i += 4) {
                    const uint32_t v = u32(i);
                    float x;
                    std::memcpy(&x, &v, 4);
                    samples.push_back(x);
                }
            else return false;
        }
        // Chunk bodies are padded to an even length, so a size of 3 moves the next chunk to body +
        // 4.
        o = body + size + (size & 1);
    }
    // Samples stay interleaved by channel; frame i of channel ch is at i·channels + ch.
    return channels > 0 && rate > 0 && !samples.empty();
}

// Programme loudness after ITU-R BS.1770: K-weighting (a high shelf and a
// low cut), mean square over 400 ms blocks every 100 ms, blocks under -70 LUFS
// and then blocks 10 LU under the mean left out. For a part heard only now and
// then this is its loudness while it plays.
struct Biquad {
    // The filter runs in transposed direct form II. z1 and z2 carry its state and start at zero,
    // so each new Biquad begins silent.
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double Run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad Shelf(double rate) {
    // a is a linear amplitude taken from a fixed gain in dB, and w is a fixed corner frequency
    // turned into radians per sample. Recomputing them for each rate keeps the response the same
    // at any sample rate.
    const double a = std::pow(10.0, 3.999843853973347 / 40), w = 2 * M_PI * 1681.974450955533 / rate;
    const double alpha = std::sin(w) / (2 * 0.7071752369554196), c = std::cos(w), r = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + r;
    return {a * ((a + 1) + (a - 1) * c + r) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - r) / a0, 2 * ((a - 1) - (a + 1) * c) / a0, ((a + 1) - (a - 1) * c - r) / a0};
}

Biquad LowCut(double rate) {
    // The low cut is a second-order high-pass with a fixed corner and Q, built for the given rate.
    const double w = 2 * M_PI * 38.13547087602444 / rate, alpha = std::sin(w) / (2 * 0.5003270373238773);
    const double c = std::cos(w), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double Loudness(const std::vector<float>& s, int rate, int channels) {
    // Each channel's filtered squares are added with equal weight into one power value per frame.
    const size_t frames = s.size() / size_t(channels);
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < channels; ++ch) {
        // Each channel gets fresh filters, so no filter state carries over between channels.
        Biquad shelf = Shelf(rate), cut = LowCut(rate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = cut.Run(shelf.Run(s[i * size_t(channels) + size_t(ch)]));
            power[i] += y * y;
        }
    }
    // At 48000 Hz, a block is 19200 frames and the hop is 4800. Audio shorter than one block
    // leaves z empty, and the result is -120.
    const size_t block = size_t(rate) * 4 / 10, hop = size_t(rate) / 10;
    std::vector<double> z;
    for (size_t f = 0; f + block <= frames; f += hop) {
        double sum = 0;
        for (size_t i = f; i < f + block; ++i) sum += power[i];
        z.push_back(sum / double(block));
    }
    // The -0.691 offset is part of converting mean square to LUFS. A mean of zero gives the -120
    // floor.
    auto lufs = [](double ms) { return ms > 0 ? -0.691 + 10 * std::log10(ms) : -120.0; };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double v : z)
            if (lufs(v) > gate) sum += v, ++n;
        return n ? sum / double(n) : 0.0;
    };
    // The first pass keeps blocks above -70 LUFS. For example, if their mean is -20 LUFS, the
    // second pass keeps only blocks above -30, and the mean of those is reported.
    return lufs(gatedMean(lufs(gatedMean(-70)) - 10));
}

}  // namespace

int main(int argc, char** argv) {
    std::string name;
    int argi = 1;
    // --name is used only when a file follows it. With exactly "--name X", "--name" itself is
    // taken as the file to read.
    if (argc > 3 && std::string(argv[1]) == "--name") {
        name = argv[2];
        argi = 3;
    }
    if (argi >= argc) {
        std::fprintf(stderr, "usage: wav_stats [--name NAME] FILE.wav\n");
        return 2;
    }
    if (name.empty()) name = argv[argi];
    int rate = 0, channels = 0;
    std::vector<float> s;
    if (!Load(argv[argi], rate, channels, s)) {
        std::fprintf(stderr, "wav_stats: cannot read %s\n", argv[argi]);
        return 1;
    }
    const size_t frames = s.size() / size_t(channels);
    double peak = 0;
    size_t clipped = 0;
    for (float v : s) {
        peak = std::max(peak, double(std::abs(v)));
        // The clipping threshold is the largest 16-bit sample, 32767/32768. Full-scale 16-bit
        // samples count as clipped, and so do float samples at or above it.
        if (std::abs(v) >= 32767.0f / 32768.0f) ++clipped;
    }
    // Loudness in 50 ms blocks, to find where the sound ends and quiet stretches.
    const size_t block = size_t(rate) / 20;
    std::vector<double> blockDb;
    // At 48000 Hz a block is 2400 frames. The last block may be shorter, and it is averaged over
    // its own length.
    for (size_t f = 0; f < frames; f += block) {
        double sum = 0;
        const size_t end = std::min(frames, f + block);
        for (size_t i = f * size_t(channels); i < end * size_t(channels); ++i) sum += double(s[i]) * s[i];
        blockDb.push_back(Db(std::sqrt(sum / double((end - f) * size_t(channels)))));
    }
    size_t lastLoud = 0;
    for (size_t i = 0; i < blockDb.size(); ++i)
        if (blockDb[i] > -60) lastLoud = i + 1;
    size_t quiet = 0, run = 0;
    for (size_t i = 0; i < lastLoud; ++i) {
        // A run counts consecutive blocks under -45 dB. It stops at lastLoud, so silence after the
        // end is not counted, and a block between -60 and -45 breaks a run.
        run = blockDb[i] < -45 ? run + 1 : 0;
        quiet = std::max(quiet, run);
    }
    // The end time is rounded up to a whole block, so it can slightly exceed the file's length.
    const double soundEnd = double(lastLoud * block) / rate;
    double total = 0;
    const size_t soundFrames = std::min(frames, lastLoud * block);
    for (size_t i = 0; i < soundFrames * size_t(channels); ++i) total += double(s[i]) * s[i];
    // The max with 1 keeps the division valid when nothing is loud; the result is then Db(0) =
    // -120.
    const double rms = Db(std::sqrt(total / double(std::max<size_t>(1, soundFrames * size_t(channels)))));

    std::printf("%-24s length %6.2f s  sound ends %6.2f s  peak %6.1f dBFS  clipped %zu  RMS %6.1f dBFS"
                "  loudness %6.1f LUFS  longest quiet %.2f s\n",
                name.c_str(), double(frames) / rate, soundEnd, Db(peak), clipped, rms, Loudness(s, rate, channels),
                double(quiet * block) / rate);
    std::printf("%-24s RMS per 5 s:", "");
    const size_t window = size_t(rate) * 5;
    // The 5-second windows cover only the sound before its end, and the last window may be
    // shorter.
    for (size_t f = 0; f < soundFrames; f += window) {
        double sum = 0;
        const size_t end = std::min(soundFrames, f + window);
        for (size_t i = f * size_t(channels); i < end * size_t(channels); ++i) sum += double(s[i]) * s[i];
        std::printf(" %.0f", Db(std::sqrt(sum / double((end - f) * size_t(channels)))));
    }
    std::printf("\n");
    // Exit codes are 3 for any clipped sample, 2 for bad usage, 1 for an unreadable file, and 0
    // otherwise.
    return clipped > 0 ? 3 : 0;
}
