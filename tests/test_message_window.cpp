// The message window: what each operation puts on screen, how a waiting line
// is dismissed, and how waits nest.
#include <QTest>

#include "record/waits.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
const QString kMarker = QStringLiteral("\r\n") + QString(80, ' ') + QStringLiteral("▼");

// Runs fn, and while it waits, performs each action once the line is up.
void WhileWaiting(std::function<void()> fn, std::function<void()> action) {
    QTimer::singleShot(0, [action] { action(); });
    fn();
}
}  // namespace

class TestMessageWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() { world = std::make_unique<TestWorld>(); gs().playerGender = 1; form1().Show(); }
    void cleanup() { world.reset(); }

    void captions_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label4");
        QTest::newRow("say") << "say" << "宏子" << "「おはよう。」" << "「おはよう。」" + kMarker << "宏子";
        QTest::newRow("say empty") << "say" << "" << "" << kMarker << "";
        QTest::newRow("narrate") << "narrate" << "" << "ツゲミ駅。" << "\r\n\r\nツゲミ駅。" + kMarker << "";
        QTest::newRow("showline") << "showline" << "美穂" << "「次どこ？」" << "「次どこ？」" << "美穂";
        QTest::newRow("markup stays text") << "say" << "<b>太郎</b>" << "<img src=x> & co" << "<img src=x> & co" + kMarker << "<b>太郎</b>";
    }
    void captions() {
        QFETCH(QString, op);
        QFETCH(QString, speaker);
        QFETCH(QString, text);
        QFETCH(QString, label1);
        QFETCH(QString, label4);
        Form1& f = form1();
        f.Label4->SetCaption("earlier speaker");
        QString seen1, seen4;
        auto look = [&] {
            seen1 = f.Label1->Caption();
            seen4 = f.Label4->Caption();
            f.Label1_Click();
        };
        if (op == "say") WhileWaiting([&] { Say(speaker, text); }, look);
        else if (op == "narrate") WhileWaiting([&] { Narrate(text); }, look);
        else { ShowLine(speaker, text); seen1 = f.Label1->Caption(); seen4 = f.Label4->Caption(); }
        QCOMPARE(seen1, label1);
        QCOMPARE(seen4, label4);
    }

    void showLineDoesNotWait() {
        gs().waitingForClick = 0;
        ShowLine("x", "y");
        QCOMPARE(gs().waitingForClick, Flag(0));
        ClickWidget(form1().Label1);  // a stray click changes nothing on screen
        QCOMPARE(form1().Label1->Caption(), QString("y"));
    }

    // Key releases: Esc, Space and Enter are absorbed once after a choice; any other key dismisses.
    void keyReleases_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("swallowAtStart");
        QTest::addColumn<int>("releasesToDismiss");
        QTest::addColumn<bool>("swallowAfter");
        QTest::newRow("enter absorbed, second dismisses") << QList<int>{Qt::Key_Return, Qt::Key_Return} << true << 2 << false;
        QTest::newRow("space absorbed") << QList<int>{Qt::Key_Space, Qt::Key_Space} << true << 2 << false;
        QTest::newRow("esc absorbed") << QList<int>{Qt::Key_Escape, Qt::Key_Return} << true << 2 << false;
        QTest::newRow("letter dismisses, swallow stays") << QList<int>{Qt::Key_A} << true << 1 << true;
        QTest::newRow("arrow dismisses") << QList<int>{Qt::Key_Left} << true << 1 << true;
        QTest::newRow("enter without swallow") << QList<int>{Qt::Key_Return} << false << 1 << false;
    }
    void keyReleases() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, swallowAtStart);
        QFETCH(int, releasesToDismiss);
        QFETCH(bool, swallowAfter);
        gs().swallowKeyUp = swallowAtStart ? kTrue : kFalse;
        int released = 0;
        QTimer pump;
        connect(&pump, &QTimer::timeout, [&] {
            if (released < keys.size()) ReleaseKeyOnMainScreen(keys[released++]);
        });
        pump.start(5);
        Say("宏子", "「待ってて。」");
        pump.stop();
        QCOMPARE(released, releasesToDismiss);
        QCOMPARE(gs().swallowKeyUp != 0, swallowAfter);
    }

    void pressWithoutReleaseWaits() {
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            QTest::keyPress(form1().windowHandle(), Qt::Key_A);
            pressed = true;
            QTimer::singleShot(50, [&] {
                QCOMPARE(gs().waitingForClick, kTrue);  // still waiting while held
                QTest::keyRelease(form1().windowHandle(), Qt::Key_A);
            });
        });
        Say("x", "y");
        QVERIFY(pressed);
    }

    // A line said from inside another wait: dismissing it also ends the outer wait.
    void nestedWaitEndsBoth() {
        int innerDone = 0;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [] { form1().Label1_Click(); });
            Say("宏子", "inner");
            ++innerDone;
        });
        Narrate("outer");
        QCOMPARE(innerDone, 1);
        QCOMPARE(gs().waitingForClick, Flag(0));
    }

    // A double click on the message window is one click: the line after the
    // one it dismissed stays up, and a later single click dismisses that.
    void doubleClickDismissesOneLine() {
        Transcript t;
        QTimer::singleShot(0, [] { DoubleClickWidget(form1().Label1); });
        Say("宏子", "「一。」");
        bool secondStayed = false;
        QTimer::singleShot(200, [&] {
            secondStayed = gs().waitingForClick != 0;
            ClickWidget(form1().Label1);
        });
        Say("宏子", "「二。」");
        QVERIFY(secondStayed);
        QCOMPARE(t.count("say"), 2);
    }

    // Clicks elsewhere on the screen do not dismiss a line.
    void onlyTheMessageWindowDismisses() {
        Form1& f = form1();
        QTimer::singleShot(0, [&] {
            ClickWidget(f.Label4);
            ClickWidget(f.Image1);
            ClickWidget(&f);
            QCOMPARE(gs().waitingForClick, kTrue);
            ClickWidget(f.Label1);
        });
        Say("a", "b");
        QCOMPARE(gs().waitingForClick, Flag(0));
    }
};

QTEST_MAIN(TestMessageWindow)
#include "test_message_window.moc"
