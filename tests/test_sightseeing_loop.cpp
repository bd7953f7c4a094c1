// One visit of the day from a fixed state: what is remarked before the ride,
// what it costs, which scene plays, and what is asked afterwards. And the two
// scenes at a place without a meeting, with their coin tosses.
#include <QRegularExpression>
#include <QTest>

#include "day_fixture.h"
#include "platform/random.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/visit_scenes.h"
#include "support/fixtures.h"

namespace {
// Passed to StartOfDay. Log lines carry it as the speaker prefix, as in "悠斗: 「そうしよう！」".
const QString kBoy = QStringLiteral("悠斗");
// Miho's two replies about a place her group has already seen. oneVisit requires at most one of
// them per visit.
const QString kTheyWentFirst =
    QStringLiteral("美穂: あ…実はそこ、私たち最初にいっちゃったんだ。でも、いいや、宏子たちはまだなんでしょ。つきあってあげるよ。");
const QString kTheyWentAlready =
    QStringLiteral("美穂: ううん…そこ、もう行ったんだけどなぁ。でも、宏子たちが行きたいんなら、つきあってあげるよ。");

// Shapes (DayLog::shape) of the scenes at place P; P is filled in later.
const QString kNotHereBoy = "HBHB[KGP00]N[KGP01]HB";
// This shape differs from the boy's only in the order of the last two speakers.
const QString kNotHereHiroko = "HBHB[KGP00]N[KGP01]BH";
// The evening shapes have no P, so AtPlace leaves them unchanged.
const QString kEveningBoy = "BHBHBHBH";
const QString kEveningHiroko = "HBHBHBHBHBH";

// The shape is taken by value, so replace changes only the copy. Every 'P' becomes Hex(p).
QString AtPlace(QString shape, int p) { return shape.replace('P', Hex(p)); }
// Brackets and other metacharacters in a shape are escaped so they match literally. Rows join
// escaped pieces with raw groups such as "(MH)?".
QString Rx(const QString& shape) { return QRegularExpression::escape(shape); }
}  // namespace

