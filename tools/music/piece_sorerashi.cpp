// "sorerashi.mid": the closing phrase under the end card, about 8 s. G major.
// Celesta and music box spell out so-re-la-si (G D A B) over I and IVmaj7,
// answer it over the suspended dominant, and settle on the home chord while
// everything fades with the card.
#include "patterns.h"
#include "pieces.h"

namespace {

Piece Compose() {
    Piece p;
    p.fileName = "sorerashi.mid";
    p.title = "Sorerashi";
    p.keySharps = 1;
    p.tempos = {{0, 100}};
    p.masterDb = 0.0;

    Part& celesta = p.AddPart("Celesta", 0, 8, 127, 60, 64);
    Part& musicBox = p.AddPart("Music box", 1, 10, 84, 80, 64);
    Part& harp = p.AddPart("Harp", 2, 46, 76, 44, 60);
    Part& strings = p.AddPart("Strings", 3, 49, 80, 64, 80);
    Part& bass = p.AddPart("Bass", 4, 32, 92, 64, 30);

    const auto chords = Chords(p, 0, "G:h Cmaj7:h | Am7:h D7sus4:q D7:q");
    const auto last = Chords(p, p.Bar(2), "Gadd9");

    const char* const phrase = "G5q D6q A6q B6q | C7q. B6e A6q F#6q | G6w~";
    Phrase(p, celesta, 0, 3, phrase, {92, 0.95, -12});
    Phrase(p, musicBox, 0, 3, phrase, {70, 1.2});
    Arpeggio(harp, chords, "0 1 2 3", 240, 43, 60, 3.0);
    Phrase(p, harp, 2, 1, "G2s D3s G3s B3s D4s G4s A4s B4s D5h~", {66, 1.0});
    Pad(strings, chords, 55, 74, 56);
    Pad(strings, last, 55, 74, 56);
    Ramp(strings, 11, 0, p.Bar(1), 70, 110);
    Ramp(strings, 11, p.Bar(2), p.Bar(3), 110, 30);
    Ramp(celesta, 11, p.Bar(2) + kTicksPerQuarter, p.Bar(3), 127, 50);
    Bass(p, bass, chords, "R---R---R---R-R-", 31, 70);
    Phrase(p, bass, 2, 1, "G2w~", {72});

    TempoRamp(p, p.Bar(1), p.Bar(2), 100, 88);
    p.tempos.push_back({p.Bar(2), 80});
    return p;
}

const RegisterPiece kRegistered("sorerashi.mid", Compose);

}  // namespace
