// The shrine: the bell and the prayer on the scene picture during the
// interlude, and the god event at the next choice (the god, or the notice).
#include <QElapsedTimer>
#include <QTest>

#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/shrine.h"
#include "support/chapter_run.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
// The boy's name that begin stores in the game state and that godEvent hands to Beats along with
// the transcript.
const QString kBoy = QStringLiteral("直人");
// Matched with contains against each caption, so the scripted clicks on the picture are scheduled
// only while the interlude narration is waiting.
const QString kInterlude = QStringLiteral("しばらく時間が経って…");

// What the test does to the scene picture while the interlude's narration waits.
enum class Act { Click, DoubleClick, DoubleClickTwice };

// Beats expected in godEvent for gender 1 when the god comes. They are compared after BusWait(1)
// and before the closing "narrate" beat.
QStringList BoyGod() {
    return {"pic:KY001", "神様", "B", "神様", "B", "神様", "B", "神様", "pic:KY000", "B", "宏子", "pic:KY003",
            "showline:B", "pic:KY005", "宏子", "B", "B", "神様の声"};
}
// Beats expected in the god branch for gender 2. The list is longer than the boy's and differs in
// its pictures.
QStringList HirokoGod() {
    return {"pic:KY001", "神様", "宏子", "神様", "宏子", "神様", "宏子", "神様", "神様", "pic:KY000", "宏子", "B",
            "宏子", "pic:KY004", "宏子", "B", "pic:KY006", "宏子", "pic:KY005", "神様の声"};
}
// Beats expected in the notice branch for gender 1. Rows using it lower the love points by 40
// instead of raising them.
QStringList BoyNotice() {
    return {"B", "pic:KY007", "B", "B", "pic:KY002", "宏子", "B", "pic:KY008", "宏子"};
}
// Beats expected in the notice branch for gender 2.
QStringList HirokoNotice() {
    return {"宏子", "pic:KY007", "宏子", "宏子", "pic:KY002", "B", "pic:KY008", "宏子"};
}
// Beats shared by both branches before they split. The player's own speaker leads and alternates
// with the other; for example, gender 2 gives {宏子, B, 宏子, pic:KY002, B, pic:KY000, 宏子}.
QStringList BusWait(int gender) {
    const QString me = gender == 1 ? "B" : "宏子";
    const QString other = gender == 1 ? "宏子" : "B";
    return {me, other, me, "pic:KY002", other, "pic:KY000", me};
}
}  // namespace

// Each test function builds its own TestWorld through begin. cleanup unloads the form and drops
// the world, so no state leaks into the next row.
class TestShrine : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

    // The world is created first because gs() and form1() are only used after it exists. Gender
    // and the boy's name are set before the form is shown.
    void begin(int gender) {
        world = std::make_unique<TestWorld>();
        gs().playerGender = static_cast<Integer>(gender);
        gs().boyName = kBoy;
        form1().Show();
    }

