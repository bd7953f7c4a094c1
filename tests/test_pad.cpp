// The game controller: SDL's own virtual pad, plugged into this process, and
// the game's rules for it. A press never moves the story on and the release
// of A does, once; the A that pressed a button does not dismiss the line
// after it; B, Start, Y, the trigger and the sticks are the reader's and
// never the story's; a pad pulled out and plugged in again loses nothing.
#include <QMenu>
#include <QTest>

#include "album/album_viewer.h"
#include "album/form6_album.h"
#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "reader/backlog.h"
#include "reader/line_pacer.h"
#include "reader/pad_rule.h"
#include "reader/reader_comforts.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "support/virtual_pad.h"
#include "window/controls.h"
#include "window/game_pads.h"

namespace {
ReaderComforts& Comforts() { return ReaderComforts::Of(form1()); }

// What the game sees of the pads now: one look at SDL, then the events it made.
void Look() {
    GamePads::Instance().Poll();
    QCoreApplication::processEvents();
}

PadButton ButtonNamed(const QString& name) {
    static const QMap<QString, PadButton> buttons = {
        {"A", PadButton::A},          {"B", PadButton::B},
        {"X", PadButton::X},          {"Y", PadButton::Y},
        {"Start", PadButton::Start},  {"Back", PadButton::Back},
        {"RT", PadButton::RightTrigger},
        {"Up", PadButton::Up},        {"Down", PadButton::Down},
        {"RSUp", PadButton::RightStickUp}, {"RSDown", PadButton::RightStickDown},
        {"Left", PadButton::Left},    {"Right", PadButton::Right},
        {"LSDown", PadButton::LeftStickDown}};
    return buttons.value(name, PadButton::Count);
}

// One step: "tap:A" (press, a look, release, a look), "press:A", "release:A",
// "2:tap:A" (on the second pad), "out" and "in" (the first pad pulled out
// and plugged in again), "wait:100".
void Step(VirtualPad& one, VirtualPad& two, const QString& step) {
    QStringList p = step.split(':');
    VirtualPad& pad = p[0] == "2" ? two : one;
    if (p[0] == "2") p.removeFirst();
    if (p[0] == "out") {
        pad.Detach();
        Look();
    } else if (p[0] == "in") {
        pad.Attach();
        Look();
    } else if (p[0] == "wait") {
        QTest::qWait(p[1].toInt());
    } else {
        const PadButton b = ButtonNamed(p[1]);
        if (p[0] != "release") {
            pad.Set(b, true);
            Look();
        }
        if (p[0] != "press") {
            pad.Set(b, false);
            Look();
        }
    }
}

// For the eyes: TSUGEMI_SCREENSHOT_DIR=dir saves what the pad brought up.
void Shoot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w->grab().save(QString("%1/pad_%2.png").arg(dir, name));
}

QString OpenTool() {
    if (QApplication::activePopupWidget()) return "menu";
    if (Comforts().History().IsOpen()) return "history";
    return "none";
}

void CloseTools() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Comforts().History().Close();
}
}  // namespace

class TestPad : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<VirtualPad> pad, pad2;

