// How long a Standard MIDI File lasts, and which files are not playable.
#include "sound/smf_length.h"
#include "support/sound_fixtures.h"

#include <QtTest>

using namespace soundfixture;

class TestSoundMidiFile : public QObject {
    Q_OBJECT
private slots:
    void playingSeconds_data();
    void playingSeconds();
    void unplayableFiles_data();
    void unplayableFiles();
};

void TestSoundMidiFile::playingSeconds_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("seconds");

    QTest::newRow("two beats at 120") << Chords(2) << 1.0;
    // Under the 120-per-minute default, two beats take 1.0 s. So the 960 ticks here are two
    // quarter notes of 480 ticks each.
    QTest::newRow("no tempo event means 120") << Smf({Track().noteOn(0, 0, 60).noteOff(960, 0, 60).endOfTrack()}) << 1.0;
    // Three beats take 1.5 s whatever the division, here 96.
    QTest::newRow("division 96") << Chords(3, 96) << 1.5;
    // 480 ticks at 500000 µs per beat give 0.5 s. The next 480 ticks at 1000000 µs give 1.0 s, for
    // 1.5 s in all.
    QTest::newRow("slows to 60 halfway")
        << Smf({Track().tempo(0, 500000).noteOn(0, 0, 60).tempo(480, 1000000).noteOff(480, 0, 60).endOfTrack()})
        << 1.5;
    // A tempo in track 2 still governs track 1: 480 ticks at 0.5 s plus 480 ticks at 0.25 s give
    // 0.75 s.
    QTest::newRow("tempo change in a later track")
        << Smf({Track().noteOn(0, 0, 60).noteOff(960, 0, 60).endOfTrack(),
                Track().tempo(480, 250000).endOfTrack()})
        << 0.75;
    QTest::newRow("tempo change after the end is ignored")
        << Smf({Track().noteOn(0, 0, 60).noteOff(480, 0, 60).endOfTrack(),
                Track().tempo(960, 2000000).endOfTrack()})
        << 1.0;  // the second track's own end (960 ticks) still counts
    // The end marker's own delta of 480 adds to the note's 480, giving 960 ticks and 1.0 s.
    QTest::newRow("rest before end of track counts")
        << Smf({Track().noteOn(0, 0, 60).noteOff(480, 0, 60).endOfTrack(480)}) << 1.0;
    // The ticks of the longest track decide the length: 1440 ticks, or three beats, give 1.5 s.
    QTest::newRow("longest track decides")
        << Smf({Track().tempo(0, 500000).endOfTrack(),
                Track().noteOn(0, 1, 50).noteOff(1440, 1, 50).endOfTrack(),
                Track().noteOn(0, 2, 40).noteOff(480, 2, 40).endOfTrack()})
        << 1.5;
    // A track without its end marker is still accepted. Its last event, at 960 ticks, gives 1.0 s.
    QTest::newRow("missing end of track marker")
        << Smf({Track().noteOn(0, 0, 60).noteOff(960, 0, 60)}) << 1.0;
    // The deltas 240 + 240 + 480 add to 960 ticks, or 1.0 s. The sysex and text events add no
    // time.
    QTest::newRow("running status, sysex and text")
        << Smf({Track()
                    .event(0, Bytes({0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}))
                    .event(0, Bytes({0xFF, 0x03, 0x04, 'S', 'o', 'n', 'g'}))
                    .noteOn(0, 0, 60)
                    .event(240, Bytes({62, 90}))   // note on, running status
                    .event(240, Bytes({60, 0}))    // velocity 0 ends a note
                    .event(480, Bytes({62, 0}))
                    .endOfTrack()})
        << 1.0;
    // The unknown chunk is skipped by its declared length of 3 bytes, leaving one 480-tick track
    // and 0.5 s.
    QTest::newRow("foreign chunk is passed over")
        << Header(0, 1, 480) + "XFIH" + BigEndian(3, 4) + "abc" +
               Track().noteOn(0, 0, 60).noteOff(480, 0, 60).endOfTrack().chunk()
        << 0.5;
    QTest::newRow("events after end of track are ignored")
        << Smf({Track().noteOn(0, 0, 60).noteOff(480, 0, 60).endOfTrack().noteOn(9600, 0, 61)}) << 0.5;
    // A piece with no events lasts 0.0 s, and the file is still playable.
    QTest::newRow("a silent piece") << Smf({Track().endOfTrack()}) << 0.0;
}

// The length is compared within 1e-6, and the actual value is printed on failure.
void TestSoundMidiFile::playingSeconds() {
    QFETCH(QByteArray, file);
    QFETCH(double, seconds);
    const std::optional<double> length = SmfPlayingSeconds(file);
    QVERIFY(length.has_value());
    QVERIFY2(std::abs(*length - seconds) < 1e-6, qPrintable(QString::number(*length)));
}

// Every row must make SmfPlayingSeconds return no value.
void TestSoundMidiFile::unplayableFiles_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = Chords(2);
    const QByteArray track = Track().noteOn(0, 0, 60).noteOff(480, 0, 60).endOfTrack().chunk();

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is not music at all");
    QTest::newRow("a wave file") << SineWave(0.1, 1000);
    QTest::newRow("header cut short") << good.left(10);
    QTest::newRow("header only") << Header(0, 1, 480);
    QTest::newRow("track cut short") << good.left(good.size() - 5);
    // The header announces 2 tracks, but only 1 follows.
    QTest::newRow("fewer tracks than announced") << Header(1, 2, 480) + track;
    QTest::newRow("no tracks announced") << Header(0, 0, 480) + track;
    // A division with its top bit set gives SMPTE timing, which has no ticks per beat.
    QTest::newRow("SMPTE time") << Header(0, 1, 0xE728) + track;
    QTest::newRow("zero division") << Header(0, 1, 0) + track;
    QTest::newRow("format 3") << Header(3, 1, 480) + track;
    // A data byte with no earlier status byte, so running status has nothing to repeat.
    QTest::newRow("data byte with no status") << Smf({Track().event(0, Bytes({60, 100}))});
    // The delta uses five bytes, one more than a variable-length quantity may have.
    QTest::newRow("five-byte delta") << Smf({Track{Bytes({0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00})}});
    // The meta event claims 0x7F bytes, but only one follows before the track ends.
    QTest::newRow("meta longer than track") << Smf({Track().event(0, Bytes({0xFF, 0x01, 0x7F, 'a'}))});
    QTest::newRow("real-time byte in track") << Smf({Track().event(0, Bytes({0xF8})).endOfTrack()});
    // A note on with a key but no velocity byte.
    QTest::newRow("note cut in half") << Smf({Track().event(0, Bytes({0x90, 60}))});
}

void TestSoundMidiFile::unplayableFiles() {
    QFETCH(QByteArray, file);
    QVERIFY(!SmfPlayingSeconds(file).has_value());
}

QTEST_MAIN(TestSoundMidiFile)
#include "test_sound_midi_file.moc"
