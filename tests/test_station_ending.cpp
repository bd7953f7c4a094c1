// The station ending for both roles, with and without Miho's group along:
// the lines in order, the quoted ones exact, and an empty message window last.
#include <QTest>

#include "screen/form1.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "support/chapter_run.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
const QString kBoy = QStringLiteral("直人");
const QString kTogetherTease = QStringLiteral("「あれ～っ？君たち朝よりも…な～んか、くっついてないかい？ふふふふっ。」");
const QString kFoundTease =
    QStringLiteral("「あれ～っ？朝よりも…な～んか、いい雰囲気じゃないかい？君たち…。ふふふふっ。」");
// One spoken line holding a \r\n break; both boy rows expect it as a single say.
const QString kTrainTwoLines =
    QStringLiteral("「さぁっ、何のことかな！？\r\n　…あ、新幹線来たよ。遅れないように、乗ろ！」");
}  // namespace

// Data-driven: scene_data gives four rows, the two roles each with the group along or found at
// last, and scene plays the ending once per row in a fresh TestWorld.
class TestStationEnding : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

private slots:
    // The main form is unloaded only if a row created it, and before the world it was built in is
    // released.
    void cleanup() {
        if (Form1Exists()) form1().Unload();
        world.reset();
    }

    void scene_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("withMiho");
        QTest::addColumn<QStringList>("groupScene");
        QTest::addColumn<QStringList>("finalExchange");
        QTest::addColumn<QStringList>("exactLines");
        // Each row expects the group scene followed by the ending exchange; every entry that is
        // not a "pic:" one stands for a spoken line, so "pic:KB004" is the only picture in them.
        const QStringList together = {"ミキオ", "宏子", "B", "美穂"};
        const QStringList foundAtLast = {"宏子", "美穂", "B", "美穂", "宏子", "B", "美穂"};
        const QStringList boyEnds = {"B", "pic:KB004", "美穂", "B", "美穂", "B"};
        const QStringList hirokoEnds = {"宏子", "pic:KB004", "美穂", "宏子", "美穂", "宏子", "美穂"};
        QTest::newRow("the boy, with the group") << 1 << -1 << together << boyEnds
                                                 << QStringList{kTogetherTease, "「うん…ねぇ、また、来ようね…」",
                                                                "「そうだね！」", "「(うまくいったみたいね。直人くん！)」",
                                                                kTrainTwoLines, "(美穂…)"};
        QTest::newRow("the boy, found at last") << 1 << 0 << foundAtLast << boyEnds
                                                << QStringList{kFoundTease, "「ようっ！宏子、直人くん。遅かったねぇ。」",
                                                               "「だよなっ。」", kTrainTwoLines};
        QTest::newRow("宏子, with the group") << 2 << -1 << together << hirokoEnds
                                              << QStringList{kTogetherTease, "「(よかったね。宏子！)」",
                                                             "「えへへ。あ、新幹線来たよ。遅れないように、乗ろ！」"};
        QTest::newRow("宏子, found at last") << 2 << 0 << foundAtLast << hirokoEnds
                                             << QStringList{kFoundTease, "「あ、いたいた！美穂～！」",
                                                            "「ああ、でも、ここでも会えなかったらどうしようかと思っちゃった。ね、直人くん。」",
                                                            "「えっ！？あの、その…。」"};
    }
    void scene() {
        QFETCH(int, gender);
        QFETCH(int, withMiho);
        QFETCH(QStringList, groupScene);
        QFETCH(QStringList, finalExchange);
        QFETCH(QStringList, exactLines);
        world = std::make_unique<TestWorld>();
        GameState& g = gs();
        // withMiho comes from the row as -1 (group along) or 0 (found at last) and is cast
        // straight to Flag.
        g.playerGender = static_cast<Integer>(gender);
        g.boyName = kBoy;
        g.withMiho = static_cast<Flag>(withMiho);
        // visitNo, lovePoints and prayState get set values so the end of the test can show the
        // ending leaves them untouched.
        g.visitNo = 7;
        g.lovePoints = 80;
        g.prayState = 2;
        // A different tune is set first, so finding so-dos.mid afterwards shows the ending itself
        // switched the music.
        currentMusic = QStringLiteral("philosophicalMatrix.mid");
        form1().Show();

        Transcript t;
        ScriptedPlayer player;
        // The chapter's name comes from the row: gender 1 with withMiho -1 gives
        // "station-1-together", and withMiho 0 gives "apart".
        PlayChapter(QStringLiteral("station-%1-%2").arg(gender).arg(withMiho ? "together" : "apart"),
                    [] { StationEnding(); }, player, t);

        const QStringList expected = QStringList{"pic:KB001", "narrate"} + groupScene + finalExchange + QStringList{"showline:"};
        QCOMPARE(Beats(t, kBoy), expected);
        QVERIFY(t.contains("narrate", "ツゲミ駅。"));
        // Every entry but the one "pic:KB004" is a say, so the count is one less than both lists
        // together: with the group, 4 + 6 - 1 = 9 for the boy and 4 + 7 - 1 = 10 for 宏子.
        QCOMPARE(t.count("say"), int(groupScene.size() + finalExchange.size() - 1));
        // The group scene always ends on Miho's tease.
        QCOMPARE(t.only("say")[groupScene.size() - 1].text, withMiho ? kTogetherTease : kFoundTease);
        // The line itself is the failure message, so a missing line is named in the output.
        for (const QString& line : exactLines) QVERIFY2(t.contains("say", line), qPrintable(line));
        Form1& f = form1();
        // Both captions empty means the message window was cleared as the last step.
        QCOMPARE(f.Label1->Caption(), QString());
        QCOMPARE(f.Label4->Caption(), QString());
        QCOMPARE(currentMusic, QString("so-dos.mid"));
        // Nothing of the day's state changes here.
        QCOMPARE(g.lovePoints, Integer(80));
        QCOMPARE(g.withMiho, static_cast<Flag>(withMiho));
        QCOMPARE(int(g.prayState), 2);
        QCOMPARE(g.visitNo, Integer(7));
    }
};

QTEST_MAIN(TestStationEnding)
#include "test_station_ending.moc"