private slots:
    // The form is unloaded only if it exists, and while the world is still alive. The world is
    // reset afterwards.
    void cleanup() {
        if (Form1Exists()) form1().Unload();
        world.reset();
    }

    // Clicks on the picture while "しばらく時間が経って…" waits.
    void bellAndPrayer_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("withMiho");
        QTest::addColumn<int>("prayStateBefore");
        QTest::addColumn<int>("act");
        QTest::addColumn<int>("rings");
        QTest::addColumn<int>("prayStateAfter");
        QTest::addColumn<QStringList>("prayerLines");
        const QStringList boyPrays = {"「せっかく来たんだから、お参りしていこう。」",
                                      "「そうよね。そうすれば…いいことあるかもね！」"};
        const QStringList hirokoPrays = {"「せっかく来たんだから、お参りしていこうっと！」",
                                         "「そうだよな。神社に来て、お参りせずに行っちゃったら、失礼だよな。」"};
        // Act is stored as int because the data table has int columns. The rows compare against
        // these three values.
        const int click = int(Act::Click), dbl = int(Act::DoubleClick), twice = int(Act::DoubleClickTwice);
        // A single click rings the bell once but never prays, so prayState stays 0 and nothing is
        // said.
        QTest::newRow("click at 八坂神社 rings once") << 1 << 1 << 0 << 0 << click << 1 << 0 << QStringList();
        // A double click at a shrine rings 3 times, moves prayState from 0 to 1, and adds two
        // prayer lines.
        QTest::newRow("double click at 八坂神社, the boy prays") << 1 << 1 << 0 << 0 << dbl << 3 << 1 << boyPrays;
        QTest::newRow("double click at 下鴨神社, 宏子 prays") << 2 << 7 << 0 << 0 << dbl << 3 << 1 << hirokoPrays;
        // A second double click during the prayer rings 3 more times, for 6 in all. It does not
        // pray again: prayState is still 1 and the lines appear once.
        QTest::newRow("double click again during the prayer") << 1 << 7 << 0 << 0 << twice << 6 << 1 << boyPrays;
        // Place 3 gives neither a bell nor a prayer.
        QTest::newRow("not a shrine") << 1 << 3 << 0 << 0 << dbl << 0 << 0 << QStringList();
        // Being with Miho's group (withMiho -1) silences the picture even at a shrine.
        QTest::newRow("with Miho's group") << 1 << 7 << -1 << 0 << dbl << 0 << 0 << QStringList();
        // Any prayState other than 0, here 1 and in the next row 2, blocks both the bell and the
        // prayer.
        QTest::newRow("already prayed") << 2 << 1 << 0 << 1 << dbl << 0 << 1 << QStringList();
        QTest::newRow("the god has come and gone") << 2 << 7 << 0 << 2 << dbl << 0 << 2 << QStringList();
    }
    // This test runs the interlude through PlayChapter with a scripted player. It clicks the scene
    // picture as the row's act says, then checks the bells, the prayer state and lines, and that
    // the picture goes quiet afterwards.
    void bellAndPrayer() {
        QFETCH(int, gender);
        QFETCH(int, place);
        QFETCH(int, withMiho);
        QFETCH(int, prayStateBefore);
        QFETCH(int, act);
        QFETCH(int, rings);
        QFETCH(int, prayStateAfter);
        QFETCH(QStringList, prayerLines);
        begin(gender);
        GameState& g = gs();
        g.currentPlace = static_cast<Integer>(place);
        g.withMiho = static_cast<Flag>(withMiho);
        g.prayState = static_cast<std::uint8_t>(prayStateBefore);
        // A fixed score, so that the check at the end can show that neither ringing nor praying
        // changes love points.
        g.lovePoints = 40;
        Form1& f = form1();

        Transcript t;
        ScriptedPlayer player;
        bool stillWaitingAfterClicks = false;
        int linesSeen = 0;
        // Returning false holds the line for the clicks scheduled here. Returning true lets the
        // player advance it.
        player.onLine = [&](const QString&, const QString& caption) {
            ++linesSeen;
            if (caption.contains(kInterlude)) {
                // Deferred with a zero timer so that the clicks run after onLine returns, while
                // the narration is really waiting for input.
                QTimer::singleShot(0, [&] {
                    if (act == int(Act::Click)) ClickWidget(f.Image1);
                    else DoubleClickWidget(f.Image1);  // with a prayer, returns once its lines are over
                    // Without a prayer, the narration still needs its own click on Label1. The
                    // flag records that the picture clicks alone did not end the wait.
                    if (prayerLines.isEmpty()) {
                        stillWaitingAfterClicks = g.waitingForClick != 0;
                        ClickWidget(f.Label1);  // the player dismisses the narration
                    }
                });
                return false;
            }
            if (act == int(Act::DoubleClickTwice) && linesSeen == 2) {
                // A second double click on the first prayer line: bells only.
                QTimer::singleShot(0, [&] {
                    DoubleClickWidget(f.Image1);
                    stillWaitingAfterClicks = g.waitingForClick != 0;
                    ClickWidget(f.Label1);
                });
                return false;
            }
            return true;
        };
        // TimePasses plays the interlude. The transcript t records every bell, narration and line.
        PlayChapter(QStringLiteral("shrine-bell"), [] { TimePasses(); }, player, t);

        QCOMPARE(t.count("bell"), rings);
        QCOMPARE(int(g.prayState), prayStateAfter);
        QStringList said;
        for (const Shown& s : t.only("say")) said << s.text;
        QCOMPARE(said, prayerLines);
        // In these rows a picture click must not end the narration or the prayer line by itself.
        if (prayerLines.isEmpty() || act == int(Act::DoubleClickTwice)) QVERIFY(stillWaitingAfterClicks);
        // The narration is shown once; after a prayer it ends with the second line.
        QCOMPARE(t.count("narrate"), 1);
        // One narration plus one line per prayer line. For example, a prayer gives 1 + 2 = 3.
        QCOMPARE(linesSeen, 1 + int(prayerLines.size()));
        // Place 7 alone gives "KG701". A nonzero withMiho, including -1, gives "KG702".
        QCOMPARE(f.Image1->PictureName(), QStringLiteral("KG%1%2").arg(place).arg(withMiho ? "02" : "01"));
        QCOMPARE(g.shrineBellEnabled, kFalse);
        QCOMPARE(g.lovePoints, Integer(40));

        // Once the interlude is over the picture is only a picture.
        t.clear();
        ClickWidget(f.Image1);
        DoubleClickWidget(f.Image1);
        QCOMPARE(t.count("bell"), 0);
        QCOMPARE(t.count("say"), 0);
    }

    // The picture is silent outside the interlude, e.g. during any other line.
    void silentOutsideTheInterlude() {
        begin(1);
        gs().currentPlace = 1;
        Transcript t;
        QTimer::singleShot(0, [] {
            DoubleClickWidget(form1().Image1);
            ClickWidget(form1().Label1);
        });
        Say(kBoy, QStringLiteral("「着いた！」"));
        QCOMPARE(t.count("bell"), 0);
        QCOMPARE(int(gs().prayState), 0);
    }

    // Dismissing the second prayer line by itself ends the interlude: no further click.
    void secondPrayerLineEndsTheInterlude() {
        begin(2);
        gs().currentPlace = 7;
        Form1& f = form1();
        Transcript t;
        ScriptedPlayer player;
        bool stuck = false;
        // On timeout it marks the test stuck and clears waitingForClick, so TimePasses can return
        // instead of hanging.
        QTimer watchdog;  // frees the wait if the narration still wanted its own click
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [&] {
            stuck = true;
            gs().waitingForClick = kFalse;
        });
        player.onLine = [&](const QString&, const QString& caption) {
            if (caption.contains(kInterlude)) {
                QTimer::singleShot(0, [&] { DoubleClickWidget(f.Image1); });
                return false;
            }
            // The first prayer line passes automatically. Once both say lines are in the
            // transcript, the current line is the second one.
            if (t.count("say") < 2) return true;
            // Stopping the player keeps any later line from being advanced automatically. Only the
            // single Label1 click below remains.
            player.stop();  // one click for the second prayer line, and no more
            QTimer::singleShot(0, [&] { ClickWidget(f.Label1); });
            watchdog.start(3000);
            return false;
        };
        // The player is started here because TimePasses is called directly, not through
        // PlayChapter.
        player.start();
        TimePasses();
        watchdog.stop();
        QVERIFY(!stuck);
        QCOMPARE(t.count("narrate"), 1);
        // Place 7 without Miho's group shows "KG701".
        QCOMPARE(f.Image1->PictureName(), QString("KG701"));
    }

    // The god event: the seconds of the clock decide between the god and the notice.
    void godEvent_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("afterBusWait");
        QTest::addColumn<int>("scoreChange");
        QTest::addColumn<QString>("firstQuoted");
        QTest::newRow("the boy, :07, the god") << 1 << 7 << BoyGod() << 10 << "「いょう！よく来たな！」";
        QTest::newRow("the boy, :59, the god") << 1 << 59 << BoyGod() << 10 << "「(そうじゃな！)」";
        QTest::newRow("the boy, :06, the notice") << 1 << 6 << BoyNotice() << -40 << "えっ…定休日…って…。";
        QTest::newRow("the boy, :00, the notice") << 1 << 0 << BoyNotice() << -40 << "「直人くん、今日、ついてないのかな…。」";
        QTest::newRow("宏子, :07, the god") << 2 << 7 << HirokoGod() << 10 << "「直人君、どうも…ありがとう…。」";
        QTest::newRow("宏子, :30, the god") << 2 << 30 << HirokoGod() << 10 << "「(それでよいのじゃ。きっとポイントが上がったぞい。)」";
        QTest::newRow("宏子, :06, the notice") << 2 << 6 << HirokoNotice() << -40
                                               << "不在…こんなこともあるのね…神無月って言うのは聞いたことがあるけど…。";
        QTest::newRow("宏子, :03, the notice") << 2 << 3 << HirokoNotice() << -40 << "「宏子ちゃん、お待たせ。」";
    }
    void godEvent() {
        QFETCH(int, gender);
        QFETCH(int, second);
        QFETCH(QStringList, afterBusWait);
        QFETCH(int, scoreChange);
        QFETCH(QString, firstQuoted);
        begin(gender);
        // Only the seconds change between rows. The date and the hour and minute stay fixed.
        world->setClock(QDateTime(QDate(2025, 4, 5), QTime(14, 21, second)));
        GameState& g = gs();
        // The state after a prayer, with a score of 60 that each row shifts by its scoreChange.
        g.prayState = 1;
        g.lovePoints = 60;
        Transcript t;
        ScriptedPlayer player;
        int prayStateAtFirstLine = -1;
        player.onLine = [&](const QString&, const QString&) {
            // The first line captures prayState. The expected 2 shows the event marks the god as
            // done before anything is shown.
            if (prayStateAtFirstLine < 0) prayStateAtFirstLine = g.prayState;
            return true;
        };
        QElapsedTimer clock;
        clock.start();
        // The timer spans the whole chapter, so the gust check further down can require at least
        // 990 ms.
        PlayChapter(QStringLiteral("god-%1-%2").arg(gender).arg(second), [] { ShrineGodEvent(); }, player, t);
        const qint64 took = clock.elapsed();

        QCOMPARE(prayStateAtFirstLine, 2);
        QCOMPARE(int(g.prayState), 2);
        QCOMPARE(int(g.lovePoints), 60 + scoreChange);
        // The whole event is compared: the shared bus wait, the branch, and a closing narration.
        QCOMPARE(Beats(t, kBoy), BusWait(gender) + afterBusWait + QStringList{"narrate"});
        QCOMPARE(t.only("narrate").back().text, QString("しばらくして…"));
        QVERIFY(t.contains("say", firstQuoted));
        if (gender == 1 && scoreChange > 0) {
            QVERIFY(t.contains("showline", "風が…！"));
            // Only the boy's god branch shows the gust line and holds the screen for about a
            // second.
            QVERIFY2(took >= 990, "the gust of wind holds the screen for a second");
        }
        // Each gender has its own line about the long wait for the bus.
        if (gender == 2)
            QVERIFY(t.contains("say", "「あれっ…。ねぇ直人君、次のバスが来るまで、すごく時間があるよ。どうしよう…。」"));
        else
            QVERIFY(t.contains("say", "「あれ？バスが来るまでにすごく時間があるなぁ。」"));
    }

    // Without another destination choice after the prayer (the last visit's
    // prayer), the rest of the day never calls the god.
    void prayerAtTheLastVisitNeverSummonsTheGod() {
        begin(1);
        GameState& g = gs();
        g.currentPlace = 7;
        // Visit 6 with place 7, so the prayer happens at the last visit.
        g.visitNo = 6;
        g.lovePoints = 70;
        Form1& f = form1();
        Transcript t;
        ScriptedPlayer player;
        player.onLine = [&](const QString&, const QString& caption) {
            if (caption.contains(kInterlude)) {
                QTimer::singleShot(0, [&] { DoubleClickWidget(f.Image1); });
                return false;
            }
            return true;
        };
        PlayChapter(QStringLiteral("last-visit-prayer"), [] {
            TimePasses();
            // The visit number is advanced to 7 by hand between the chapters, as after the last
            // visit.
            gs().visitNo = 7;
            StationEnding();
            FortuneEpilogue();
        }, player, t);
        QCOMPARE(int(g.prayState), 1);
        QCOMPARE(g.lovePoints, Integer(70));
        // Each shown entry is checked, so neither a god speaker nor any KY picture may appear
        // anywhere in the day's end.
        for (const Shown& s : t.all()) {
            QVERIFY(!s.who.startsWith("神様"));
            QVERIFY(!s.text.startsWith("KY"));
        }
    }
};

QTEST_MAIN(TestShrine)
#include "test_shrine.moc"
