// Whole games from the title to the end card, each in its own process,
// played through real events by the scripted player on fixed seeds and a
// fixed clock. Together they meet Miho's group at a lucky, an unlucky and an
// ordinary place, miss them all day, pray and meet the god or find him out,
// go back to places with and without the group, and read several fortunes.
#include <QStringDecoder>
#include <QTest>

#include "support/play_through.h"

namespace {
struct Run {
    QString name;
    QStringList args;
    QString clock;
    std::unique_ptr<PlayThrough> play;
};

const QStringList kChapters = {"Title", "Setup", "Prologue", "SightseeingLoop", "StationEnding",
                               "StaffRoll", "FortuneEpilogue", "EndCard", "End"};
const char* const kPlaces[] = {"嵐山", "八坂神社", "鴨川", "清水寺", "金閣寺", "銀閣寺", "二条城", "下鴨神社", "哲学の道", "東寺"};

int Rank(int points) {
    const int bands[5][2] = {{-100, 30}, {40, 50}, {60, 70}, {80, 90}, {100, 1000}};
    for (int r = 0; r < 5; ++r)
        if (points >= bands[r][0] && points <= bands[r][1]) return r + 1;
    return 0;
}

QList<int> Ints(const QString& s) {
    QList<int> out;
    for (const QString& p : s.split(' ', Qt::SkipEmptyParts)) out << p.toInt();
    return out;
}

// "lucky", "unlucky", "ordinary" or "none", from the state recorded at the station.
QString Reunion(const QMap<QString, QString>& st) {
    const QList<int> miho = Ints(st["mihoRoute"]), player = Ints(st["playerRoute"]);
    if (miho.size() < 7 || player.size() < 7) return "no state recorded";
    for (int v = 1; v <= 6; ++v)
        if (miho.value(v) >= 0 && miho.value(v) == player.value(v)) {
            if (player[v] == st["lucky"].toInt()) return "lucky";
            if (player[v] == st["unlucky"].toInt()) return "unlucky";
            return "ordinary";
        }
    return "none";
}
}  // namespace

class TestPlayThrough : public QObject {
    Q_OBJECT
    std::vector<Run> runs;

    Run& byName(const QString& n) {
        for (Run& r : runs)
            if (r.name == n) return r;
        qFatal("no run %s", qPrintable(n));
    }

private slots:
    // All runs go at once; each spends most of its time on the bus and the cards.
    void initTestCase() {
        runs.push_back({"boy, lucky, god", {"--role", "1", "--name", "健太", "--seed", "11", "--strategy", "meet=lucky,pray"},
                        "2026-04-05T10:20:30", nullptr});
        runs.push_back({"hiroko, unlucky, notice", {"--role", "2", "--name", "翔", "--seed", "12", "--strategy", "meet=unlucky,pray"},
                        "2026-04-05T10:20:03", nullptr});
        runs.push_back({"boy, ordinary, revisits with the group, keys",
                        {"--role", "1", "--name", "大輔", "--seed", "13", "--keys", "--strategy", "meet=ordinary,revisits=2"},
                        "2026-01-01T00:00:07", nullptr});
        runs.push_back({"hiroko, alone all day, revisits", {"--role", "2", "--name", "<b>陽</b>", "--seed", "14", "--strategy", "alone"},
                        "2024-03-01T18:00:00", nullptr});
        runs.push_back({"boy, alone, default name", {"--role", "1", "--name", "", "--seed", "15"}, "2000-01-01T09:00:59", nullptr});
        for (Run& r : runs) {
            r.play = std::make_unique<PlayThrough>();
            r.play->shortCredits();
            r.play->start(r.args, {{"TSUGEMI_CLOCK", r.clock}});
        }
        for (Run& r : runs) QVERIFY2(r.play->finish(300000), qPrintable(r.name + ": timed out"));
    }

