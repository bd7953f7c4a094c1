// The game under the conditions real machines have: windows closed at any
// moment, storms of clicks and keys, missing or broken files, no sound card,
// no soundfont, places it cannot write, settings full of junk, odd names.
// Every case is a whole program run in a child process with a clear outcome.
#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>

#include "support/play_through.h"

namespace {
struct Case {
    QString name;
    QStringList args;
    QMap<QString, QString> env;
    std::function<void(PlayThrough&)> prepare;
    std::unique_ptr<PlayThrough> play;
};

const QStringList kCalm = {"--role", "1", "--name", "健太", "--seed", "21", "--strategy", "meet=first,pray"};
const QStringList kAllChapters = {"Title", "Setup", "Prologue", "SightseeingLoop", "StationEnding",
                                  "StaffRoll", "FortuneEpilogue", "EndCard", "End"};

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

}  // namespace

class TestHostile : public QObject {
    Q_OBJECT
    std::vector<Case> cases;

    PlayThrough& run(const QString& n) {
        for (Case& c : cases)
            if (c.name == n) return *c.play;
        qFatal("no case %s", qPrintable(n));
    }

private slots:
    void initTestCase() {
        const QStringList& calm = kCalm;
        const QMap<QString, QString> godClock = {{"TSUGEMI_CLOCK", "2026-05-05T12:00:30"}};
        auto close = [&](const QString& moment) {
            cases.push_back({"close at " + moment, calm + QStringList{"--close-at", moment}, godClock, nullptr, nullptr});
        };
        for (const QString& m : {"title", "setup", "line:5", "choice", "bus", "god-pause", "staffroll"}) close(m);
        // The storm may dismiss a shrine's interlude before anyone prays, so
        // the twins visit the shrine without praying and compare every line.
        const QStringList twin = {"--role", "2", "--name", "健太", "--seed", "25", "--strategy", "meet=first,shrine"};
        cases.push_back({"prayer storm", calm + QStringList{"--prayer-storm", "10"}, godClock, nullptr, nullptr});
        cases.push_back({"calm", twin, godClock, nullptr, nullptr});
        cases.push_back({"storm", twin + QStringList{"--storm"}, godClock, nullptr, nullptr});
        cases.push_back({"no assets", calm, godClock, [](PlayThrough& p) {
                             for (const QString& f : QDir(p.assets()).entryList(QDir::Files)) QFile::remove(QDir(p.assets()).filePath(f));
                         }, nullptr});
        cases.push_back({"broken picture", calm, godClock, [](PlayThrough& p) {
                             QFile f(QDir(p.assets()).filePath("KA002.dat"));
                             f.open(QIODevice::ReadWrite);
                             f.resize(f.size() / 2);
                         }, nullptr});
        cases.push_back({"music missing or empty, no soundfont, no sound card",
                         {"--role", "2", "--name", "<b>太郎</b>\t&amp;\x01", "--seed", "22"},
                         {{"TSUGEMI_SOUNDFONT", "/nonexistent/font.sf2"}, {"SDL_AUDIODRIVER", "alsa"}},
                         [](PlayThrough& p) {
                             const QDir d(p.assets());
                             for (const QString& f : d.entryList({"*.mid"}, QDir::Files)) QFile::remove(d.filePath(f));
                             WriteFile(d.filePath("So-Dos.mid"), QByteArray());
                             WriteFile(d.filePath("yugure.mid"), QByteArray("MThd garbage"));
                             WriteFile(d.filePath("TSUGEMI1.WAV"), QByteArray());
                         }, nullptr});
        cases.push_back({"unwritable plan and settings, ten thousand character name",
                         {"--role", "1", "--name", QString(10000, QChar(0x540D)), "--seed", "23"}, {},
                         [](PlayThrough& p) {
                             QDir(p.programDir()).mkdir("TGDB.dat");            // the plan file's place is taken
                             QDir(p.programDir()).mkpath("config/Velkora.conf");  // and so is the settings file's
                         }, nullptr});
        cases.push_back({"settings full of junk", {"--role", "2", "--seed", "24"}, {},
                         [](PlayThrough& p) {
                             QDir(p.programDir()).mkpath("config");
                             static const char junk[] = "\xff\xfe[Tsugemi\x00]\n=\n\x80";
                             WriteFile(p.programDir() + "/config/Velkora.conf", QByteArray(junk, sizeof junk - 1));
                         }, nullptr});
        for (Case& c : cases) {
            c.play = std::make_unique<PlayThrough>();
            c.play->shortCredits();
            if (c.prepare) c.prepare(*c.play);
            c.play->start(c.args, c.env);
        }
        for (Case& c : cases) QVERIFY2(c.play->finish(300000), qPrintable(c.name + ": timed out"));
    }

