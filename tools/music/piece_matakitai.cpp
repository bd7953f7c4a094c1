// "matakitai.mid": the credits theme, nostalgic. E-flat major, 88 bpm ballad.
// Music-box intro, ocarina verse twice (A, A'), a chorus on flute and strings
// (B) that begins as the seventh credit card comes in (about 27 s), a last
// verse lifted a whole step to F major (A''), and a slowing two-bar close.
// Its end ends the staff roll, so it plays once, about 56 s.
#include "patterns.h"
#include "pieces.h"

namespace {

constexpr int kIntro = 0, kA1 = 2, kA2 = 6, kB = 10, kA3 = 14, kCoda = 18, kEnd = 20;

Piece Compose() {
    Piece p;
    p.fileName = "matakitai.mid";
    p.title = "Matakitai";
    p.keySharps = -3;
    p.tempos = {{0, 88}};
    p.masterDb = -5.6;

    Part& ocarina = p.AddPart("Ocarina", 0, 79, 104, 64, 60);
    Part& flute = p.AddPart("Flute", 1, 73, 84, 76, 64);
    Part& lead = p.AddPart("Strings lead", 2, 48, 65, 52, 70);
    Part& piano = p.AddPart("Piano", 3, 0, 127, 70, 52);
    Part& musicBox = p.AddPart("Music box", 4, 10, 116, 84, 60);
    Part& pad = p.AddPart("Strings", 5, 49, 93, 60, 74);
    Part& koto = p.AddPart("Koto", 6, 107, 113, 36, 50);
    Part& bass = p.AddPart("Fretless bass", 7, 35, 100, 64, 24);
    Part& drums = p.AddPart("Drums", kDrumChannel, 0, 86, 64, 36);

    const auto intro = Chords(p, p.Bar(kIntro), "Abmaj7 | Bb7sus4:h Bb7:h");
    const auto a1 = Chords(p, p.Bar(kA1), "Eb:h Bb/D:h | Cm7:h Gm7:h | Abmaj7:h Eb/G:h | Fm7:h Bb7:h");
    const auto a2 = Chords(p, p.Bar(kA2), "Eb:h Bb/D:h | Cm7:h Gm7:h | Abmaj7:h Bb:h | Eb:h Eb7:h");
    const auto b = Chords(p, p.Bar(kB), "Abmaj7:h Bb:h | Gm7:h Cm7:h | Fm7:h Bb/Ab:h | Gm7:h C7:h");
    const auto a3 = Chords(p, p.Bar(kA3), "F:h C/E:h | Dm7:h Am7:h | Bbmaj7:h F/A:h | Gm7:h C7:h");
    const auto coda = Chords(p, p.Bar(kCoda), "Bbmaj7:h C:h");
    const auto last = Chords(p, p.Bar(kEnd - 1), "F");

    // Intro: a music box over the piano.
    Phrase(p, musicBox, kIntro, 2, "C6q Eb6q G6q. F6e | Eb6h D6h", {80, 1.2});
    const char* const ballad = "0 2 3 4 5 4 3 2";
    Arpeggio(piano, intro, ballad, 240, 43, 64, 3.0);

    // Verses on the ocarina.
    LineStyle voice{92, 0.94};
    Phrase(p, ocarina, kA1, 4, "Bb4q Eb5q G5q. F5e | Eb5q. D5e Bb4h | C5q Eb5q Bb5q. G5e | Ab5q. G5e F5h", voice);
    Phrase(p, ocarina, kA2, 4, "Bb4q Eb5q G5q. F5e | Eb5q. D5e Bb4q G5q | C6q. Bb5e Ab5q F5q | G5h. rq", voice);
    Arpeggio(piano, a1, ballad, 240, 43, 64, 3.0);
    Arpeggio(piano, a2, ballad, 240, 43, 66, 3.0);
    Pad(pad, a2, 55, 74, 50);
    Arpeggio(koto, a2, "4 . 3 . 2 . 1 .", 240, 60, 48, 3.0);

    // Chorus: strings carry the tune with the flute an octave above.
    const char* const chorus = "Eb5h D5q. Bb4e | D5q. Bb4e C5q Eb5q | F5q. Eb5e C5q Bb4q | G4q Bb4q C5h";
    Phrase(p, lead, kB, 4, chorus, {96, 0.98});
    Phrase(p, flute, kB, 4, chorus, {82, 0.92, 12});
    Arpeggio(piano, b, ballad, 240, 43, 72, 3.0);
    Pad(pad, b, 55, 74, 60);
    Ramp(pad, 11, p.Bar(kB), p.Bar(kB + 2), 100, 127);

    // The last verse, a step higher.
    Phrase(p, ocarina, kA3, 4, "C5q F5q A5q. G5e | F5q. E5e C5h | D5q F5q C6q. A5e | Bb5q. A5e G5h", {98, 0.94});
    Phrase(p, flute, kA3, 4, "rw | rw | F5q A5q A5q. F5e | G5q. F5e E5h", {70, 0.92});
    Arpeggio(piano, a3, ballad, 240, 43, 72, 3.0);
    Arpeggio(koto, a3, "0 2 3 4 5 4 3 2", 240, 60, 50, 2.5);
    Pad(pad, a3, 57, 77, 60);

    // Close: slow down into the home chord.
    Phrase(p, ocarina, kCoda, 2, "D6q. C6e A5q. G5e | F5w~", {92, 0.96});
    Phrase(p, musicBox, kCoda, 2, "rh G6q E6q | [A6,C7]w~", {70, 1.0});
    Arpeggio(piano, coda, ballad, 240, 43, 68, 3.0);
    Phrase(p, piano, kEnd - 1, 1, "[F2,C3,F3,A3,C4,F4]w~", {74});
    Pad(pad, coda, 57, 77, 58);
    Pad(pad, last, 57, 77, 54);
    Ramp(pad, 11, p.Bar(kEnd - 1), p.Bar(kEnd), 127, 60);

    // Bass.
    Bass(p, bass, intro, "R-------R---R---", 31, 80);
    Bass(p, bass, a1, "R---R---", 31, 82);
    Bass(p, bass, a2, "R---R---", 31, 84);
    Bass(p, bass, b, "R--5R---", 31, 88);
    Bass(p, bass, a3, "R--5R-5-", 31, 88);
    Bass(p, bass, coda, "R---R---", 31, 84);
    Bass(p, bass, last, "R-------", 31, 84);

    // A soft beat comes in with the chorus.
    const DrumRows balladBeat = {{gm::Kick, "x.......x.x....."},
                                  {gm::SideStick, "....x.......x..."},
                                  {gm::ClosedHat, "o.g.o.g.o.g.o.g."}};
    Drums(p, drums, kB, 1, {{gm::Crash, "o..............."}});
    Drums(p, drums, kB, 3, balladBeat);
    Drums(p, drums, kB + 3, 1, {{gm::Kick, "x.......x......."}, {gm::SideStick, "....x.....o.x.xx"}});
    Drums(p, drums, kA3, 1, {{gm::Crash, "x..............."}});
    Drums(p, drums, kA3, 4, balladBeat);
    Drums(p, drums, kCoda, 1, {{gm::Kick, "x..............."}});
    Drums(p, drums, kEnd - 1, 1, {{gm::Ride, "o..............."}});

    TempoRamp(p, p.Bar(kCoda), p.Bar(kEnd - 1), 88, 72);
    p.tempos.push_back({p.Bar(kEnd - 1), 66});
    return p;
}

const RegisterPiece kRegistered("matakitai.mid", Compose);

}  // namespace
