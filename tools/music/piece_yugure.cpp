// "yugure.mid": the dusk theme of the fortune epilogue. A minor turning to C
// major, 3/4 at 80 bpm, no drums. Koto alone over a string chord (intro),
// shakuhachi song in the yo-scale colours (A, A'), a warmer bridge for flute
// and harp (B) and a short return of the song that comes home to C (A'').
// It loops, ending on the bar line.
#include "patterns.h"
#include "pieces.h"

namespace {

constexpr int kIntro = 0, kA1 = 4, kA2 = 12, kB = 20, kA3 = 28, kEnd = 32;

const char* const kSongOpening = "A4q C5q D5q | E5h.^ | A5q. G5e E5q | G5h. |";

Piece Compose() {
    Piece p;
    p.fileName = "yugure.mid";
    p.title = "Yugure";
    p.beatsPerBar = 3;
    p.minorKey = true;
    p.loops = true;
    p.tempos = {{0, 80}};
    p.masterDb = -1.2;

    Part& shaku = p.AddPart("Shakuhachi", 0, 77, 106, 60, 70);
    Part& flute = p.AddPart("Flute", 1, 73, 100, 70, 70);
    Part& koto = p.AddPart("Koto", 2, 107, 96, 40, 56);
    Part& harp = p.AddPart("Harp", 3, 46, 69, 84, 64);
    Part& strings = p.AddPart("Strings", 4, 49, 90, 64, 80);
    Part& cello = p.AddPart("Cello", 5, 42, 82, 56, 50);

    const auto intro = Chords(p, p.Bar(kIntro), "Fmaj7 | Em7 | Dm7 | Gsus4:h G:q");
    const auto a1 = Chords(p, p.Bar(kA1), "Am | Em7 | Fmaj7 | C | Dm7 | Am/C | Bm7b5 | E7sus4:h E7:q");
    const auto a2 = Chords(p, p.Bar(kA2), "Am | Em7 | Fmaj7 | C | Fmaj7 | G | Cadd9 | C");
    const auto b = Chords(p, p.Bar(kB), "Fmaj7 | G | Em7 | Am7 | Dm7 | Em7 | Fmaj7 | Gsus4:h G:q");
    const auto a3 = Chords(p, p.Bar(kA3), "Am | Em7 | Fmaj7:h G:q | C");

    // Intro: koto ripples, the strings come up from nothing.
    const char* const ripple = "0 2 3 4 3 2";
    Arpeggio(koto, intro, ripple, 240, 50, 60, 2.5);
    Phrase(p, koto, kIntro, 4, "rh. | rh. | F5q E5q D5q | D5h. ", {66, 1.5});
    Pad(strings, intro, 53, 72, 56);
    Ramp(strings, 11, p.Bar(kIntro), p.Bar(kIntro + 3), 30, 110);

    // The song.
    LineStyle breath{90, 0.96};
    Phrase(p, shaku, kA1, 8,
         std::string(kSongOpening) + "F5q. E5e D5q | C5q. D5e E5q | D5h B4q | B4h.", breath);
    Phrase(p, shaku, kA2, 8,
         std::string(kSongOpening) + "A5q. G5e E5q | D5h G5q | G5q. E5e D5q | E5h.^", breath);
    Arpeggio(koto, a1, ripple, 240, 50, 56, 2.5);
    Arpeggio(koto, a2, ripple, 240, 50, 58, 2.5);
    Pad(strings, a1, 53, 72, 50);
    Pad(strings, a2, 53, 72, 52);

    // Bridge: the flute sings, the harp takes the ripple.
    Phrase(p, flute, kB, 8,
         "C6q. A5e F5q | D6q. B5e G5q | E6q. D6e B5q | C6h. |"
         "F5q A5q C6q | B5q. G5e E5q | A5q G5q E5q | D5h.",
         {82, 0.94});
    Arpeggio(harp, b, "0 1 2 3 4 5", 240, 48, 58, 3.0);
    Pad(strings, b, 55, 76, 60);
    Ramp(strings, 11, p.Bar(kB), p.Bar(kB + 4), 110, 124);
    Ramp(strings, 11, p.Bar(kB + 4), p.Bar(kA3), 124, 100);
    Arpeggio(koto, Chords(p, p.Bar(kB + 6), "Fmaj7 | Gsus4:h G:q"), "5 4 3 2 1 0", 240, 50, 48, 2.0);

    // Home.
    Phrase(p, shaku, kA3, 4, "A4q C5q D5q | E5h.^ | A5q G5q D5q | C5h.~",
         breath);
    Arpeggio(koto, a3, ripple, 240, 50, 56, 2.5);
    Pad(strings, a3, 53, 72, 52);

    // Cello bass.
    Bass(p, cello, intro, "R-----", 36, 70);
    Bass(p, cello, a1, "R-----", 36, 74);
    Bass(p, cello, a2, "R-----", 36, 74);
    Bass(p, cello, b, "R---5-", 36, 76);
    Bass(p, cello, a3, "R-----", 36, 72);
    return p;
}

const RegisterPiece kRegistered("yugure.mid", Compose);

}  // namespace
