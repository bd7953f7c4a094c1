// The player's volume: music and sound effect each in steps of 10 %, and a
// mute that keeps the levels. What comes out is heard through SDL's "disk"
// driver, which writes the mix to a file.
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/settings_store.h"
#include "reader/volume_menu.h"
#include "sound/sound_device.h"
#include "sound/vk_midi.h"
#include "sound/vk_wav.h"
#include "sound/volume.h"
#include "support/fixtures.h"
#include "support/sound_fixtures.h"

using namespace soundfixture;

namespace {
// An organ holding one chord: a steady loudness to compare.
QByteArray HeldChord(double seconds) {
    Track track;
    track.tempo(0, 500000).program(0, 0, 19);
    for (int key : {60, 64, 67}) track.noteOn(0, 0, key, 100);
    const auto ticks = uint32_t(seconds * 960);  // 480 ticks a half-second beat
    track.noteOff(ticks, 0, 60).noteOff(0, 0, 64).noteOff(0, 0, 67).endOfTrack();
    return Smf({track});
}

// The loudness of the mix, 50 ms at a time, and the steady stretches in it:
// a change of volume shows as a step from one stretch to the next.
std::vector<double> Levels(const QString& rawPath) {
    QFile file(rawPath);
    std::vector<double> out;
    if (!file.open(QIODevice::ReadOnly)) return out;
    const QByteArray raw = file.readAll();
    const auto* samples = reinterpret_cast<const int16_t*>(raw.constData());
    const size_t n = size_t(raw.size()) / 2, window = 2 * 44100 / 20;
    for (size_t at = 0; at + window <= n; at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += double(samples[i]) * samples[i];
        out.push_back(std::sqrt(sum / window));
    }
    return out;
}

// Stretches of at least `least` windows whose loudness stays within 15 % of
// their first (or under `quiet`, counted as silence); their mean loudness.
std::vector<double> SteadyStretches(const std::vector<double>& levels, double quiet, size_t least = 4) {
    std::vector<double> out;
    size_t i = 0;
    while (i < levels.size()) {
        const double first = levels[i];
        auto same = [&](double v) { return first < quiet ? v < quiet : std::abs(v - first) < 0.15 * first; };
        size_t j = i;
        double sum = 0;
        while (j < levels.size() && same(levels[j])) sum += levels[j++];
        if (j - i >= least) {
            const double mean = first < quiet ? 0 : sum / double(j - i);
            if (out.empty() || (out.back() == 0) != (mean == 0) || std::abs(out.back() - mean) > 0.15 * mean)
                out.push_back(mean);
        }
        i = std::max(j, i + 1);
    }
    return out;
}

QString Describe(const std::vector<double>& stretches) {
    QStringList s;
    for (double v : stretches) s << QString::number(v, 'f', 0);
    return s.join(" → ");
}

QAction* Find(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}
}  // namespace

class TestSoundVolume : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
    QString mixPath() const { return world->path("mix.raw"); }