    // Closing from outside ends the program at once, wherever it is; the
    // staff roll is the exception: only the credits end.
    void closedFromOutside_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("lastChapter");
        QTest::newRow("title") << "title" << "Title";
        QTest::newRow("setup") << "setup" << "Setup";
        QTest::newRow("a waiting line") << "line:5" << "Prologue";
        QTest::newRow("a destination choice") << "choice" << "SightseeingLoop";
        QTest::newRow("the bus ride") << "bus" << "SightseeingLoop";
        QTest::newRow("the god's pause") << "god-pause" << "SightseeingLoop";
        QTest::newRow("the staff roll") << "staffroll" << "End";
    }
    void closedFromOutside() {
        QFETCH(QString, moment);
        QFETCH(QString, lastChapter);
        PlayThrough& p = run("close at " + moment);
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QCOMPARE(p.chapters().last(), lastChapter);
        if (moment == "god-pause") QVERIFY(p.hasLine("風が…！"));
        if (moment == "title" || moment == "setup")  // nothing was stored
            QVERIFY(!QFile::exists(p.programDir() + "/config/Velkora.conf"));
    }

    // kill, Ctrl+C and a logout end the game like a close from outside, in
    // whatever wait it is: at once, with status 0, and no story after it.
    void stopSignals_data() {
        QTest::addColumn<int>("sig");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("kind");  // the record the signal follows
        QTest::addColumn<QString>("text");
        QTest::newRow("SIGTERM at a waiting line") << int(SIGTERM) << QStringList{"--hold-from", "line:5"} << "" << "";
        QTest::newRow("SIGHUP at a waiting line") << int(SIGHUP) << QStringList{"--hold-from", "line:2"} << "" << "";
        QTest::newRow("SIGINT during the bus ride") << int(SIGINT) << QStringList() << "picture" << "KI000";
    }
    void stopSignals() {
        QFETCH(int, sig);
        QFETCH(QStringList, args);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const int heldLine = args.isEmpty() ? 0 : args[1].mid(5).toInt();
        PlayThrough p;
        p.start(kCalm + args);
        const bool atTheMoment = p.waitFor([&](const std::vector<Shown>& t) {
            if (heldLine == 0) return !t.empty() && t.back().kind == kind && t.back().text == text;
            return LinesShown(t) == heldLine;
        });
        QVERIFY2(atTheMoment, "the game never reached the moment");
        const Shown last = p.records().back();
        p.signal(sig);
        QVERIFY(p.finish(10000));
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QVERIFY2(p.msFromSignalToEnd < 1000, qPrintable(QString::number(p.msFromSignalToEnd)));
        QCOMPARE(p.transcript.back().kind, last.kind);  // nothing was shown after the signal
        QCOMPARE(p.transcript.back().text, last.text);
    }

    // A storm of clicks and key releases skips nothing: the same lines as a calm player.
    void stormSkipsNothing() {
        PlayThrough& calm = run("calm");
        PlayThrough& storm = run("storm");
        QCOMPARE(calm.exitCode, 0);
        QCOMPARE(storm.exitCode, 0);
        QCOMPARE(storm.chapters(), kAllChapters);
        QCOMPARE(storm.story(), calm.story());
    }

    // Ten seconds of double clicks on the shrine picture, far faster than the
    // bell's pause: none starts inside the pause of another, so the prayer is
    // said once, the god comes, and the day ends as usual.
    void prayerStorm() {
        PlayThrough& p = run("prayer storm");
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QCOMPARE(p.chapters(), kAllChapters);
        QCOMPARE(p.state["prayState"], QString("2"));
        for (const QString& line : {"「せっかく来たんだから、お参りしていこう。」", "「そうよね。そうすれば…いいことあるかもね！」"}) {
            const auto said = std::count_if(p.transcript.begin(), p.transcript.end(),
                                            [&](const Shown& s) { return s.kind == "say" && s.text == line; });
            QCOMPARE(said, 1);
        }
        QVERIFY(p.hasLine("「いょう！よく来たな！」"));
    }

    // Pictures are part of the story: without them it stops, saying which and where.
    void missingPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("no assets at all") << "no assets" << "KA001.dat";
        QTest::newRow("a picture cut in half") << "broken picture" << "KA002.dat";
    }
    void missingPictures() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        PlayThrough& p = run(name);
        QCOMPARE(p.exitCode, 1);
        QVERIFY2(p.err.contains(file) && p.err.contains(p.assets()), qPrintable(p.err));
    }

    // Everything else is survivable: the whole game plays to its end.
    void survivable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("no music, no soundfont, no sound card")
            << "music missing or empty, no soundfont, no sound card" << "<b>太郎</b>\t&amp;\x01";
        QTest::newRow("nothing can be written") << "unwritable plan and settings, ten thousand character name"
                                                << QString(10000, QChar(0x540D));
        QTest::newRow("junk settings") << "settings full of junk" << "明博";
    }
    void survivable() {
        QFETCH(QString, name);
        QFETCH(QString, expectedName);
        PlayThrough& p = run(name);
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QCOMPARE(p.chapters(), kAllChapters);
        QCOMPARE(p.state["boyName"], expectedName);
        if (name.startsWith("unwritable")) {
            QVERIFY(p.err.contains("TGDB.dat"));
            QVERIFY(p.err.contains("Velkora.conf"));
        }
    }
};

QTEST_MAIN(TestHostile)
#include "test_hostile.moc"