private slots:
    void initTestCase() {
        UseDesignFontStandIns();  // the faces the game draws with
        QVERIFY(ListenToPads());
    }

    void init() {
        world = std::make_unique<TestWorld>();
        gs().playerGender = 1;
        gs().swallowKeyUp = kFalse;
        pad = std::make_unique<VirtualPad>();
        pad2 = std::make_unique<VirtualPad>(false);  // one that cannot rumble
        Look();
        Form1& f = form1();
        for (VbButton* b : f.Command1) b->hide();  // as the prologue leaves them
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
    }
    void cleanup() {
        CloseTools();
        pad.reset();
        pad2.reset();
        Look();
        world.reset();
    }

    // Both pads are seen, and go again; the look slows to once a second without them.
    void padsComeAndGo() {
        QCOMPARE(GamePads::Instance().Count(), 2);
        QCOMPARE(GamePads::Instance().PollInterval(), 16);
        pad2->Detach();
        Look();
        QCOMPARE(GamePads::Instance().Count(), 1);
        pad->Detach();
        Look();
        QCOMPARE(GamePads::Instance().Count(), 0);
        QCOMPARE(GamePads::Instance().PollInterval(), 1000);
        pad->Attach();
        Look();
        QCOMPARE(GamePads::Instance().Count(), 1);
    }

    // Each row runs while a line waits; the story's absorbing of the first
    // Enter (swallowKeyUp) is set, as right after a choice: the pad neither
    // needs nor uses it up.
    void keyRules_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("toolOpenAfter");
        QTest::addColumn<bool>("dismissed");
        // The story's: the release of A, once.
        QTest::newRow("A tapped") << QStringList{"tap:A"} << "none" << true;
        QTest::newRow("A held down") << QStringList{"press:A", "wait:200"} << "none" << false;
        QTest::newRow("A on the second pad") << QStringList{"2:tap:A"} << "none" << true;
        QTest::newRow("A pressed on one pad, let go on the other") << QStringList{"press:A", "2:release:A"} << "none" << false;
        // Hot-plug: nothing is lost, nothing is made up.
        QTest::newRow("A held, pad pulled out") << QStringList{"press:A", "out"} << "none" << false;
        QTest::newRow("A held, pulled out, plugged in") << QStringList{"press:A", "out", "in"} << "none" << false;
        QTest::newRow("pulled out and in, then A") << QStringList{"out", "in", "tap:A"} << "none" << true;
        // The reader's: never the story's.
        QTest::newRow("B") << QStringList{"tap:B"} << "none" << false;
        QTest::newRow("X away from a shrine") << QStringList{"tap:X"} << "none" << false;
        QTest::newRow("Start opens the menu") << QStringList{"tap:Start"} << "menu" << false;
        QTest::newRow("Start, then B") << QStringList{"tap:Start", "tap:B"} << "none" << false;
        QTest::newRow("Start, then Start") << QStringList{"tap:Start", "tap:Start"} << "none" << false;
        QTest::newRow("A on 履歴 in the menu") << QStringList{"tap:Start", "tap:Down", "tap:A"} << "history" << false;
        QTest::newRow("A pressed in the menu, let go at the story")
            << QStringList{"tap:Start", "press:A", "tap:B", "release:A"} << "none" << false;
        QTest::newRow("Y opens the history") << QStringList{"tap:Y"} << "history" << false;
        QTest::newRow("Y, then B") << QStringList{"tap:Y", "tap:B"} << "none" << false;
        QTest::newRow("Y, then Y") << QStringList{"tap:Y", "tap:Y"} << "none" << false;
        QTest::newRow("right stick up opens the history") << QStringList{"tap:RSUp"} << "history" << false;
        QTest::newRow("right stick scrolls, A does nothing there")
            << QStringList{"tap:Y", "tap:RSUp", "tap:RSDown", "tap:A"} << "history" << false;
        QTest::newRow("A pressed in the history, let go at the story")
            << QStringList{"tap:Y", "press:A", "tap:B", "release:A"} << "none" << false;
        QTest::newRow("trigger held and let go") << QStringList{"press:RT", "wait:120", "release:RT"} << "none" << false;
        QTest::newRow("Back") << QStringList{"tap:Back", "tap:Back"} << "none" << false;
        QTest::newRow("d-pad and stick, no button to focus") << QStringList{"tap:Down", "tap:LSDown", "tap:Up"} << "none" << false;
        // After the reader's, the story's again.
        QTest::newRow("the menu, then A") << QStringList{"tap:Start", "tap:B", "tap:A"} << "none" << true;
    }
    void keyRules() {
        QFETCH(QStringList, steps);
        QFETCH(QString, toolOpenAfter);
        QFETCH(bool, dismissed);
        QTimer::singleShot(0, [] { form1().Label1_Click(); });
        Say("宏子", "「一行目。」");  // something in the history
        gs().swallowKeyUp = kTrue;
        QString tool;
        bool waitingAfter = false, swallow = false;
        QTimer::singleShot(0, [&] {
            for (const QString& s : steps) Step(*pad, *pad2, s);
            tool = OpenTool();
            waitingAfter = gs().waitingForClick != 0;
            swallow = gs().swallowKeyUp != 0;
            for (PadButton b : {PadButton::A, PadButton::RightTrigger}) pad->Set(b, false), pad2->Set(b, false);
            CloseTools();
            Look();
            if (gs().waitingForClick != 0) form1().Label1_Click();
        });
        Say("宏子", QStringLiteral("「%1」").arg(QString::fromUtf8(QTest::currentDataTag())));
        QCOMPARE(tool, toolOpenAfter);
        QCOMPARE(!waitingAfter, dismissed);
        QVERIFY(swallow);
        Comforts().Pacer().SetAutoSpeed(AutoSpeed::Off);
    }

    // Taps of A move the story on one line each, never more, whatever the
    // other buttons do in between.
    void oneLineATap() {
        int taps = 0, byHand = 0;
        QTimer tapper;
        QStringList steps{"tap:A", "tap:B", "tap:Start", "tap:B", "2:tap:A", "tap:Y", "tap:B", "tap:A"};
        connect(&tapper, &QTimer::timeout, [&] {
            if (steps.isEmpty()) {
                if (gs().waitingForClick != 0) ++byHand, form1().Label1_Click();
                return;
            }
            const QString s = steps.takeFirst();
            taps += s.endsWith(":A");
            Step(*pad, *pad2, s);
        });
        tapper.start(30);
        for (int i = 1; i <= 4; ++i) Say("宏子", QStringLiteral("「%1行目。」").arg(i));
        QCOMPARE(taps, 3);
        QVERIFY(steps.isEmpty());  // the three taps took three lines, not four
        QCOMPARE(byHand, 1);
    }

    // The A that pressed a button never dismisses the line after it: not a
    // destination's, not OK's in the setup dialog. Its next tap does.
    void theAThatPressedAButton_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("a destination") << "destination";
        QTest::newRow("OK in the setup dialog") << "OK";
    }
    void theAThatPressedAButton() {
        QFETCH(QString, button);
        bool waitedAfterRelease = false;
        if (button == "destination") {
            gs().currentPlace = -1;
            gs().visitNo = 1;  // no day's plan drawn
            QWidget* landed = nullptr;
            QTimer::singleShot(0, [this, &landed] {
                landed = form1().focusWidget();  // the focus lands on the first place, the pad being in use
                Step(*pad, *pad2, "tap:Down");
                Step(*pad, *pad2, "press:A");
            });
            ChooseDestination();
            QCOMPARE(landed, form1().Command1[0]);
            QCOMPARE(gs().currentPlace, 1);
            form1().cmdMap->hide();  // as the day goes on
            form1().Picture1->hide();
        } else {
            Form2& setup = form2();
            setup.Show();
            QVERIFY(QTest::qWaitForWindowExposed(&setup));
            setup.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &setup);
            QCOMPARE(setup.focusWidget(), setup.Command1);
            Step(*pad, *pad2, "press:A");
            QVERIFY(setup.Unloaded());
            form1().activateWindow();
        }
        QTimer::singleShot(0, [&] {
            Step(*pad, *pad2, "release:A");
            waitedAfterRelease = gs().waitingForClick != 0;
            Step(*pad, *pad2, "tap:A");
        });
        Say("宏子", "「着いたね。」");
        QVERIFY(waitedAfterRelease);
    }

    // The right trigger skips read lines while held, as Ctrl does.
    void triggerHoldSkips() {
        Comforts().Read().MarkRead("宏子", "「一。」");
        Comforts().Read().MarkRead("宏子", "「二。」");
        QTimer::singleShot(0, [this] { Step(*pad, *pad2, "press:RT"); });
        QElapsedTimer t;
        t.start();
        Say("宏子", "「一。」");
        Say("宏子", "「二。」");
        QVERIFY(t.elapsed() < 1000);
        bool waited = false;
        QTimer::singleShot(300, [&] {
            waited = gs().waitingForClick != 0;
            Step(*pad, *pad2, "release:RT");
            waited = waited && gs().waitingForClick != 0;
            Step(*pad, *pad2, "tap:A");
        });
        Say("宏子", "「三。」");  // never read: it waits, also after the trigger is let go
        QVERIFY(waited);
    }

    // Back/Select: auto-forward on at the speed chosen last, then off again.
    void backTurnsAutoOnAndOff() {
        LinePacer& pacer = Comforts().Pacer();
        pacer.SetAutoSpeed(AutoSpeed::Off);
        Step(*pad, *pad2, "tap:Back");
        QCOMPARE(pacer.Speed(), AutoSpeed::Normal);
        Shoot(&form1(), "auto_note");
        Step(*pad, *pad2, "tap:Back");
        QCOMPARE(pacer.Speed(), AutoSpeed::Off);
        Comforts().OpenMenu(form1().mapToGlobal(QPoint(100, 100)));  // はやい from the menu ...
        Comforts().Menu()->actions()[1]->menu()->actions()[4]->trigger();
        CloseTools();
        QCOMPARE(pacer.Speed(), AutoSpeed::Fast);
        Step(*pad, *pad2, "tap:Back");
        Step(*pad, *pad2, "tap:Back");
        QCOMPARE(pacer.Speed(), AutoSpeed::Fast);  // ... is the speed Back comes back to
        pacer.SetAutoSpeed(AutoSpeed::Off);
    }

    // At a shrine, X is the scene picture's left button: once rings the
    // bell, twice quickly prays (and rings as a double click does); the
    // interlude's line waits for A.
    void xRingsAndPrays() {
        GameState& g = gs();
        g.shrineBellEnabled = kTrue;
        g.prayState = 0;
        g.boyName = "明博";
        Transcript seen;
        QTimer::singleShot(0, [this] { Step(*pad, *pad2, "tap:X"); });
        QTimer::singleShot(600, [this] {
            Step(*pad, *pad2, "tap:X");
            Step(*pad, *pad2, "tap:X");  // the prayer's lines wait inside this
        });
        QTimer tapper;
        int lastLines = 0;
        connect(&tapper, &QTimer::timeout, [&] {
            const int lines = seen.count("say");
            if (lines > lastLines && gs().waitingForClick != 0) {
                lastLines = lines;
                Step(*pad, *pad2, "tap:A");
            }
        });
        tapper.start(50);
        Narrate("しばらく時間が経って…");
        g.shrineBellEnabled = kFalse;
        QCOMPARE(g.prayState, 1);
        // One, one, then the prayer as B then P rings it: as a click and a double click.
        QCOMPARE(seen.count("bell"), 5);
        QCOMPARE(seen.count("say"), 2);   // the prayer's lines; the narration went with them
    }

    // The phone buzzes twice on a pad that can rumble when it starts ringing,
    // not at all with 振動 off; the menu offers 振動 only with such a pad.
    void phoneBuzzes() {
        StartRinging("美穂");
        QCOMPARE(pad->Buzzes(), 1);
        QTRY_COMPARE(pad->Buzzes(), 2);
        StopRinging();
        QTest::qWait(500);
        QCOMPARE(pad->Buzzes(), 2);
        auto menuHasVibration = [] {
            Comforts().OpenMenu(form1().mapToGlobal(QPoint(100, 100)));
            bool has = false;
            for (QAction* a : Comforts().Menu()->actions()) has |= a->text() == "振動";
            if (has) Shoot(Comforts().Menu(), "menu");
            CloseTools();
            return has;
        };
        QVERIFY(menuHasVibration());
        SetPhoneVibrates(false);
        StartRinging("美穂");
        QTest::qWait(500);
        StopRinging();
        QCOMPARE(pad->Buzzes(), 2);
        SetPhoneVibrates(true);
        GamePads::Instance().Rumble(5000, 1.0);  // what the credits stop at once
        QVERIFY(pad->Buzzing());
        GamePads::Instance().StopRumble();
        QVERIFY(!pad->Buzzing());
        pad->Detach();
        Look();
        QVERIFY(!menuHasVibration());  // the other pad cannot rumble
        pad2->Detach();
        Look();
        QVERIFY(!menuHasVibration());
    }

    // The title by pad: Start has the focus, つづきから lies to its right.
    void titleByPad() {
        form1().Hide();
        Form3& title = form3();
        title.OfferToContinue();
        title.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        QTRY_COMPARE(QApplication::activeWindow(), &title);
        QCOMPARE(title.focusWidget(), title.Command1);
        Step(*pad, *pad2, "tap:Right");
        QCOMPARE(title.focusWidget(), title.Command4);
        Step(*pad, *pad2, "tap:A");
        QVERIFY(title.Unloaded());
        QVERIFY(title.ContinueChosen());
    }

    // The setup dialog by pad: OK has the focus; down goes on to the role
    // taken, right to the other role (taking it, as the arrow keys do), down
    // again to the name box, where A opens the pad's list of names; the
    // d-pad and A pick one.
    void setupByPad() {
        form1().Hide();
        Form2& setup = form2();
        setup.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&setup));
        QTRY_COMPARE(QApplication::activeWindow(), &setup);
        QCOMPARE(setup.focusWidget(), setup.Command1);
        Step(*pad, *pad2, "tap:Down");
        QCOMPARE(setup.focusWidget(), setup.Option1[0]);
        Step(*pad, *pad2, "tap:Right");  // to the other role, as the arrow keys go: it is taken
        QCOMPARE(setup.focusWidget(), setup.Option1[1]);
        QVERIFY(setup.Option1[1]->isChecked());
        QCOMPARE(gs().playerGender, 2);
        Step(*pad, *pad2, "tap:Down");
        QCOMPARE(setup.focusWidget(), setup.Text1);
        Step(*pad, *pad2, "tap:A");
        auto* names = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(names);
        QCOMPARE(names->activeAction()->text(), QString("明博"));  // the name in the box first
        Step(*pad, *pad2, "tap:Down");
        Step(*pad, *pad2, "tap:Down");
        Step(*pad, *pad2, "tap:A");
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(setup.Text1->text(), QString("健一"));
        Step(*pad, *pad2, "tap:Down");  // round to OK
        QCOMPARE(setup.focusWidget(), setup.Command1);
        Step(*pad, *pad2, "tap:A");
        QVERIFY(setup.Unloaded());
        QCOMPARE(gs().boyName, QString("健一"));
    }

    // The album by pad: the d-pad goes from print to print, A opens a seen
    // one at full size, B puts it away (the focus back on it), B again closes
    // the album.
    void albumByPad() {
        form1().Hide();
        Form6& album = form6();
        AlbumRecord seen;
        seen.pictures = {"KA001", "KA002"};
        album.ShowAlbum(seen);
        album.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&album));
        QTRY_COMPARE(QApplication::activeWindow(), &album);
        album.setFocus();               // no print has it yet
        Step(*pad, *pad2, "tap:Down");  // from nowhere: the first print
        QCOMPARE(album.focusWidget(), album.Image1[0]);
        Step(*pad, *pad2, "tap:Right");
        QCOMPARE(album.focusWidget(), album.Image1[1]);
        Step(*pad, *pad2, "tap:A");
        QVERIFY(album.Picture1->isVisible());
        const QString shown = album.Picture1->Image1->PictureName();
        QCOMPARE(shown, album.PictureAt(1).name);
        Step(*pad, *pad2, "tap:Down");  // the print at full size keeps the focus
        QVERIFY(album.Picture1->isVisible());
        QCOMPARE(album.focusWidget(), album.Picture1);
        Step(*pad, *pad2, "tap:B");
        QVERIFY(!album.Picture1->isVisible());
        QCOMPARE(album.focusWidget(), album.Image1[1]);
        Step(*pad, *pad2, "tap:B");
        QVERIFY(album.Unloaded());
    }

    // The d-pad and the left stick move the focus as the arrows do, in the
    // keys' order (the map button, then the places), passing over the one
    // greyed out; A presses the button with the focus.
    void focusMoves() {
        Form1& f = form1();
        for (int i = 0; i < 10; ++i) f.Command1[i]->show(), f.Command1[i]->setEnabled(i != 2);
        f.cmdMap->show();
        f.Command1[0]->setFocus();  // where a choice lands it
        Step(*pad, *pad2, "tap:Down");
        QCOMPARE(f.focusWidget(), f.Command1[1]);
        Step(*pad, *pad2, "tap:LSDown");
        QCOMPARE(f.focusWidget(), f.Command1[3]);
        Step(*pad, *pad2, "tap:Up");
        Step(*pad, *pad2, "tap:Left");
        QCOMPARE(f.focusWidget(), f.Command1[0]);
        Step(*pad, *pad2, "tap:Up");
        QCOMPARE(f.focusWidget(), f.cmdMap);
        Step(*pad, *pad2, "tap:A");
        QVERIFY(f.Picture1->isVisible());  // the map opened
        Step(*pad, *pad2, "tap:A");
        QVERIFY(!f.Picture1->isVisible());
    }
};

QTEST_MAIN(TestPad)
#include "test_pad.moc"