private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        ShutdownSound();
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", mixPath().toLocal8Bit());
        LoadVolumeSettings();
    }
    void cleanup() {
        ShutdownSound();
        qputenv("SDL_AUDIODRIVER", "dummy");
        world.reset();
    }

    // The levels read at start: only the menu's steps count; anything else is full volume.
    void storedLevelsSurviveJunk_data() {
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("effects");
        QTest::addColumn<QString>("mute");
        QTest::addColumn<int>("expectedMusic");
        QTest::addColumn<int>("expectedEffects");
        QTest::addColumn<bool>("expectedMute");
        QTest::newRow("nothing stored") << "" << "" << "" << 100 << 100 << false;
        QTest::newRow("chosen levels, muted") << "30" << "0" << "1" << 30 << 0 << true;
        QTest::newRow("spaces") << " 70 " << "100" << "0" << 70 << 100 << false;
        QTest::newRow("between steps") << "55" << "5" << "2" << 100 << 100 << false;
        QTest::newRow("out of range") << "110" << "-10" << "-1" << 100 << 100 << false;
        QTest::newRow("words") << "loud" << "半分" << "yes" << 100 << 100 << false;
    }
    void storedLevelsSurviveJunk() {
        QFETCH(QString, music);
        QFETCH(QString, effects);
        QFETCH(QString, mute);
        SaveSetting("MusicVolume", music);
        SaveSetting("EffectsVolume", effects);
        SaveSetting("Mute", mute);
        LoadVolumeSettings();
        QTEST(MusicVolume(), "expectedMusic");
        QTEST(EffectsVolume(), "expectedEffects");
        QTEST(Muted(), "expectedMute");
    }

    // The menu: BGM and 効果音 from 100% down to 0%, and ミュート; the levels in
    // use checked; a choice is kept for the next start.
    void menuChoosesAndRemembers() {
        std::unique_ptr<QMenu> menu(VolumeMenu(nullptr));
        QCOMPARE(menu->title(), QString("音量"));
        QMenu* bgm = menu->actions().at(0)->menu();
        QMenu* se = menu->actions().at(1)->menu();
        QVERIFY(bgm && se);
        QCOMPARE(bgm->title(), QString("BGM (100%)"));
        QCOMPARE(se->title(), QString("効果音 (100%)"));
        QCOMPARE(bgm->actions().size(), 11);
        QCOMPARE(bgm->actions().first()->text(), QString("100%"));
        QCOMPARE(bgm->actions().last()->text(), QString("0%"));
        QVERIFY(Find(bgm, "100%")->isChecked());

        Find(bgm, "40%")->trigger();
        Find(se, "80%")->trigger();
        Find(menu.get(), "ミュート")->trigger();
        QCOMPARE(GetSetting("MusicVolume"), QString("40"));
        QCOMPARE(GetSetting("EffectsVolume"), QString("80"));
        QCOMPARE(GetSetting("Mute"), QString("1"));
        emit menu->aboutToShow();
        QCOMPARE(bgm->title(), QString("BGM (40%)"));
        QVERIFY(Find(bgm, "40%")->isChecked() && !Find(bgm, "100%")->isChecked());
        QVERIFY(Find(menu.get(), "ミュート")->isChecked());

        ChooseMusicVolume(100);
        ChooseEffectsVolume(100);
        ChooseMute(false);
        SaveSetting("MusicVolume", "40");
        SaveSetting("Mute", "1");
        LoadVolumeSettings();
        QCOMPARE(MusicVolume(), 40);
        QVERIFY(Muted());
    }

    // A piece already playing follows the volume at once: full, then half,
    // then nothing while muted, then half again (mute kept the level).
    void musicFollowsAtOnce() {
        QVERIFY(WriteFile(world->path("held.mid"), HeldChord(3.0)));
        Stopwatch watch;
        PlayMidi("held.mid");
        QCOMPARE(SoundDriverName(), QString("disk"));
        watch.waitFor(0.7);
        ChooseMusicVolume(50);
        watch.waitFor(1.4);
        ChooseMute(true);
        watch.waitFor(2.1);
        ChooseMute(false);
        watch.waitFor(2.8);
        ShutdownSound();
        const std::vector<double> stretches = SteadyStretches(Levels(mixPath()), 30);
        qInfo("music loudness: %s", qPrintable(Describe(stretches)));
        QVERIFY2(stretches.size() >= 4, qPrintable(Describe(stretches)));
        // FluidSynth's organ starts a little softer while the note settles; look from the loudest.
        auto full = std::max_element(stretches.begin(), stretches.begin() + int(stretches.size()) - 3);
        QVERIFY2(*full > 500, qPrintable(Describe(stretches)));
        const std::vector<double> after(full, stretches.end());
        // Half the volume is half the loudness (the organ itself wavers a little).
        QVERIFY2(after.size() >= 4 && std::abs(after[1] / after[0] - 0.5) < 0.1 && after[2] == 0 &&
                     std::abs(after[3] / after[1] - 1) < 0.2,
                 qPrintable(Describe(after)));
    }

    // The bell takes the level chosen before the output was even open; mute
    // silences it and gives the same level back.
    void soundEffectFollowsAtOnce() {
        QVERIFY(WriteFile(world->path("TSUGEMI1.WAV"), SineWave(2.4, 8000)));
        ChooseEffectsVolume(50);
        Stopwatch watch;
        PlayWave("TSUGEMI1.WAV");
        watch.waitFor(0.7);
        ChooseMute(true);
        watch.waitFor(1.4);
        ChooseMute(false);
        watch.waitFor(2.1);
        ShutdownSound();
        const std::vector<double> stretches = SteadyStretches(Levels(mixPath()), 30);
        qInfo("bell loudness: %s", qPrintable(Describe(stretches)));
        // A sine of amplitude 8000 has an rms of 5657; at half volume 2828.
        QVERIFY2(stretches.size() >= 3 && std::abs(stretches[0] - 2828) < 150 && stretches[1] == 0 &&
                     std::abs(stretches[2] - 2828) < 150,
                 qPrintable(Describe(stretches)));
    }
};

QTEST_MAIN(TestSoundVolume)
#include "test_sound_volume.moc"