// Each test function gets a fresh TestWorld in init and loses it in cleanup.
class TestSightseeingLoop : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    void oneVisit_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("visit");
        QTest::addColumn<int>("withMiho");
        QTest::addColumn<QList<int>>("miho");    // mihoRoute(0..6)
        QTest::addColumn<QList<int>>("player");  // playerRoute of the visits made
        QTest::addColumn<int>("lucky");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("shape");  // a regular expression over DayLog::shape for this visit
        QTest::addColumn<QString>("reply");  // Miho's reply to a place her group has seen, if any
        QTest::addColumn<int>("scoreChange");
        // In "apart", Miho's group follows its own route through all seven visits. "joinedAt1" has
        // -1 from index 2 on, after the groups join at her second place.
        const QList<int> apart{4, 1, 7, 2, 8, 0, 9};
        const QList<int> joinedAt1{4, 1, -1, -1, -1, -1, -1};
        // Visit 6 to place 3, which the route has already seen twice. Lucky place 7 is not chosen,
        // so the score change is +10.
        QTest::newRow("third time here on our own, boy")
            << 1 << 6 << 0 << apart << QList<int>{3, 5, 3, 8, 0, 9} << 7 << 3
            << Rx("HH[KI000][KG301]N" + AtPlace(kNotHereBoy + kEveningBoy, 3)) << "" << 10;
        QTest::newRow("third time here on our own, 宏子")
            << 2 << 6 << 0 << apart << QList<int>{3, 5, 3, 8, 0, 9} << 7 << 3
            << Rx("BB[KI000][KG301]N" + AtPlace(kNotHereHiroko + kEveningHiroko, 3)) << "" << 10;
        // Choice 7 is one of our own earlier places, with lucky 8.
        QTest::newRow("their place without them is no remark, ours is")
            << 1 << 6 << 0 << apart << QList<int>{3, 5, 6, 7, 0, 5} << 8 << 7
            << Rx("H[KI000][KG701]N" + AtPlace(kNotHereBoy + kEveningBoy, 7)) << "" << 10;
        // With Miho's group, choosing 4, her first place, brings her "first" reply and costs
        // nothing.
        QTest::newRow("with them: their first place, boy, then Miho asks")
            << 1 << 5 << -1 << joinedAt1 << QList<int>{5, 1, 8, 0, 9} << 1 << 4
            << Rx("[KM002]MB[KI001][KG402]NHB") + "(MH)?" + Rx("[KG400]N[KG402]H") + "(BMBM|B)" + Rx("<M>")
            << kTheyWentFirst << 0;
        QTest::newRow("with them: a later place of theirs, 宏子")
            << 2 << 6 << -1 << joinedAt1 << QList<int>{5, 1, 8, 0, 9, 2} << 1 << 1
            << Rx("[KM002]MH[KI001][KG102]NHB") + "(MH)?" + Rx("[KG100]N[KG102]BH") + "(MH)?"
            << kTheyWentAlready << 0;
        QTest::newRow("with them: one of our own places costs nothing")
            << 1 << 6 << -1 << joinedAt1 << QList<int>{5, 1, 8, 0, 9, 2} << 1 << 5
            << Rx("[KI001][KG502]NHB") + "(MH)?" + Rx("[KG500]N[KG502]H") + "(BMBM|B)" << "" << 10;
        // Choice 9 equals apart[6], so the groups meet at the last place. No question follows,
        // since visit 6 has no next choice.
        QTest::newRow("met at visit 6, boy: no question after")
            << 1 << 6 << 0 << apart << QList<int>{3, 5, 6, 8, 0, 5} << 7 << 9
            << Rx("[KI000][KG901]NB[KM000]HMKM[KG902]") << "" << 10;
        // Choosing the lucky place 9 at the meeting gives +40 instead of +10.
        QTest::newRow("met at visit 6 at the lucky place, 宏子")
            << 2 << 6 << 0 << apart << QList<int>{3, 5, 6, 8, 0, 5} << 9 << 9
            << Rx("[KI000][KG901]NHBHB[KM000]MHBMBHM[KG902]") << "" << 40;
    }
    void oneVisit() {
        QFETCH(int, gender);
        QFETCH(int, visit);
        QFETCH(int, withMiho);
        QFETCH(QList<int>, miho);
        QFETCH(QList<int>, player);
        QFETCH(int, lucky);
        QFETCH(int, choice);
        QFETCH(QString, shape);
        QFETCH(QString, reply);
        QFETCH(int, scoreChange);
        StartOfDay(gender, kBoy);
        GameState& g = gs();
        // The second plan value is 8 when lucky is 2 and 2 otherwise, so it never equals the lucky
        // place.
        FixPlan({4, 1, 7, 2, 8, 0, 9}, lucky, lucky == 2 ? 8 : 2);
        // All seven entries of Miho's route are set. The player's route gets only the visits
        // listed, and its last entry is the current place.
        for (int i = 0; i < 7; ++i) g.mihoRoute[i] = static_cast<Integer>(miho[i]);
        for (int i = 0; i < player.size(); ++i) g.playerRoute[i] = static_cast<Integer>(player[i]);
        g.visitNo = static_cast<Integer>(visit);
        g.currentPlace = static_cast<Integer>(player.last());
        g.withMiho = static_cast<Flag>(withMiho);
        g.lovePoints = 100;
        // A copy of the route, kept to prove that a meeting at the last place leaves it untouched.
        const auto routeBefore = g.mihoRoute;

        int scoreAfterVisit = 0;
        ScriptedPlayer p;
        // During the tested visit the callback opens the map if needed and returns the row's
        // choice. The next call means the visit has ended, so it records the score and returns -1
        // to stop.
        p.choose = [&] {
            if (g.visitNo == visit) {
                if (form1().Picture1->isHidden()) ClickWidget(form1().cmdMap);  // choose with the map open
                return choice;
            }
            scoreAfterVisit = g.lovePoints;  // the next choice: the visit is over
            return -1;
        };
        DayLog log;
        p.start();
        SightseeingLoop();
        p.stop();
        // After visit 6 no choice follows, so the score is read once the loop has returned.
        if (visit == 6) scoreAfterVisit = g.lovePoints;
        QVERIFY(form1().Picture1->isHidden());
        QVERIFY(form1().cmdMap->isHidden());

        // The text between the first and second '{' of the log shape is this visit's part.
        const QString visitShape = log.shape().section('{', 1, 1);
        // The pattern is anchored at both ends, so the whole visit must fit it. On failure the
        // actual shape is printed.
        QVERIFY2(QRegularExpression("^" + shape + "$").match(visitShape).hasMatch(), qPrintable(visitShape));
        const QStringList lines = log.lines();
        QCOMPARE(lines.count(kTheyWentFirst) + lines.count(kTheyWentAlready), reply.isEmpty() ? 0 : 1);
        if (!reply.isEmpty()) QVERIFY(lines.contains(reply));
        QCOMPARE(scoreAfterVisit, 100 + scoreChange);
        QCOMPARE(g.playerRoute[visit], Integer(choice));
        QCOMPARE(g.visitNo, Integer(7));
        // A meeting at the last place sets withMiho but must not rewrite Miho's route.
        if (withMiho == 0 && choice == routeBefore[6] && visit == 6) {  // the meeting at the last place
            QCOMPARE(g.withMiho, kTrue);
            QCOMPARE(g.mihoRoute, routeBefore);
        }
        // After a visit with her group at visit 5, Miho leaves the next choice to the player.
        if (visit == 5)
            QVERIFY(lines.contains(QStringLiteral("美穂: 「さて、次どこに行こうか？私たちがもう行ったとこじゃなきゃどこでもいいよ。宏子たちにまかせるよ。」")));
    }

    // Each coin toss is a fresh draw: two per scene, whatever they show.
    void togetherScene_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("quoted");
        const QStringList always{"宏子: 「うわぁ、ここも素敵な場所ね！！」"};
        // The loop gives eight rows: four scenes, each with and without Miho chiming in. Her "MH"
        // comes right after "HB".
        for (bool first : {true, false}) {
            const QString miho = first ? "MH" : "";
            const QByteArray tag = first ? "Miho chimes in, " : "";
            QTest::newRow(tag + "boy, the confession") << 1 << first << true << "HB" + miho + "[KG200]N[KG202]HBMBM"
                << always + QStringList{"宏子: 「楽しかったね！」", "美穂: 「おおっ！？これは、愛の告白！？」", "美穂: 「ふぅん？」"};
            QTest::newRow(tag + "boy, the photos") << 1 << first << false << "HB" + miho + "[KG200]N[KG202]HB"
                << always + QStringList{"宏子: 「楽しかったね！」"};
            QTest::newRow(tag + "宏子 blushes") << 2 << first << true << "HB" + miho + "[KG200]N[KG202]BHMH"
                << always + QStringList{"悠斗: 「ここ、よかったね！」", "宏子: 「うん…また…来ようね。」"};
            QTest::newRow(tag + "宏子 unnoticed") << 2 << first << false << "HB" + miho + "[KG200]N[KG202]BH"
                << always + QStringList{"悠斗: 「ここ、よかったね！」", "宏子: 「うん…また…来ようね。」"};
        }
    }
    void togetherScene() {
        QFETCH(int, gender);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(QString, shape);
        QFETCH(QStringList, quoted);
        StartOfDay(gender, kBoy);
        gs().withMiho = kTrue;
        gs().currentPlace = 2;
        std::uint64_t seed = 1;
        // Seeds are tried upward from 1 until the first two Rnd draws, each read as a toss below
        // 0.5, fall as the row needs.
        for (;; ++seed) {  // a seed whose first two draws fall as this row needs
            Randomize(seed);
            const bool a = Rnd() < 0.5f;
            const bool b = Rnd() < 0.5f;
            if (a == first && b == second) break;
        }
        // The same seed is replayed to learn its third draw. The check at the end then proves the
        // scene took exactly two draws.
        Randomize(seed);
        Rnd();
        Rnd();
        const float third = Rnd();
        // The seed is reset again, so the scene itself sees the same draws.
        Randomize(seed);
        DayLog log;
        PlayScene(TogetherScene);
        QCOMPARE(log.shape(), shape);
        for (const QString& q : quoted) QVERIFY2(log.lines().contains(q), qPrintable(q));
        QCOMPARE(Rnd(), third);
    }

    void notHereScene_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("quoted");
        // After the place-5 shape, the boy's scene adds "bmbmMBH". Both rows must contain the
        // shared remark about the missing group.
        QTest::newRow("boy") << 1 << AtPlace(kNotHereBoy, 5) + "bmbmMBH"
            << QStringList{"宏子: 「美穂たち…ここにもいないみたいね。」", "悠斗: 「そうしよう！」", "宏子: 「楽しかったね！」"};
        QTest::newRow("宏子") << 2 << AtPlace(kNotHereHiroko, 5) + "hmhmMHB"
            << QStringList{"宏子: 「美穂たち…ここにもいないみたいね。」", "悠斗: 「そうしよう！」",
                           "悠斗: 「ここ、よかったね！」", "宏子: 「うん…また…来ようね。」"};
    }
    void notHereScene() {
        QFETCH(int, gender);
        QFETCH(QString, shape);
        QFETCH(QStringList, quoted);
        StartOfDay(gender, kBoy);
        // Place 5 is not on the fixed plan's route.
        FixPlan({4, 1, 7, 2, 8, 0, 9}, 7, 2);
        gs().visitNo = 2;
        gs().currentPlace = 5;
        DayLog log;
        PlayScene(NotHereScene);
        QCOMPARE(log.shape(), shape);
        for (const QString& q : quoted) QVERIFY2(log.lines().contains(q), qPrintable(q));
    }
};

QTEST_MAIN(TestSightseeingLoop)
#include "test_sightseeing_loop.moc"