    void everyRun_data() {
        QTest::addColumn<QString>("run");
        for (const Run& r : runs) QTest::newRow(qPrintable(r.name)) << r.name;
    }
    // Every game: the chapters in order, seven choices, the plan written once,
    // the fortune that the score earns, a clean exit.
    void everyRun() {
        QFETCH(QString, run);
        PlayThrough& p = *byName(run).play;
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QCOMPARE(p.chapters(), kChapters);
        QCOMPARE(p.count("choose"), 7);
        const int points = p.state["lovePoints"].toInt();
        const int rank = Rank(points);
        QVERIFY(rank >= 1);
        QVERIFY2(p.hasPicture(QStringLiteral("KB10%1").arg(rank)), qPrintable(QString::number(points)));
        for (int other = 1; other <= 5; ++other)
            if (other != rank) QVERIFY(!p.hasPicture(QStringLiteral("KB10%1").arg(other)));

        // The plan file: written once at the first choice, the route as the day went.
        QStringDecoder cp932("CP932");
        const QStringList plan = QString(cp932(p.planFile())).split("\r\n");
        QCOMPARE(plan.size(), 20);
        const QList<int> miho = Ints(p.state["mihoRoute"]);
        for (int v = 0; v <= 6; ++v)
            if (miho[v] >= 0) QCOMPARE(plan[1 + 2 * v], QString::fromUtf8(kPlaces[miho[v]]));
        QCOMPARE(plan[15], "ラッキープレイスは" + QString::fromUtf8(kPlaces[p.state["lucky"].toInt()]));
        QCOMPARE(plan[16], "アンラッキープレイスは" + QString::fromUtf8(kPlaces[p.state["unlucky"].toInt()]));
        QVERIFY(plan[18].endsWith("作成"));
    }

    // What each day was meant to reach.
    void outcomes_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("reunion");
        QTest::addColumn<QString>("godPicture");  // KY001 the god, KY007 the notice, "" no prayer
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("boyName");
        QTest::newRow("lucky + god") << "boy, lucky, god" << "lucky" << "KY001" << 110 << "健太";
        QTest::newRow("unlucky + notice") << "hiroko, unlucky, notice" << "unlucky" << "KY007" << 20 << "翔";
        QTest::newRow("ordinary + two revisits") << "boy, ordinary, revisits with the group, keys" << "ordinary" << "" << 50 << "大輔";
        QTest::newRow("alone all day") << "hiroko, alone all day, revisits" << "none" << "" << 70 << "<b>陽</b>";
        QTest::newRow("alone, default name") << "boy, alone, default name" << "none" << "" << 70 << "明博";
    }
    void outcomes() {
        QFETCH(QString, run);
        QFETCH(QString, reunion);
        QFETCH(QString, godPicture);
        QFETCH(int, points);
        QFETCH(QString, boyName);
        PlayThrough& p = *byName(run).play;
        QCOMPARE(Reunion(p.state), reunion);
        QCOMPARE(p.state["lovePoints"].toInt(), points);
        QCOMPARE(p.state["boyName"], boyName);
        if (godPicture.isEmpty()) {
            QVERIFY(!p.hasPicture("KY001") && !p.hasPicture("KY007"));
        } else {
            QVERIFY(p.hasPicture(godPicture));
            QCOMPARE(p.state["prayState"], QString("2"));
        }
        // No reunion: the station finds them, with the longer greeting.
        QCOMPARE(p.hasLine("「あ、いたいた！美穂～！」"), reunion == "none");
    }

    // Going back: with the group it costs Miho's grumpy face; alone the companion remarks on it.
    void revisits() {
        PlayThrough& together = *byName("boy, ordinary, revisits with the group, keys").play;
        QVERIFY(together.hasPicture("KM002"));
        PlayThrough& alone = *byName("hiroko, alone all day, revisits").play;
        QVERIFY(alone.hasLine("えっ？また行くの？お土産でも買い忘れた？"));
        QVERIFY(!alone.hasPicture("KM002"));
    }
};

QTEST_MAIN(TestPlayThrough)
#include "test_play_through.moc"
