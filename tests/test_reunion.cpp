// Finding Miho's group: which meeting plays, what it does to the score, and
// how it takes the group out of the rest of the day.
#include <QTest>

#include "day_fixture.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "support/fixtures.h"

namespace {
// Runs ReunionScene for each player gender and visit and checks what it leaves behind. Each row
// fixes the day's plan so the current place is the lucky place, the unlucky place or neither. The
// scene then runs against a scripted player that records the group flag at every line. The checks
// cover the log's shape, one quoted line, the score change from a base of 50, and which route
// entries the scene clears.
const QString kBoy = QStringLiteral("悠斗");
// Indexed by visit number; the current place and the other places a row needs are all taken from
// it.
const QList<int> kRoute{4, 3, 7, 1, 9, 0, 2};  // Miho's group, visits 0 to 6
}  // namespace

class TestReunion : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    void reunion_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("visit");
        QTest::addColumn<QString>("kind");  // which of the day's places this one is
        QTest::addColumn<int>("scoreChange");
        QTest::addColumn<QString>("shape");  // see DayLog::shape; P is the place index
        QTest::addColumn<QString>("quoted");  // one line built around the boy's name
        const QString luckyBoy = "BHBH[KM000]MBHBMBHM[KGP02]";
        const QString luckyHiroko = "HBHB[KM000]MHBMBHM[KGP02]";
        const QString unluckyBoy = "BHBHBHBH[KM000]MB[KM001]HMB[KGP02]";
        const QString unluckyHiroko = "HHBHHBH[KM000]M[KM001]HBH[KGP02]";
        const QString ordinary = "B[KM000]HMKM[KGP02]";
        const QString luckyBoyLine = "宏子: 「えっ？悠斗くんもそう思う！？実は私も、そんな気がしてしょうがないの。」";
        const QString luckyHirokoLine = "宏子: 「あの…あのね？悠斗くん。何かわたし、ここに美穂たちが来そうな気がするの。」";
        const QString unluckyBoyLine = "宏子: 「ふうん…悠斗くんって、フリーな人なんだ。」";
        const QString unluckyHirokoLine = "宏子: (あ…あれっ？なんか悠斗くん、私のことはもう忘れちゃったみたい…。あ痛たた…。)";
        const QString ordinaryLine = "悠斗: 「あっ！美穂たち、ここにいたぞ！」";
        // Visit 6 is the last index of kRoute, so at that visit no later route entries remain to
        // be cleared.
        for (int visit : {1, 6}) {
            const QByteArray v = " at visit " + QByteArray::number(visit);
            QTest::newRow("lucky, boy" + v) << 1 << visit << "lucky" << 30 << luckyBoy << luckyBoyLine;
            QTest::newRow("lucky, 宏子" + v) << 2 << visit << "lucky" << 30 << luckyHiroko << luckyHirokoLine;
            QTest::newRow("unlucky, boy" + v) << 1 << visit << "unlucky" << -10 << unluckyBoy << unluckyBoyLine;
            QTest::newRow("unlucky, 宏子" + v) << 2 << visit << "unlucky" << -10 << unluckyHiroko << unluckyHirokoLine;
            QTest::newRow("ordinary, boy" + v) << 1 << visit << "ordinary" << 0 << ordinary << ordinaryLine;
            QTest::newRow("ordinary, 宏子" + v) << 2 << visit << "ordinary" << 0 << ordinary << ordinaryLine;
        }
        // At visit 3 the lucky and unlucky places are both place 1, and the expected result is the
        // lucky one: +30 and Hiroko's lucky line.
        QTest::newRow("lucky is tested before unlucky") << 2 << 3 << "both" << 30 << luckyHiroko << luckyHirokoLine;
    }
    void reunion() {
        QFETCH(int, gender);
        QFETCH(int, visit);
        QFETCH(QString, kind);
        QFETCH(int, scoreChange);
        QFETCH(QString, shape);
        QFETCH(QString, quoted);
        StartOfDay(gender, kBoy);
        GameState& g = gs();
        const int place = kRoute[visit];
        // A place other than the current one: at visit 1 the place is 3, so this takes kRoute[2] =
        // 7; otherwise it takes kRoute[1] = 3.
        const int elsewhere = kRoute[visit == 1 ? 2 : 1];
        const int lucky = kind == "lucky" || kind == "both" ? place : elsewhere;
        // When it is not here, the unlucky place is kRoute[3] = 1, or kRoute[4] = 9 at visit 3,
        // where place 1 is the current one.
        const int unlucky = kind == "unlucky" || kind == "both" ? place : kRoute[visit == 3 ? 4 : 3];
        FixPlan({4, 3, 7, 1, 9, 0, 2}, lucky, unlucky);
        // Copied before the scene runs, so the final loop can tell which entries the scene
        // changed.
        const auto planned = g.mihoRoute;
        g.visitNo = static_cast<Integer>(visit);
        g.currentPlace = static_cast<Integer>(place);
        g.lovePoints = 50;

        DayLog log;
        QList<Flag> withMihoPerLine;  // joined before the first line is said
        ScriptedPlayer player;
        player.onLine = [&](const QString&, const QString&) {
            // The first entry shows whether the group had already joined when the first line was
            // said.
            withMihoPerLine << g.withMiho;
            return true;
        };
        player.start();
        ReunionScene();
        player.stop();

        QCOMPARE(log.shape(), QString(shape).replace("P", Hex(place)));
        QVERIFY2(log.lines().contains(quoted), qPrintable(log.lines().join('\n')));
        QCOMPARE(withMihoPerLine.first(), kTrue);
        QCOMPARE(g.withMiho, kTrue);
        QCOMPARE(g.lovePoints, Integer(50 + scoreChange));
        QCOMPARE(g.waitingForClick, Flag(0));
        // At visit 1, entries 2 to 6 must become -1, while entries 0, 1 and 7 to 10 keep their
        // planned values.
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(g.mihoRoute[i], i > visit && i <= 6 ? Integer(-1) : planned[i]);
    }
};

QTEST_MAIN(TestReunion)
#include "test_reunion.moc"
