// "So-Dos.mid": the everyday theme of the evening before and the morning of
// the trip. F major, 96 bpm, relaxed; the game loops it, so it ends on the
// bar line with the home chord. Celesta intro on the "so-do" motif,
// clarinet tune over nylon guitar and electric piano (A, A'), flute and koto
// bridge (B), and the tune once more under a flute descant (A'').
#include "patterns.h"
#include "pieces.h"

namespace {

constexpr int kIntro = 0, kA1 = 2, kA2 = 10, kB = 18, kA3 = 26, kEnd = 34;

const char* const kTuneOpening = "C5q F5q. G5e A5q | G5q. F5e E5q C5q | D5e E5e F5e A5e C6q. A5e | G5h. rq |";
const char* const kTuneHome = "F5q. D5e F5q Bb5q | A5q. G5e E5q C5q | D5q G5q E5q. F5e | F5w";
const char* const kChordsA2 = "F | C/E | Dm7 | Am7 | Bbmaj7 | C | Gm7:h C7:h | F";

Piece Compose() {
    Piece p;
    p.fileName = "So-Dos.mid";
    p.title = "So-Dos";
    p.keySharps = -1;
    p.loops = true;
    p.tempos = {{0, 96}};
    p.masterDb = -3.0;

    Part& clarinet = p.AddPart("Clarinet", 0, 71, 100, 60, 48);
    Part& flute = p.AddPart("Flute", 1, 73, 106, 74, 56);
    Part& guitar = p.AddPart("Nylon guitar", 2, 24, 96, 44, 36);
    Part& piano = p.AddPart("Electric piano", 3, 4, 78, 84, 44, 30);
    Part& koto = p.AddPart("Koto", 4, 107, 86, 30, 44);
    Part& strings = p.AddPart("Strings", 5, 49, 84, 64, 70);
    Part& bass = p.AddPart("Bass", 6, 32, 104, 64, 20);
    Part& celesta = p.AddPart("Celesta", 7, 8, 116, 90, 56);
    Part& drums = p.AddPart("Drums", kDrumChannel, 0, 90, 64, 30);

    const auto intro = Chords(p, p.Bar(kIntro), "F | Gm7:h C7:h");
    const auto a1 = Chords(p, p.Bar(kA1), "F | C/E | Dm7 | Am7 | Bbmaj7 | F/A | Gm7 | C7");
    const auto a2 = Chords(p, p.Bar(kA2), kChordsA2);
    const auto b = Chords(p, p.Bar(kB), "Bbmaj7 | C | Am7 | Dm7 | Gm7 | Am7 | Bbmaj7 | Csus4:h C:h");
    const auto a3 = Chords(p, p.Bar(kA3), kChordsA2);

    // Intro: the celesta rings the "so-do" motif over the guitar.
    Phrase(p, celesta, kIntro, 2, "C6q F6q. G6e A6q | G6h. rq", {92, 0.9});
    Phrase(p, celesta, kA3 + 7, 1, "[F6,A6,C7]h rh", {70, 1.0});

    // The tune.
    LineStyle reed{90, 0.9};
    Phrase(p, clarinet, kA1, 8,
           std::string(kTuneOpening) +
               "F5q. D5e F5q A5q | C6q. A5e G5q F5q | D5e F5e G5e A5e Bb5q A5e G5e | G5h+q rq",
           reed);
    Phrase(p, clarinet, kA2, 8, std::string(kTuneOpening) + kTuneHome, reed);
    Phrase(p, flute, kB, 8,
         "D6q. C6e A5q F5q | G5q. A5e G5h | E5e G5e A5e C6e E6q. D6e | C6h A5h |"
         "Bb5q. A5e G5q F5q | E5q. G5e A5q C6q | D6q C6q A5q F5q | F5h E5h",
         {84, 0.92});
    Phrase(p, clarinet, kA3, 8, std::string(kTuneOpening) + kTuneHome, {94, 0.9});
    // The last time round the flute sings a descant over it.
    Phrase(p, flute, kA3, 8,
           "A5q A5q. Bb5e C6q | C6q. A5e G5q E5q | F5e G5e A5e C6e E6q. C6e | C6h. rq |"
           "D6q. Bb5e A5q D6q | C6q. Bb5e G5q E5q | Bb5q Bb5q G5q. A5e | A5w",
           {72, 0.9});

    // Guitar picking all through, the koto taking over the ripple in the bridge.
    const char* const picking = "0 2 1 2 3 2 1 2";
    Arpeggio(guitar, intro, picking, 240, 48, 62, 1.6);
    Arpeggio(guitar, a1, picking, 240, 48, 58, 1.6);
    Arpeggio(guitar, a2, picking, 240, 48, 60, 1.6);
    Comp(p, guitar, b, "x-..x-.xx-..x-..", 52, 67, 54, 0.8);
    Arpeggio(guitar, a3, picking, 240, 48, 62, 1.6);
    Arpeggio(koto, b, "0 1 2 3 2 1 2 1", 240, 60, 58, 2.2);

    // Electric piano and strings hold the harmony.
    const char* const ep = "x-------x-----x-";
    Comp(p, piano, a1, ep, 53, 72, 54, 0.95);
    Comp(p, piano, a2, ep, 53, 72, 56, 0.95);
    Pad(piano, b, 53, 72, 48);
    Comp(p, piano, a3, ep, 53, 72, 58, 0.95);
    Pad(strings, b, 55, 76, 58);
    Ramp(strings, 11, p.Bar(kB), p.Bar(kB + 2), 70, 120);
    Pad(strings, a3, 55, 76, 50);

    // Bass.
    const char* const walk = "R--.5-.AR--.5-8-";
    Bass(p, bass, intro, "R-------R---R---", 33, 80);
    Bass(p, bass, a1, walk, 33, 86);
    Bass(p, bass, a2, walk, 33, 86);
    Bass(p, bass, b, "R---5-.AR---5---", 33, 84);
    Bass(p, bass, a3, walk, 33, 88);

    // Light drums: side stick and shaker, a little more in the bridge.
    const DrumRows home = {{gm::Kick, "x.......x.....o."},
                           {gm::SideStick, "....x.......x..."},
                           {gm::ClosedHat, "o.g.o.g.o.g.o.g."},
                           {gm::Maracas, "gggggggggggggggg"}};
    const DrumRows bridge = {{gm::Kick, "x.....x.x......."},
                             {gm::SideStick, "....x.......x..."},
                             {gm::ClosedHat, "o.o.o.o.o.o.o.o."},
                             {gm::Tambourine, "....o.......o..."}};
    const DrumRows turn = {{gm::Kick, "x.......x......."},
                           {gm::SideStick, "....x.....x.x.x."},
                           {gm::ClosedHat, "o.g.o.g.o.g....."}};
    Drums(p, drums, kIntro, 2, {{gm::Maracas, "gggggggggggggggg"}});
    for (int section : {kA1, kA2, kA3}) {
        Drums(p, drums, section, 7, home);
        Drums(p, drums, section + 7, 1, section == kA3 ? DrumRows{{gm::Kick, "x..............."}} : turn);
    }
    Drums(p, drums, kB, 1, {{gm::Crash, "o..............."}});
    Drums(p, drums, kB, 7, bridge);
    Drums(p, drums, kB + 7, 1, turn);
    return p;
}

const RegisterPiece kRegistered("So-Dos.mid", Compose);

}  // namespace
