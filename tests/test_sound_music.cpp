// The music module as the game drives it: pieces that play once and end on
// their last tick, the one-second loop timer, pausing, letter case, the
// current directory, and every kind of bad input, all in silence.
#include "sound/sound_device.h"
#include "sound/vk_midi.h"
#include "sound/vk_wav.h"
#include "support/sound_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace soundfixture;

namespace {

// When a piece played from the start stopped, seen from both sides of the
// PlayMidi call.
struct Ended {
    double callTook = 0;
    double sinceCall = -1;    // from just before PlayMidi
    double sinceReturn = -1;  // from just after it returned
    bool playingOnReturn = false;

    static Ended play(const QString& fileName, double timeout) {
        Ended ended;
        Stopwatch call;
        PlayMidi(fileName);
        Stopwatch afterwards;
        ended.callTook = call.seconds();
        ended.playingOnReturn = MidiPlaying();
        if (afterwards.waitUntil([] { return !MidiPlaying(); }, timeout) >= 0) {
            ended.sinceReturn = afterwards.seconds();
            ended.sinceCall = call.seconds();
        }
        return ended;
    }
    // Not a moment before its length, and not much after it.
    void check(double seconds, double slack) const {
        QVERIFY2(sinceReturn >= 0, "the piece never ended");
        QVERIFY2(sinceCall >= seconds - 0.01, qPrintable(QString("ended early: %1 s").arg(sinceCall)));
        QVERIFY2(sinceReturn < seconds + slack, qPrintable(QString("ended late: %1 s").arg(sinceReturn)));
    }
};

}  // namespace

class TestSoundMusic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingPlaysBeforeAnyPiece();
    void pieceEndsOnItsLastTick_data();
    void pieceEndsOnItsLastTick();
    void loopTimerRestartsWithinASecond();
    void pausedPieceCountsAsPlaying();
    void missingPieceIsRetriedEveryTick();
    void emptyCurrentMusicPlaysNothing();
    void letterCaseDoesNotMatter_data();
    void letterCaseDoesNotMatter();
    void pathFollowsTheCurrentDirectory();
    void playingAgainStartsFromTheBeginning();
    void newPieceReplacesTheOldOne();
    void heldSoundsTakeNoTimeAndReleaseTheLastPiece();
    void brokenPiecesAreSilent_data();
    void brokenPiecesAreSilent();
    void piecesKeepTheirLengthWithoutASoundFont_data();
    void piecesKeepTheirLengthWithoutASoundFont();
    void unusableDriverFallsBackToSilentOutput();

private:
    QTemporaryDir dir_;
    void writePiece(const QString& name, const QByteArray& bytes) {
        QVERIFY(WriteFile(dir_.filePath(name), bytes));
    }
    // Plays fileName to its end and checks it lasted `seconds`: never less
    // counted from before the call (a busy machine may hold this thread up
    // between the call and the next look at the clock), and not much more
    // counted from its return. Gives the time from the return.
    static double playToTheEnd(const QString& fileName, double seconds, double slack = 0.3) {
        const Ended ended = Ended::play(fileName, seconds + 3);
        ended.check(seconds, slack);
        return ended.sinceReturn;
    }
};

void TestSoundMusic::initTestCase() {
    QVERIFY(dir_.isValid());
    writePiece("one-second.mid", Chords(2));
    writePiece("So-Dos.mid", Chords(2));
    // The first piece of a run also opens the output and reads the
    // soundfont from disk; do that here, outside the timed cases.
    QVERIFY(QDir::setCurrent(dir_.path()));
    PlayMidi("one-second.mid");
    StopMidi();
}

void TestSoundMusic::init() {
    QVERIFY(QDir::setCurrent(dir_.path()));
    currentMusic.clear();
}

void TestSoundMusic::cleanup() {
    StopMidi();
    qunsetenv("TSUGEMI_SOUNDFONT");
}

void TestSoundMusic::nothingPlaysBeforeAnyPiece() {
    QVERIFY(!MidiPlaying());
    StopMidi();
    QVERIFY(!MidiPlaying());
}

void TestSoundMusic::pieceEndsOnItsLastTick_data() {
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<double>("seconds");
    QTest::newRow("chords") << Chords(2) << 1.0;
    QTest::newRow("slowing down") << Smf({Track().tempo(0, 250000).noteOn(0, 0, 60).tempo(480, 500000)
                                              .noteOff(480, 0, 60).endOfTrack()}) << 0.75;
    QTest::newRow("closing rest") << Smf({Track().noteOn(0, 0, 72).noteOff(240, 0, 72).endOfTrack(720)})
                                  << 1.0;
}

