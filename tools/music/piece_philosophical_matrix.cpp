// "philosophicalMatrix.mid": the sightseeing theme, heard all day between the
// bus rides. G major, 104 bpm, a walking tempo with a walking bass. It loops,
// so it is long (46 bars) and changes colour from section to section:
// guitar-and-marimba intro, flute tune (A), the tune with a marimba ripple
// (A'), shakuhachi over koto in E minor (B), a shamisen and marimba game of
// call and answer over pizzicato strings in C (C), the tune in two voices
// (A''), and a two-bar tag home.
#include "patterns.h"
#include "pieces.h"

namespace {

constexpr int kIntro = 0, kA1 = 4, kA2 = 12, kB = 20, kC = 28, kA3 = 36, kTag = 44, kEnd = 46;

const char* const kTuneOpening =
    "B4e D5e G5q. F#5e E5e D5e | F#5q. D5e B4q D5q | E5e G5e B5q A5e G5e E5q | F#5q. E5e D5h |";
const char* const kTuneHome = "G5e B5e D6q. B5e A5e G5e | F#5q. D5e B4q F#5q | E5q G5q F#5q. E5e | D5q B4q G4h";
const char* const kChordsHome = "G | Bm7 | Cmaj7 | D | Em7 | Bm7 | Cmaj7:h D7:h | G";

Piece Compose() {
    Piece p;
    p.fileName = "philosophicalMatrix.mid";
    p.title = "Philosophical Matrix";
    p.keySharps = 1;
    p.loops = true;
    p.tempos = {{0, 104}};
    p.masterDb = -2.0;

    Part& flute = p.AddPart("Flute", 0, 73, 96, 70, 50);
    Part& shaku = p.AddPart("Shakuhachi", 1, 77, 104, 56, 62);
    Part& shamisen = p.AddPart("Shamisen", 2, 106, 127, 44, 40);
    Part& marimba = p.AddPart("Marimba", 3, 12, 127, 84, 40);
    Part& guitar = p.AddPart("Nylon guitar", 4, 24, 96, 40, 36);
    Part& koto = p.AddPart("Koto", 5, 107, 94, 30, 46);
    Part& strings = p.AddPart("Strings", 6, 49, 86, 64, 70);
    Part& pizz = p.AddPart("Pizzicato", 7, 45, 90, 76, 40);
    Part& bass = p.AddPart("Bass", 8, 32, 98, 64, 20);
    Part& clarinet = p.AddPart("Clarinet", 10, 71, 82, 50, 48);
    Part& drums = p.AddPart("Drums", kDrumChannel, 0, 74, 64, 30);

    const auto intro = Chords(p, p.Bar(kIntro), "Gmaj7 | Cmaj7 | Gmaj7 | Am7:h D7:h");
    const auto a1 = Chords(p, p.Bar(kA1), "G | Bm7 | Cmaj7 | D | G/B | Em7 | Am7 | D7");
    const auto a2 = Chords(p, p.Bar(kA2), kChordsHome);
    const auto b = Chords(p, p.Bar(kB), "Cmaj7 | D | Bm7 | Em7 | Cmaj7 | D | Em7:h Am7:h | B7sus4:h B7:h");
    const auto c = Chords(p, p.Bar(kC), "C | G/B | Am7 | Em7 | F | C/E | Am7 | D7");
    const auto a3 = Chords(p, p.Bar(kA3), kChordsHome);
    const auto tag = Chords(p, p.Bar(kTag), "Cmaj7:h D7:h | G");

    // Intro: marimba and guitar set the pace.
    Arpeggio(marimba, intro, "0 1 2 3 4 3 2 1", 240, 55, 58, 1.2);
    Arpeggio(guitar, Chords(p, p.Bar(kIntro + 2), "Gmaj7 | Am7:h D7:h"), "0 2 3 2 1 2 3 2", 240, 47, 56, 1.8);

    // A and A': the flute tune; the marimba ripples under the second time.
    LineStyle fluteStyle{86, 0.9};
    Phrase(p, flute, kA1, 8,
           std::string(kTuneOpening) +
               "B4e D5e G5q. A5e B5q | G5q. E5e D5q B4q | C5e E5e A5q G5e E5e D5q | A4h. rq",
           fluteStyle);
    Phrase(p, flute, kA2, 8, std::string(kTuneOpening) + kTuneHome, fluteStyle);
    Arpeggio(guitar, a1, "0 2 3 2 1 2 3 2", 240, 47, 54, 1.8);
    Arpeggio(guitar, a2, "0 2 3 2 1 2 3 2", 240, 47, 54, 1.8);
    Arpeggio(marimba, a2, "4 3 2 3", 240, 60, 50, 1.0);

    // B: the shakuhachi in E minor over koto, strings and a softer pulse.
    Phrase(p, shaku, kB, 8,
         "E5h^ G5q A5q | B5q. A5e F#5h | D5q. F#5e A5q B5q | G5h. F#5e E5e |"
         "E5q. G5e B5q. A5e | A5h F#5q D5q | E5q G5q A5q. G5e | E5h D#5h",
         {90, 0.95});
    Arpeggio(koto, b, "0 1 2 3 4 3 2 1", 240, 52, 56, 2.2);
    Pad(strings, b, 55, 76, 56);
    Ramp(strings, 11, p.Bar(kB), p.Bar(kB + 2), 60, 115);

    // C: shamisen calls, marimba answers, pizzicato strings keep time.
    Phrase(p, shamisen, kC, 8,
         "E5e' G5e' A5e G5e' E5q D5q | rw | A4e' C5e' D5e E5e' G5q E5q | rw |"
         "F5e' A5e' C6e A5e' G5q E5q | rw | E5e' D5e' C5e A4e' C5q D5q | rw",
         {108, 0.8});
    Phrase(p, marimba, kC, 8,
         "rw | rq D5e G5e B5q A5q | rw | rq B4e E5e G5q F#5q |"
         "rw | rq G5e E5e C5q E5q | rw | rq A5e F#5e D5q C5q",
         {104, 0.8});
    Comp(p, pizz, c, "x...x...x...x...", 50, 67, 64, 0.5);

    // A'': the tune in two voices, clarinet a third under the flute.
    Phrase(p, flute, kA3, 8, std::string(kTuneOpening) + kTuneHome, {90, 0.9});
    Phrase(p, clarinet, kA3, 8,
           "G4e B4e D5q. D5e C5e B4e | D5q. B4e F#4q B4q | C5e E5e G5q. E5e C5q | D5q. A4e F#4h |"
           "E5e G5e B5q. G5e F#5e E5e | D5q. B4e F#4q D5q | C5q E5q D5q. C5e | B4q G4q D4h",
           {78, 0.9});
    Arpeggio(guitar, a3, "0 2 3 2 1 2 3 2", 240, 47, 56, 1.8);
    Pad(strings, a3, 55, 76, 46);

    // Tag home.
    Phrase(p, flute, kTag, 2, "E5q D5q C5q A4q | B4w~", {80, 0.92});
    Arpeggio(guitar, tag, "0 2 3 2 1 2 3 4", 240, 47, 54, 1.8);
    Pad(strings, tag, 55, 76, 44);
    Ramp(strings, 11, p.Bar(kTag + 1), p.Bar(kEnd), 115, 70);

    // A walking bass.
    const char* const walking = "R-3-5-A-";
    Bass(p, bass, Chords(p, p.Bar(kIntro + 2), "Gmaj7 | Am7:h D7:h"), walking, 36, 78);
    Bass(p, bass, a1, walking, 36, 84);
    Bass(p, bass, a2, walking, 36, 84);
    Bass(p, bass, b, "R---5---", 36, 80);
    Bass(p, bass, c, "R-.5R-5-", 36, 84);
    Bass(p, bass, a3, walking, 36, 86);
    Bass(p, bass, tag, "R---R---R-------", 36, 80);

    // Quiet drums, a different kit for each section.
    const DrumRows walk = {{gm::Kick, "x.......x......."},
                           {gm::SideStick, "....x.......x..."},
                           {gm::ClosedHat, "o.g.o.g.o.g.o.g."},
                           {gm::Maracas, "g.g.g.g.g.g.g.g."}};
    const DrumRows turn = {{gm::Kick, "x.......x......."},
                           {gm::SideStick, "....x.....x.o.x."},
                           {gm::ClosedHat, "o.g.o.g.o.g....."}};
    const DrumRows drift = {{gm::Kick, "x..............."}, {gm::Maracas, "g.g.g.g.g.g.g.g."},
                            {gm::OpenTriangle, "........o......."}};
    const DrumRows festival = {{gm::Kick, "x.......x......."},
                               {gm::Claves, "x..x...x..x.x..."},
                               {gm::LowBlock, "....o.......o..."},
                               {gm::HighBlock, "..........g...g."}};
    Drums(p, drums, kIntro, 2, {{gm::Maracas, "g.g.g.g.g.g.g.g."}});
    Drums(p, drums, kIntro + 2, 2, walk);
    for (int section : {kA1, kA2, kA3}) {
        Drums(p, drums, section, 7, walk);
        Drums(p, drums, section + 7, 1, turn);
    }
    Drums(p, drums, kB, 8, drift);
    Drums(p, drums, kC, 8, festival);
    Drums(p, drums, kA3, 8, {{gm::Tambourine, "....g.......g..."}});
    Drums(p, drums, kTag, 1, walk);
    Drums(p, drums, kTag + 1, 1, {{gm::Kick, "x..............."}, {gm::OpenTriangle, "o..............."}});
    return p;
}

const RegisterPiece kRegistered("philosophicalMatrix.mid", Compose);

}  // namespace
