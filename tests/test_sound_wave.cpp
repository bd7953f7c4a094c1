// The shrine bell's module: a wave on its own mixer channel beside the music,
// letter case of file names, and bad wave files in silence.
#include "sound/sound_device.h"
#include "sound/vk_midi.h"
#include "sound/vk_wav.h"
#include "support/sound_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace soundfixture;

// Checks the wave channel against files written into a temporary directory that initTestCase makes
// current, so every play uses a bare relative name. cleanup stops both wave and music after each
// case, so no case starts with sound left over from the one before, and cleanupTestCase closes the
// output once at the end. Each bad-wave row is played between two rings of the good bell, to show
// that it silences the first and does not block the next.
class TestSoundWave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void waveSoundsBesideTheMusic();
    void waveEndsOnItsOwn();
    void letterCaseDoesNotMatter();
    void badWavesAreSilent_data();
    void badWavesAreSilent();

private:
    QTemporaryDir dir_;
};

void TestSoundWave::initTestCase() {
    QVERIFY(dir_.isValid());
    // Made current before writing, so the relative names below are created inside dir_.
    QVERIFY(QDir::setCurrent(dir_.path()));
    QVERIFY(WriteFile("TSUGEMI1.WAV", SineWave(1.0, 8000)));
    // A fifth of a second, so it ends well within the two-second wait in waveEndsOnItsOwn.
    QVERIFY(WriteFile("blip.wav", SineWave(0.2, 8000)));
    QVERIFY(WriteFile("piece.mid", Chords(4)));
}

void TestSoundWave::cleanup() {
    StopWave();
    StopMidi();
}

void TestSoundWave::cleanupTestCase() { ShutdownSound(); }

void TestSoundWave::waveSoundsBesideTheMusic() {
    PlayMidi("piece.mid");
    PlayWave("TSUGEMI1.WAV");
    QVERIFY(MidiPlaying());
    QVERIFY(WavePlaying());
    PlayWave("TSUGEMI1.WAV");  // a new ring leaves the music alone
    QVERIFY(MidiPlaying());
    QVERIFY(WavePlaying());
}

void TestSoundWave::waveEndsOnItsOwn() {
    Stopwatch watch;
    PlayWave("blip.wav");
    QVERIFY(WavePlaying());
    // waitUntil gives -1 on timeout, so a result above zero means the blip stopped by itself.
    QVERIFY(watch.waitUntil([] { return !WavePlaying(); }, 2) > 0);
}

void TestSoundWave::letterCaseDoesNotMatter() {
    for (const char* name : {"TSUGEMI1.WAV", "tsugemi1.wav", "Tsugemi1.Wav"}) {
        // Stopping first makes sure WavePlaying reports this name's ring, not one left over from
        // the previous name.
        StopWave();
        PlayWave(name);
        QVERIFY2(WavePlaying(), name);
    }
}

void TestSoundWave::badWavesAreSilent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = SineWave(0.5, 8000);
    QByteArray noFormat = good;
    // Bytes 12 to 15 of a RIFF wave hold the first chunk id, "fmt " here; the length stays the
    // same but the format chunk is gone.
    noFormat.replace(12, 4, "junk");
    QTest::newRow("missing") << "nowhere.wav" << QByteArray();
    QTest::newRow("empty file") << "empty.wav" << QByteArray("");
    QTest::newRow("text") << "text.wav" << QByteArray("RIFF but not really a wave");
    QTest::newRow("header only") << "header.wav" << good.left(12);
    QTest::newRow("cut inside the format") << "cut.wav" << good.left(30);
    QTest::newRow("no format chunk") << "nofmt.wav" << noFormat;
    QTest::newRow("a MIDI file") << "music.wav" << Chords(1);
    QTest::newRow("a directory") << "folder.wav" << QByteArray();
}

// A bad file gives silence, and like any new ring it stops the one before.
void TestSoundWave::badWavesAreSilent() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // The null-byte rows write nothing: "missing" stays absent and "folder.wav" becomes a
    // directory.
    if (name == "folder.wav") QVERIFY(QDir(dir_.path()).mkpath(name));
    else if (!bytes.isNull()) QVERIFY(WriteFile(name, bytes));

    PlayWave("TSUGEMI1.WAV");
    QVERIFY(WavePlaying());
    PlayWave(name);
    QVERIFY(!WavePlaying());
    PlayWave("TSUGEMI1.WAV");
    QVERIFY(WavePlaying());
}

QTEST_MAIN(TestSoundWave)
#include "test_sound_wave.moc"
