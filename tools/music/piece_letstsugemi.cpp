// "letstsugemi.mid": the title theme. D major, 132 bpm, bright and inviting;
// plays once. Koto flourish intro, flute tune (A, A'), shakuhachi bridge over
// the royal-road progression (B), full-band reprise with celesta (A''),
// and a short coda that slows into the final chord.
#include "patterns.h"
#include "pieces.h"

namespace {

// First bar of each section; kEnd - 1 is the one-bar final chord, so the piece spans bars 0 to 39.
constexpr int kIntro = 0, kA1 = 4, kA2 = 12, kB = 20, kA3 = 28, kCoda = 36, kEnd = 40;

// Four bars shared by A, A' and A''; each A section appends its own four-bar close.
const char* const kTuneOpening =
    "A4e D5e E5e F#5e A5q. F#5e | E5q. C#5e A4h | B4e D5e F#5e A5e B5q A5e F#5e | A5q. F#5e E5h |";
const char* const kTuneClose =
    "D5e E5e G5e A5e B5q. D6e | C#6q. B5e A5q E5q | F#5e A5e C#6e A5e B5q. A5e | G5q F#5e E5e A5h |";
// Harmony of A', reused unchanged for A''.
const char* const kChordsA2 = "D | A/C# | Bm7 | F#m/A | Gmaj7 | A7 | F#m7:h Bm7:h | Em7:h A7:h";

Piece Compose() {
    Piece p;
    p.fileName = "letstsugemi.mid";
    p.title = "Let's Tsugemi";
    p.keySharps = 2;
    p.tempos = {{0, 132}};
    p.masterDb = -5.0;

    // Each melodic part takes its own channel, 0 to 6; drums use kDrumChannel.
    Part& flute = p.AddPart("Flute", 0, 73, 104, 72, 52);
    Part& shaku = p.AddPart("Shakuhachi", 1, 77, 110, 56, 62);
    Part& koto = p.AddPart("Koto", 2, 107, 92, 36, 44);
    Part& piano = p.AddPart("Piano", 3, 0, 100, 80, 40);
    Part& strings = p.AddPart("Strings", 4, 48, 40, 60, 72);
    Part& bass = p.AddPart("Bass", 5, 33, 93, 64, 16);
    Part& celesta = p.AddPart("Celesta", 6, 8, 96, 92, 56);
    Part& drums = p.AddPart("Drums", kDrumChannel, 0, 94, 64, 30);

    const auto intro = Chords(p, p.Bar(kIntro), "Gmaj7 | A6 | F#m7:h Bm7:h | Em7:h A7:h");
    const auto a1 = Chords(p, p.Bar(kA1), "D | A/C# | Bm7 | F#m/A | G | D/F# | Em7 | A7");
    const auto a2 = Chords(p, p.Bar(kA2), kChordsA2);
    const auto b = Chords(p, p.Bar(kB), "Gmaj7 | A7 | F#m7 | Bm7 | Em7 | F#m7 | Gmaj7 | A7sus4:h A7:h");
    const auto a3 = Chords(p, p.Bar(kA3), kChordsA2);
    const auto coda = Chords(p, p.Bar(kCoda), "Gmaj7:h A:h | Bm7:h A/C#:h | Gmaj7:h A7sus4:q A7:q");
    // The one-bar home chord, used only by the last strings and bass calls.
    const auto last = Chords(p, p.Bar(kEnd - 1), "D");

    // Intro: the koto ripples up the pentatonic over a swelling string chord,
    // then states the hook as the band comes in.
    LineStyle kotoStyle{84, 1.6};
    Phrase(p, koto, kIntro, 4,
         "B4s D5s E5s F#5s A5s F#5s E5s D5s B4s D5s E5s F#5s A5e B5e |"
         "C#5s E5s F#5s A5s B5s A5s F#5s E5s C#5s E5s F#5s A5s B5e C#6e |"
         ">A5e F#5e A5e B5e >D6q B5q | A5e G5e E5e D5e E5q. C#5e |",
         kotoStyle);
    // Strings and bass cover only the first two intro bars; piano and a busier bass come in on
    // introBand.
    Pad(strings, Chords(p, p.Bar(kIntro), "Gmaj7 | A6"), 55, 79, 70);
    Ramp(strings, 11, p.Bar(kIntro), p.Bar(kIntro + 2), 50, 120);
    Bass(p, bass, Chords(p, p.Bar(kIntro), "Gmaj7 | A6"), "R-------R-------", 33, 84);
    const auto introBand = Chords(p, p.Bar(kIntro + 2), "F#m7:h Bm7:h | Em7:h A7:h");
    Comp(p, piano, introBand, "X-....x-x-..x-..", 57, 76, 72);
    // The final 'A' step looks for a next chord inside introBand only, so it cannot aim at the D
    // that opens A; with no chord found it approaches the current chord's bass.
    Bass(p, bass, introBand, "R-.RR-5-R-.RR-5A", 33, 92);

    // The tune.
    LineStyle fluteStyle{94, 0.92};
    Phrase(p, flute, kA1, 8, std::string(kTuneOpening) +
           "D5e E5e G5e A5e B5q. A5e | F#5q. E5e D5q A4q | G5e F#5e E5e D5e B4q E5q | E5q. D5e C#5h",
           fluteStyle);
    // A' and A'' share one melody, so the flute line repeats exactly.
    Phrase(p, flute, kA2, 8, std::string(kTuneOpening) + kTuneClose, fluteStyle);
    Phrase(p, shaku, kB, 8,
         "B4q. D5e F#5h^ | E5q. D5e C#5q A4q | C#5q E5q F#5q A5q | F#5h. E5e D5e |"
         "E5q. G5e B5h^ | A5q. F#5e E5q C#5q | D5q E5q F#5q G5q | A5h+q~ rq",
         {98, 0.96});
    Phrase(p, flute, kA3, 8, std::string(kTuneOpening) + kTuneClose, {100, 0.92});
    Phrase(p, celesta, kA3, 8, std::string(kTuneOpening) + kTuneClose, {76, 0.6, 12});
    Phrase(p, flute, kCoda, 4, "D6q. B5e A5q. F#5e | B5q. A5e E5q. F#5e | D5e E5e F#5e A5e D6q C#6q | D6w~",
         {100, 0.92});
    Phrase(p, celesta, kEnd - 1, 1, "[D6,F#6,A6]w~", {80});

    // Koto arpeggios under the tune, busier in the bridge.
    Arpeggio(koto, a1, "0 2 3 4 2 3 1 2", 240, 55, 60, 2.0);
    Arpeggio(koto, a2, "0 2 3 4 2 3 1 2", 240, 55, 64, 2.0);
    // The bridge halves the step and doubles the pattern, reaching rung 5.
    Arpeggio(koto, b, "0 1 2 3 4 3 2 1 0 1 2 3 4 5 4 2", 120, 55, 56, 2.0);
    Arpeggio(koto, a3, "0 2 3 4 2 3 1 2", 240, 55, 66, 2.0);
    Arpeggio(koto, coda, "0 1 2 3 4 5 6 7", 120, 55, 64, 2.0);
    Phrase(p, koto, kEnd - 1, 1, "D4s F#4s A4s D5s F#5s A5s D6q.~ rq", {80, 1.0});

    // Piano and strings.
    const char* const comp = "X-....x-x-..x-..";
    Comp(p, piano, a1, comp, 57, 76, 70);
    Comp(p, piano, a2, comp, 57, 76, 72);
    // Gate 1.0 lets each held bridge chord last its full held span, still stopping at a chord
    // change.
    Comp(p, piano, b, "x-------x-----x-", 55, 76, 64, 1.0);
    Comp(p, piano, a3, comp, 57, 76, 76);
    Comp(p, piano, coda, comp, 57, 76, 74);
    Phrase(p, piano, kEnd - 1, 1, "[D3,A3,D4,F#4,A4]w~", {86});
    // Each Pad call starts its voice leading fresh, so a tone shared by the last chord of one
    // section and the first of the next is struck again.
    Pad(strings, a2, 55, 79, 52);
    Pad(strings, b, 55, 79, 70);
    Ramp(strings, 11, p.Bar(kB), p.Bar(kB + 4), 90, 120);
    Pad(strings, a3, 55, 79, 62);
    Pad(strings, coda, 55, 79, 66);
    Pad(strings, last, 55, 79, 74);

    // Bass.
    const char* const pop = "R-.RR-5-R-.R8-5A";
    Bass(p, bass, a1, pop, 33, 92);
    Bass(p, bass, a2, pop, 33, 92);
    Bass(p, bass, b, "R---5---R---5-A-", 33, 90);
    Bass(p, bass, a3, pop, 33, 96);
    Bass(p, bass, coda, "R-.RR-5-", 33, 94);
    Bass(p, bass, last, "R-------", 33, 98);

    // Drums: straight pop beat, half time in the bridge, a fill into each section.
    const DrumRows groove = {{gm::Kick, "x.......x.x....."},
                             {gm::Snare, "....x.......x..."},
                             {gm::ClosedHat, "x.o.x.o.x.o.x.o."}};
    const DrumRows fill = {{gm::Kick, "x.......x......."},
                           {gm::Snare, "....x.....x....."},
                           {gm::HighTom, "............xx.."},
                           {gm::MidTom, "..............x."},
                           {gm::LowTom, "...............x"},
                           {gm::ClosedHat, "x.o.x.o.x.o....."}};
    const DrumRows halfTime = {{gm::Kick, "x.........x....."},
                               {gm::Snare, "........x......."},
                               {gm::ClosedHat, "o.o.o.o.o.o.o.o."},
                               {gm::Maracas, "g.g.g.g.g.g.g.g."}};
    const DrumRows crash = {{gm::Crash, "X..............."}};
    const DrumRows tambourine = {{gm::Tambourine, "o.x.o.x.o.x.o.x."}};
    Drums(p, drums, kIntro + 2, 1, groove);
    Drums(p, drums, kIntro + 3, 1, fill);
    // Each A section opens with a crash over the groove; the groove writes seven bars, leaving the
    // eighth to the fill.
    for (int section : {kA1, kA2, kA3}) {
        Drums(p, drums, section, 1, crash);
        Drums(p, drums, section, 7, groove);
        Drums(p, drums, section + 7, 1, fill);
    }
    // The tambourine is layered on the A'' drums 10 lower: 'x' 82, 'o' 56.
    Drums(p, drums, kA3, 8, tambourine, -10);
    // The bridge crash lands at 112 - 20 = 92.
    Drums(p, drums, kB, 1, crash, -20);
    Drums(p, drums, kB, 7, halfTime);
    Drums(p, drums, kB + 7, 1, fill);
    Drums(p, drums, kCoda, 1, crash);
    Drums(p, drums, kCoda, 2, groove);
    Drums(p, drums, kCoda + 2, 1, fill);
    Drums(p, drums, kEnd - 1, 1, {{gm::Crash, "X..............."}, {gm::Kick, "X..............."}});

    // The coda broadens into the last chord.
    TempoRamp(p, p.Bar(kCoda + 2), p.Bar(kEnd - 1), 132, 112);
    p.tempos.push_back({p.Bar(kEnd - 1), 104});
    return p;
}

// Registers Compose under its file name through a namespace-scope object.
const RegisterPiece kRegistered("letstsugemi.mid", Compose);

}  // namespace
