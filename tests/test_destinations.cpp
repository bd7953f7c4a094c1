// Choosing a destination, the map with its markers, and the bus ride.
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QWindow>

#include "day_fixture.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
// A snapshot of one button, taken at a chosen moment so it can be compared after the state has
// changed.
struct ButtonState {
    bool visible;
    bool enabled;
};
// One entry per Command1 button in order, so entry i describes place i.
QList<ButtonState> Buttons() {
    QList<ButtonState> out;
    for (VbButton* b : form1().Command1) out << ButtonState{!b->isHidden(), b->isEnabled()};
    return out;
}

// The places whose marker widget is currently not hidden.
QSet<int> ShownMarkers() {
    QSet<int> out;
    for (int i = 0; i < kPlaceCount; ++i)
        if (!form1().miho[i]->isHidden()) out << i;
    return out;
}
}  // namespace

// Before each test, init builds a new world and starts day 1, so every test begins at the start of
// a day.
class TestDestinations : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        StartOfDay(1);
    }
    void cleanup() { world.reset(); }

    // The buttons offered, the click taken, and the plan drawn at the first choice only.
    void choose_data() {
        QTest::addColumn<int>("visit");
        QTest::addColumn<int>("standingAt");
        QTest::addColumn<int>("click");
        QTest::newRow("first choice of the day") << 0 << -1 << 3;
        QTest::newRow("later choice standing at 銀閣寺") << 2 << 5 << 8;
        QTest::newRow("back to the first place later") << 1 << 4 << 3;
    }
    void choose() {
        QFETCH(int, visit);
        QFETCH(int, standingAt);
        QFETCH(int, click);
        GameState& g = gs();
        FixPlan({4, 3, 7, 1, 9, 0, 2}, 7, 9);
        // Copied so later choices can be shown to leave the plan untouched.
        const auto planBefore = g.mihoRoute;
        g.visitNo = static_cast<Integer>(visit);
        g.currentPlace = static_cast<Integer>(standingAt);
        // Cleared beforehand, so the check afterwards shows that ChooseDestination sets it.
        g.swallowKeyUp = kFalse;
        Form1& f = form1();
        QList<ButtonState> offered;
        bool mapButtonShown = false;
        // 99 can never equal -1, so the timer not firing fails the check below.
        int waitedFor = 99;
        // Fires once ChooseDestination waits. It records what is offered during the wait, clicks
        // the greyed-out button, and sends the real click a turn later, after the greyed-out click
        // has been handled.
        QTimer::singleShot(0, [&] {
            offered = Buttons();
            mapButtonShown = !f.cmdMap->isHidden();
            waitedFor = g.currentPlace;
            if (standingAt >= 0) ClickWidget(f.Command1[standingAt]);  // greyed out: nothing happens
            QTimer::singleShot(0, [&] { ClickWidget(f.Command1[click]); });
        });
        ChooseDestination();

        // Every place is offered, and only the one standing at is disabled; with standingAt -1 all
        // are enabled.
        for (int i = 0; i < kPlaceCount; ++i) {
            QVERIFY(offered[i].visible);
            QCOMPARE(offered[i].enabled, i != standingAt);
        }
        QVERIFY(mapButtonShown);
        QCOMPARE(waitedFor, -1);
        QCOMPARE(g.swallowKeyUp, kTrue);
        QCOMPARE(g.currentPlace, Integer(click));
        const QList<ButtonState> after = Buttons();
        for (int i = 0; i < kPlaceCount; ++i) {
            QCOMPARE(after[i].visible, i == click);
            if (i == click) QVERIFY(!after[i].enabled);
        }

        // TGDB.dat is written only at visit 0. The new plan keeps Miho's first place, the lucky
        // place and the unlucky place off the clicked place, and clears the player's route to -1.
        const bool planned = visit == 0;
        QCOMPARE(QFile::exists(world->path("TGDB.dat")), planned);
        if (planned) {
            QVERIFY(g.mihoRoute[0] != click);
            QVERIFY(g.luckyPlace != click && g.unluckyPlace != click);
            for (Integer p : g.playerRoute) QCOMPARE(p, Integer(-1));
        } else {
            QCOMPARE(g.mihoRoute, planBefore);
        }
    }

    // Tab walks the map button, the first nine places, the map, then the tenth.
    void focusOrder() {
        Form1& f = form1();
        f.cmdMap->show();
        f.Picture1->show();
        for (VbButton* b : f.Command1) b->show();
        QList<QWidget*> expected{f.cmdMap};
        for (int i = 0; i < 9; ++i) expected << f.Command1[i];
        expected << f.Picture1 << f.Command1[9];
        QList<QWidget*> walked{f.cmdMap};
        // Starts after cmdMap and keeps only expected widgets; it stops once the list is full or
        // the chain comes back to cmdMap, so a widget out of order shows up as a mismatch.
        for (QWidget* w = f.cmdMap->nextInFocusChain(); walked.size() < expected.size() && w != f.cmdMap;
             w = w->nextInFocusChain())
            if (expected.contains(w)) walked << w;
        QCOMPARE(walked, expected);
        f.Picture1->hide();
    }

    // The map opened while choosing stays open until the loop hides it.
    void mapStaysOpenAfterTheChoice() {
        Form1& f = form1();
        // Map opened, closed (checked hidden), opened again, then place 6 picked while it is open.
        QTimer::singleShot(0, [&] {
            ClickWidget(f.cmdMap);
            ClickWidget(f.cmdMap);
            QVERIFY(f.Picture1->isHidden());
            ClickWidget(f.cmdMap);
            ClickWidget(f.Command1[6]);
        });
        ChooseDestination();
        QVERIFY(!f.Picture1->isHidden());
        QVERIFY(!f.cmdMap->isHidden());
    }

    // A key that pressed a button never dismisses the line after the choice:
    // Enter picks a destination on its way down and its release comes after
    // the choice, even when another key (the map opened with Space, an Esc)
    // has used up the absorption while choosing. How many releases the first
    // line after the choice takes: Enter, then a letter.
    void keysThatPressedAButton_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("releasesToDismiss");
        QTest::newRow("the map opened with Space, then Enter picks") << "map by space, enter" << 2;
        QTest::newRow("Esc, then Enter picks") << "esc, enter" << 2;
        QTest::newRow("Enter picks") << "enter" << 2;
        QTest::newRow("Space picks: its release came before the line") << "space" << 1;
        QTest::newRow("the mouse picks") << "mouse" << 2;
    }
    void keysThatPressedAButton() {
        QFETCH(QString, how);
        QFETCH(int, releasesToDismiss);
        Form1& f = form1();
        QWindow* window = f.windowHandle();
        bool mapOpened = false;
        QTimer::singleShot(0, [&] {
            VbButton* place = f.Command1[3];
            if (how.startsWith("map")) {
                f.cmdMap->setFocus();
                QTest::keyClick(window, Qt::Key_Space);
                mapOpened = f.Picture1->isVisible();
            }
            if (how.startsWith("esc")) {
                place->setFocus();
                QTest::keyClick(window, Qt::Key_Escape);
            }
            place->setFocus();
            // Enter is only pressed here; its release comes later from the pump, after the choice.
            if (how.endsWith("enter")) QTest::keyPress(window, Qt::Key_Return);
            if (how == "space") QTest::keyClick(window, Qt::Key_Space);
            if (how == "mouse") ClickWidget(place);
        });
        ChooseDestination();
        QCOMPARE(gs().currentPlace, Integer(3));
        QCOMPARE(mapOpened, how.startsWith("map"));
        f.setFocus();  // as the loop does before the visit's first line
        // Releases are sent in this order; the count needed before Say returns tells whether
        // Enter's release was absorbed.
        const QList<Qt::Key> keys = {Qt::Key_Return, Qt::Key_N};
        int released = 0;
        QTimer pump;
        // Every 5 ms the next release is sent until both are used; with Space, Return alone
        // dismisses the line, so the count is 1.
        connect(&pump, &QTimer::timeout, [&] {
            if (released < keys.size()) QTest::keyRelease(window, keys[released++]);
        });
        pump.start(5);
        Say("宏子", "「着いたね。」");
        QCOMPARE(released, releasesToDismiss);
    }

    // Which markers blink: Miho's places at each finished visit from visit 1 on,
    // or ours once we travelled with them.
    void markers_data() {
        QTest::addColumn<int>("visit");
        QTest::addColumn<QList<int>>("miho");    // mihoRoute(0..6)
        QTest::addColumn<QList<int>>("player");  // playerRoute(0..6)
        QTest::addColumn<QList<int>>("shown");
        const QList<int> route{0, 4, 2, 6, 8, 1, 9};
        const QList<int> none{-1, -1, -1, -1, -1, -1, -1};
        QTest::newRow("visit 0") << 0 << route << none << QList<int>{};
        QTest::newRow("visit 1: visit 0 is never marked") << 1 << route << QList<int>{3, -1, -1, -1, -1, -1, -1} << QList<int>{};
        // At visit 3 the markers are Miho's places at visits 1 and 2, {4, 2}; visit 0's place 0 is
        // left out.
        QTest::newRow("visit 3") << 3 << route << QList<int>{3, 5, 7, -1, -1, -1, -1} << QList<int>{4, 2};
        // Miho's places 4 and 2 plus the player's places at visits 2 to 4 give {4, 2, 7, 9}; the
        // player's 3 and 5 at visits 0 and 1 are not shown.
        QTest::newRow("after the reunion at visit 2: our own places")
            << 5 << QList<int>{0, 4, 2, -1, -1, -1, -1} << QList<int>{3, 5, 2, 7, 9, -1, -1} << QList<int>{4, 2, 7, 9};
        // Miho's 4 at visit 1 and the player's 5 and 4 at visits 2 and 3 collapse into {4, 5}.
        QTest::newRow("a place reached twice has one marker")
            << 4 << QList<int>{0, 4, -1, -1, -1, -1, -1} << QList<int>{3, 4, 5, 4, -1, -1, -1} << QList<int>{4, 5};
        // At visit 7 all of visits 1 to 6 are finished, so Miho's places at those visits are
        // shown.
        QTest::newRow("day over") << 7 << route << QList<int>{3, 5, 7, 3, 5, 7, 3} << QList<int>{4, 2, 6, 8, 1, 9};
    }
    void markers() {
        QFETCH(int, visit);
        QFETCH(QList<int>, miho);
        QFETCH(QList<int>, player);
        QFETCH(QList<int>, shown);
        GameState& g = gs();
        g.visitNo = static_cast<Integer>(visit);
        for (int i = 0; i < 7; ++i) {
            g.mihoRoute[i] = static_cast<Integer>(miho[i]);
            g.playerRoute[i] = static_cast<Integer>(player[i]);
        }
        // With the timer stopped, each direct Timer2_Timer call is one tick; MarkersOn says which
        // phase the tick left, and an off phase must show no markers.
        form1().Timer2->SetEnabled(false);  // this test drives the blinking itself
        for (int tick = 0; tick < 4; ++tick) {
            Timer2_Timer();
            if (MarkersOn())
                QCOMPARE(ShownMarkers(), QSet<int>(shown.begin(), shown.end()));
            else
                QVERIFY(ShownMarkers().isEmpty());
        }
        form1().Timer2->SetEnabled(true);
    }

    void markersBlinkOnTheirOwn() {
        // Miho at place 8 at visit 1 and the timer running: marker 8 must both appear and
        // disappear within two seconds each.
        gs().visitNo = 2;
        gs().mihoRoute[1] = 8;
        QTRY_VERIFY_WITH_TIMEOUT(ShownMarkers() == QSet<int>{8}, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(ShownMarkers().isEmpty(), 2000);
    }

    // Seven jumps right to left, frames alternating, then gone; the message window is empty meanwhile.
    void rideBus_data() {
        QTest::addColumn<int>("withMiho");
        QTest::addColumn<QString>("picture");
        QTest::newRow("just the two of us") << 0 << "KI000";
        QTest::newRow("with Miho's group") << -1 << "KI001";
    }
    void rideBus() {
        QFETCH(int, withMiho);
        QFETCH(QString, picture);
        gs().withMiho = static_cast<Flag>(withMiho);
        Form1& f = form1();
        // A line is up first, so the checks show that the ride empties the message but keeps the
        // speaker.
        ShowLine(QStringLiteral("宏子"), QStringLiteral("「どこに行こうか？」"));
        VbImage* bus = f.busg[0];
        QStringList jumps;
        QSet<QString> messages, speakers;
        QTimer watch;
        // Polls every millisecond; a position and frame is recorded only when it differs from the
        // last one, so each jump is listed once.
        connect(&watch, &QTimer::timeout, [&] {
            QVERIFY(!bus->isHidden());
            QCOMPARE(TopTw(bus), 2880);
            const QString jump = QStringLiteral("%1 %2").arg(LeftTw(bus)).arg(bus->PictureName());
            if (jumps.isEmpty() || jumps.last() != jump) jumps << jump;
            messages << f.Label1->Caption();
            speakers << f.Label4->Caption();
        });
        watch.start(1);
        QElapsedTimer clock;
        clock.start();
        RideBus();
        watch.stop();

        // At least 2100 ms, an average of 300 ms for each of the seven jumps.
        QVERIFY(clock.elapsed() >= 2100);
        // The left edge steps down 300 twips from 3480 to 1680 while the frames alternate,
        // starting with bus2.
        QCOMPARE(jumps, QStringList({"3480 bus2", "3180 bus1", "2880 bus2", "2580 bus1", "2280 bus2", "1980 bus1",
                                     "1680 bus2"}));
        QCOMPARE(messages, QSet<QString>{QString()});
        QCOMPARE(speakers, QSet<QString>{QStringLiteral("宏子")});
        // Afterwards the scene picture depends on the withMiho flag: KI000 with 0, KI001 with -1.
        QCOMPARE(f.Image1->PictureName(), picture);
        // Hidden at the end of the ride but left at its last position, 1680 by 2880.
        QVERIFY(bus->isHidden());
        QCOMPARE(LeftTw(bus), 1680);
        QCOMPARE(TopTw(bus), 2880);
    }
};

QTEST_MAIN(TestDestinations)
#include "test_destinations.moc"
