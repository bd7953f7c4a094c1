// What really comes out: SDL's "disk" driver writes the mix to a file, which
// these tests read back as 16-bit samples.
#include "sound/sound_device.h"
#include "sound/vk_midi.h"
#include "sound/vk_wav.h"
#include "support/sound_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace soundfixture;

namespace {

struct Output {
    std::vector<int16_t> samples;  // interleaved stereo
    int rate = 44100;
    double seconds(size_t sample) const { return sample / 2.0 / rate; }
    int peak(double from = 0, double to = 1e9) const {
        int best = 0;
        for (size_t i = index(from); i < std::min(samples.size(), index(to)); ++i)
            best = std::max(best, std::abs(int(samples[i])));
        return best;
    }
    double rms(double from, double to) const {
        double sum = 0;
        size_t n = 0;
        for (size_t i = index(from); i < std::min(samples.size(), index(to)); ++i, ++n)
            sum += double(samples[i]) * samples[i];
        return n ? std::sqrt(sum / n) : 0;
    }
    // Seconds from the first to the last sample above the threshold.
    double audibleSpan(int threshold) const {
        size_t first = samples.size(), last = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(int(samples[i])) > threshold) {
                first = std::min(first, i);
                last = i;
            }
        }
        return first < last ? seconds(last - first) : 0;
    }
    size_t index(double at) const { return size_t(std::max(0.0, at) * rate) * 2; }
};

}  // namespace

class TestSoundDisk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void musicReallyComesOut();
    void noSoundFontMeansSilenceOfTheSameLength();
    void secondRingCutsTheFirst();

private:
    QTemporaryDir dir_;
    QString outputPath() const { return dir_.filePath("mix.raw"); }
    // Closes the output so that the file is complete, and reads it.
    Output finish() {
        ShutdownSound();
        QFile file(outputPath());
        Output out;
        if (!file.open(QIODevice::ReadOnly)) return out;
        const QByteArray raw = file.readAll();
        out.samples.resize(raw.size() / 2);
        memcpy(out.samples.data(), raw.constData(), out.samples.size() * 2);
        return out;
    }
};

void TestSoundDisk::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    QVERIFY(WriteFile("chords.mid", Chords(2)));
    QVERIFY(WriteFile("TSUGEMI1.WAV", SineWave(1.0, 8000)));
}

void TestSoundDisk::init() {
    ShutdownSound();
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", outputPath().toLocal8Bit());
    QFile::remove(outputPath());
}

void TestSoundDisk::cleanup() {
    ShutdownSound();
    qunsetenv("TSUGEMI_SOUNDFONT");
}

void TestSoundDisk::musicReallyComesOut() {
    Stopwatch watch;
    PlayMidi("chords.mid");
    QCOMPARE(SoundDriverName(), QString("disk"));
    QVERIFY(watch.waitUntil([] { return !MidiPlaying(); }, 3) > 0);
    const Output out = finish();
    qInfo("%.2f s written; first second: rms %.0f, peak %d", out.seconds(out.samples.size()),
          out.rms(0, 1), out.peak(0, 1));
    QVERIFY(out.seconds(out.samples.size()) > 0.5);  // the disk driver lags on a busy machine
    QVERIFY(out.rms(0, 1) > 300);
    QVERIFY(out.peak() < 32767);  // three piano notes do not clip
}

void TestSoundDisk::noSoundFontMeansSilenceOfTheSameLength() {
    qputenv("TSUGEMI_SOUNDFONT", dir_.filePath("gone.sf2").toLocal8Bit());
    Stopwatch watch;  // from before the call: a busy machine may hold us up after it
    PlayMidi("chords.mid");
    const double ended = watch.waitUntil([] { return !MidiPlaying(); }, 3);
    QVERIFY(ended >= 0.99 && ended < 1.4);
    const Output out = finish();
    QVERIFY(out.seconds(out.samples.size()) > 0.5);  // the disk driver lags on a busy machine
    QCOMPARE(out.peak(), 0);
}

// Rung again 0.45 s in, a one-second bell starts over: it sounds for about
// 1.45 s in all and never twice at once (which would double its loudness).
void TestSoundDisk::secondRingCutsTheFirst() {
    Stopwatch watch;
    PlayWave("TSUGEMI1.WAV");
    watch.waitFor(0.45);
    PlayWave("TSUGEMI1.WAV");
    watch.waitFor(2.0);
    const Output out = finish();
    const double span = out.audibleSpan(500);
    qInfo("bell heard for %.3f s, peak %d", span, out.peak());
    QVERIFY(span > 1.25 && span < 1.6);
    QVERIFY(out.peak() > 7000 && out.peak() < 9000);
}

QTEST_MAIN(TestSoundDisk)
#include "test_sound_disk.moc"