// The synthesizer keeps saying "playing" for about three seconds after the
// last note; the piece itself must end on time.
void TestSoundMusic::pieceEndsOnItsLastTick() {
    QFETCH(QByteArray, piece);
    QFETCH(double, seconds);
    writePiece("timed.mid", piece);
    const Ended ended = Ended::play("timed.mid", seconds + 3);
    QVERIFY(ended.callTook < 0.5);  // returns at once
    QVERIFY(ended.playingOnReturn);
    qInfo("%.2f s piece ended after %.3f s", seconds, ended.sinceReturn);
    ended.check(seconds, 0.5);
}

// The game's loop: a one-second timer calls KeepMusicPlaying. A piece that
// ends must start again within about a second, every time.
void TestSoundMusic::loopTimerRestartsWithinASecond() {
    writePiece("short.mid", Chords(2));
    currentMusic = "short.mid";
    // Each tick notes the time before it looks, so a start is never noted
    // late and a piece never looks shorter than it was, however busy the
    // machine; an end the tick itself noticed is noted at the tick.
    std::vector<double> starts, ends;
    Stopwatch watch;
    auto tick = [&] {
        const double now = watch.seconds();
        const bool was = MidiPlaying();
        if (!was && ends.size() < starts.size()) ends.push_back(now);
        KeepMusicPlaying();
        if (!was && MidiPlaying()) starts.push_back(now);
    };
    QTimer timer3;
    timer3.setInterval(1000);
    QObject::connect(&timer3, &QTimer::timeout, tick);
    tick();
    timer3.start();
    watch.waitUntil([&] {
        if (ends.size() < starts.size() && !MidiPlaying()) ends.push_back(watch.seconds());
        return false;
    }, 5.5);
    timer3.stop();

    QVERIFY2(starts.size() >= 3, "the piece did not come round twice");
    for (size_t i = 0; i + 1 < starts.size() && i < ends.size(); ++i) {
        qInfo("start %.3f  end %.3f  restarted %.3f s after the end", starts[i], ends[i],
              starts[i + 1] - ends[i]);
        // A whole second each time, and "about a second" between: one timer
        // period plus the load, with room for a busy machine.
        QVERIFY(ends[i] - starts[i] >= 0.99 && ends[i] - starts[i] < 1.4);
        QVERIFY(starts[i + 1] - ends[i] < 1.5);
    }
}

void TestSoundMusic::pausedPieceCountsAsPlaying() {
    currentMusic = "one-second.mid";
    Stopwatch watch;  // from before the start, so the piece has played at most this long
    KeepMusicPlaying();
    watch.waitFor(0.4);
    PauseMidi();
    const double left = 1.0 - watch.seconds();
    for (int tick = 0; tick < 3; ++tick) {  // three ticks of the loop timer, 1.5 s in all
        watch.waitFor(0.9 + 0.5 * tick);
        QVERIFY(MidiPlaying());
        KeepMusicPlaying();
    }
    watch.restart();
    ResumeMidi();
    const double rest = watch.waitUntil([] { return !MidiPlaying(); }, 3);
    qInfo("after the pause the piece ran %.3f s more (at least %.3f s left)", rest, left);
    QVERIFY(rest >= left - 0.01);
    QVERIFY(rest < 0.9);  // what it had left, not a fresh start
}

void TestSoundMusic::missingPieceIsRetriedEveryTick() {
    currentMusic = "arrives-later.mid";
    QTimer timer3;
    timer3.setInterval(1000);
    QObject::connect(&timer3, &QTimer::timeout, [] { KeepMusicPlaying(); });
    timer3.start();
    Stopwatch watch;
    QCOMPARE(watch.waitUntil([] { return MidiPlaying(); }, 2.5), -1.0);

    writePiece("arrives-later.mid", Chords(4));
    watch.restart();
    const double started = watch.waitUntil([] { return MidiPlaying(); }, 2);
    QVERIFY(started >= 0 && started < 1.1);
    QFile::remove(dir_.filePath("arrives-later.mid"));
}

void TestSoundMusic::emptyCurrentMusicPlaysNothing() {
    KeepMusicPlaying();
    QVERIFY(!MidiPlaying());
    PlayMidi("");
    QVERIFY(!MidiPlaying());
}

void TestSoundMusic::letterCaseDoesNotMatter_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("plays");
    QTest::newRow("as written") << "So-Dos.mid" << true;
    QTest::newRow("lower case") << "so-dos.mid" << true;
    QTest::newRow("upper case") << "SO-DOS.MID" << true;
    QTest::newRow("another name") << "so-dos.midi" << false;
}

void TestSoundMusic::letterCaseDoesNotMatter() {
    QFETCH(QString, asked);
    QFETCH(bool, plays);
    PlayMidi(asked);
    QCOMPARE(MidiPlaying(), plays);
}

