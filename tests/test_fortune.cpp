// The fortune epilogue: the score picks the fortune (band edges included),
// the exchange that goes with it, and the closing picture drawn at random.
#include <QTest>

#include "platform/random.h"
#include "screen/form1.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "support/chapter_run.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
// The boy's name set in init; Lines() writes any line he speaks as "B: …", so the expected lines
// need not spell the name out.
const QString kBoy = QStringLiteral("直人");
// Every fortune ends on this line, whatever the score; fortuneByScore checks that it is the last
// line spoken.
const QString kClosing = QStringLiteral("「直人くん、また…いっしょに行こうね。ツゲミ。」");

// Plays the epilogue at a score; returns what was shown.
std::vector<Shown> PlayAt(int score, const QString& dumpName = QStringLiteral("fortune")) {
    // The score is stored as the game state's love points; fortuneByScore checks afterward that
    // they are unchanged, so the epilogue reads the score without spending it.
    gs().lovePoints = static_cast<Integer>(score);
    Transcript t;
    ScriptedPlayer player;
    PlayChapter(dumpName, [] { FortuneEpilogue(); }, player, t);
    return t.all();
}

// Keeps the pictures in the order shown; at every score the epilogue shows three: KB002, the
// fortune's own picture, then the closing picture.
QStringList Pictures(const std::vector<Shown>& shown) {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == "picture") out << s.text;
    return out;
}

QStringList Lines(const std::vector<Shown>& shown) {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == "say") out << (s.who == kBoy ? "B" : s.who) + ": " + s.text;
    return out;
}
}  // namespace

class TestFortune : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        // Each test starts with player gender 1; sameForBothRoles switches to 2 and expects the
        // same scene.
        gs().playerGender = 1;
        gs().boyName = kBoy;
    }
    void cleanup() {
        if (Form1Exists()) form1().Unload();
        world.reset();
    }

    // Rows sit on both sides of each band edge: 30 still gives 末吉 (KB101) while 40 gives 吉
    // (KB102), and likewise 50/60, 70/80 and 90/100. Scores of 100 and up get a two-line exchange;
    // every lower score gets four.
    void fortuneByScore_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("exchange");
        const QString sue = "「末吉か…これって、そんなに悪くないんだよね。」";
        const QString kichi = "「吉か…よかったじゃない。」";
        const QString sho = "「小吉か…これって、吉よりもちょっといいんだよね。」";
        const QString chu = "「中吉か…これって、大吉の一歩手前なんだよね。」";
        const QString dai = "「すごいや！大吉じゃない！」";
        QTest::newRow("-100") << -100 << "KB101" << sue << 4;
        QTest::newRow("-30") << -30 << "KB101" << sue << 4;
        QTest::newRow("0") << 0 << "KB101" << sue << 4;
        QTest::newRow("30") << 30 << "KB101" << sue << 4;
        QTest::newRow("40") << 40 << "KB102" << kichi << 4;
        QTest::newRow("50") << 50 << "KB102" << kichi << 4;
        QTest::newRow("60") << 60 << "KB103" << sho << 4;
        QTest::newRow("70") << 70 << "KB103" << sho << 4;
        QTest::newRow("80") << 80 << "KB104" << chu << 4;
        QTest::newRow("90") << 90 << "KB104" << chu << 4;
        QTest::newRow("100") << 100 << "KB105" << dai << 2;
        QTest::newRow("110") << 110 << "KB105" << dai << 2;
    }
    void fortuneByScore() {
        QFETCH(int, score);
        QFETCH(QString, picture);
        QFETCH(QString, firstLine);
        QFETCH(int, exchange);
        Form1& f = form1();
        // Showing every button and hiding the window first lets the checks below prove that the
        // epilogue hides all the buttons and shows the window again.
        for (VbButton* b : f.Command1) b->show();
        f.Hide();  // the staff roll has hidden the main screen
        const auto shown = PlayAt(score, QStringLiteral("fortune-%1").arg(score));

        const QStringList pictures = Pictures(shown);
        QCOMPARE(pictures.size(), 3);
        QCOMPARE(pictures[0], QString("KB002"));
        QCOMPARE(pictures[1], picture);
        QVERIFY(pictures[2] == "KB005" || pictures[2] == "KB003");
        const QStringList lines = Lines(shown);
        // The lines are three openers by 宏子, the exchange, then the closing line. So score 100
        // gives 3+2+1 = 6 lines and score 0 gives 8.
        QCOMPARE(lines.size(), 3 + exchange + 1);
        QCOMPARE(lines[0], "宏子: 「そうだ！さっき、おみくじ引いてるとき、美穂から電話がかかってきて、結果を見てなかったんだった！」");
        QCOMPARE(lines[2], QString("宏子: 「よぉし…開けるぞぉ。」"));
        QCOMPARE(lines[3], "B: " + firstLine);
        QCOMPARE(lines.back(), "宏子: " + kClosing);
        QVERIFY(f.isVisible());
        for (VbButton* b : f.Command1) QVERIFY(!b->isVisible());
        QCOMPARE(currentMusic, QString("yugure.mid"));
        // The closing picture is still on screen when the scene ends.
        QCOMPARE(f.Image1->PictureName(), pictures[2]);
        QCOMPARE(gs().lovePoints, Integer(score));
    }

    // The same scene, line for line, whichever character the player plays.
    void sameForBothRoles() {
        // Loading the screen before seeding keeps its own draws from shifting the sequence, so
        // both runs start from the same generator state after Randomize(7).
        form1().Show();  // loading the screen draws from the generator too
        Randomize(7);
        const auto asBoy = PlayAt(60);
        gs().playerGender = 2;
        Randomize(7);
        const auto asHiroko = PlayAt(60);
        QCOMPARE(Lines(asHiroko), Lines(asBoy));
        QCOMPARE(Pictures(asHiroko), Pictures(asBoy));
    }

    // About three closings in ten show KB005, whatever the score.
    void closingPicture() {
        form1().Show();
        int kb005 = 0;
        const int runs = 200;
        for (int seed = 1; seed <= runs; ++seed) {
            Randomize(seed);
            // Odd seeds play at -30 and even seeds at 110, so the count covers both the lowest and
            // the highest band.
            const QString closing = Pictures(PlayAt(seed % 2 ? -30 : 110)).back();
            if (closing == "KB005") ++kb005;
            if (seed <= 20) {  // the same draw at another score gives the same picture
                Randomize(seed);
                QCOMPARE(Pictures(PlayAt(seed % 2 ? 70 : 0)).back(), closing);
            }
        }
        // Two hundred runs at about three in ten should give around 60 KB005 closings; the 40 to
        // 80 window leaves room for chance.
        QVERIFY2(kb005 >= 40 && kb005 <= 80, qPrintable(QString::number(kb005)));
    }
};

QTEST_MAIN(TestFortune)
#include "test_fortune.moc"