void TestSoundMusic::pathFollowsTheCurrentDirectory() {
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    PlayMidi("one-second.mid");
    QVERIFY(!MidiPlaying());
    QVERIFY(QDir::setCurrent(dir_.path()));
    PlayMidi("one-second.mid");
    QVERIFY(MidiPlaying());
}

void TestSoundMusic::playingAgainStartsFromTheBeginning() {
    PlayMidi("one-second.mid");
    Stopwatch().waitFor(0.6);
    playToTheEnd("one-second.mid", 1.0);  // a whole second again, not the 0.4 s left
}

void TestSoundMusic::newPieceReplacesTheOldOne() {
    writePiece("long.mid", Chords(8));
    writePiece("half.mid", Chords(1));
    PlayMidi("long.mid");
    Stopwatch().waitFor(0.3);
    const double ended = playToTheEnd("half.mid", 0.5);  // the long piece did not come back
    qInfo("half-second piece ended after %.3f s", ended);
}

// While a day is replayed nothing sounds and no piece lasts; going live
// starts the piece that would be playing by then, from its beginning.
void TestSoundMusic::heldSoundsTakeNoTimeAndReleaseTheLastPiece() {
    PlayMidi("one-second.mid");
    HoldSounds();
    QVERIFY(!MidiPlaying());  // what played before is stopped
    currentMusic = "So-Dos.mid";
    KeepMusicPlaying();
    QVERIFY(!MidiPlaying());
    PlayMidi("one-second.mid");
    StopMidi();  // forgotten again
    KeepMusicPlaying();
    PlayWave("one-second.mid");
    QVERIFY(!WavePlaying());
    Stopwatch release;
    ReleaseSounds();
    QVERIFY(!SoundsHeld());
    QVERIFY(MidiPlaying());
    const double ended = release.waitUntil([] { return !MidiPlaying(); }, 4);  // So-Dos, a whole second of it
    QVERIFY2(ended >= 0.99 && ended < 1.5, qPrintable(QString::number(ended)));

    HoldSounds();
    StopMidi();
    ReleaseSounds();
    QVERIFY(!MidiPlaying());  // nothing would be playing: nothing starts
}

void TestSoundMusic::brokenPiecesAreSilent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Chords(2);
    QTest::newRow("missing") << "nowhere.mid" << QByteArray();
    QTest::newRow("empty file") << "empty.mid" << QByteArray("");
    QTest::newRow("text") << "text.mid" << QByteArray("MIDI? no, a shopping list");
    QTest::newRow("header only") << "header.mid" << good.left(14);
    QTest::newRow("cut short") << "cut.mid" << good.left(good.size() - 7);
    QTest::newRow("SMPTE time") << "smpte.mid" << Header(0, 1, 0xE728) + good.mid(14);
    QTest::newRow("a directory") << "folder.mid" << QByteArray();
}

void TestSoundMusic::brokenPiecesAreSilent() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    if (name == "folder.mid") QVERIFY(QDir(dir_.path()).mkpath(name));
    else if (!bytes.isNull()) writePiece(name, bytes);

    PlayMidi("one-second.mid");
    Stopwatch watch;
    PlayMidi(name);
    QVERIFY(watch.seconds() < 1);
    QVERIFY(!MidiPlaying());  // the bad file also closed the piece before it
    currentMusic = name;
    KeepMusicPlaying();
    QVERIFY(!MidiPlaying());

    PlayMidi("one-second.mid");  // and the music goes on afterwards
    QVERIFY(MidiPlaying());
}

void TestSoundMusic::piecesKeepTheirLengthWithoutASoundFont_data() {
    QTest::addColumn<QString>("soundFont");
    QTest::newRow("no such file") << dir_.filePath("missing.sf2");
    QTest::newRow("not a soundfont") << dir_.filePath("one-second.mid");
    QTest::newRow("a directory") << dir_.path();
}

// Without a usable soundfont the piece is silent but still takes its time,
// so a staff roll that waits for its music still shows every card.
void TestSoundMusic::piecesKeepTheirLengthWithoutASoundFont() {
    QFETCH(QString, soundFont);
    qputenv("TSUGEMI_SOUNDFONT", soundFont.toLocal8Bit());
    playToTheEnd("one-second.mid", 1.0);
}

void TestSoundMusic::unusableDriverFallsBackToSilentOutput() {
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    ShutdownSound();
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    const double ended = playToTheEnd("one-second.mid", 1.0);
    qInfo("fallback piece ended after %.3f s", ended);
    QCOMPARE(SoundDriverName(), QString("dummy"));
    ShutdownSound();
    qputenv("SDL_AUDIODRIVER", driver);
}

QTEST_MAIN(TestSoundMusic)
#include "test_sound_music.moc"
