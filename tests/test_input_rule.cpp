// The one input rule: which inputs on the main screen are the story's (they
// dismiss the waiting line and use up swallowKeyUp exactly as before) and
// which are the reader's tools' (they never do). Events travel the way the
// platform sends them: to the window first, then to the control under them.
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include "reader/backlog.h"
#include "reader/reader_comforts.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
// The reader's tools belong to the main window; every helper reaches the menu and the history
// through it.
ReaderComforts& Comforts() { return ReaderComforts::Of(form1()); }
QWindow* Win() { return form1().windowHandle(); }

// Maps a step's target name to its widget; any other name, the empty one included, falls back to
// the main window itself.
QWidget* Target(const QString& name) {
    Form1& f = form1();
    if (name == "Label1") return f.Label1;
    if (name == "Image1") return f.Image1;
    if (name == "Label4") return f.Label4;
    if (name == "history") return &Comforts().History();
    return &f;
}
// Gives the widget's centre in the main window's coordinates, because clicks are sent to the
// window handle, not to the widget, and the platform then routes them to the control under that
// point.
QPoint At(QWidget* w) { return w->mapTo(&form1(), w->rect().center()); }

// An unknown name gives Qt::Key_unknown, so a misspelled step still sends a key but matches none
// of the named ones.
Qt::Key KeyOf(const QString& name) {
    static const QMap<QString, Qt::Key> keys = {{"Esc", Qt::Key_Escape}, {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space},
                                                {"A", Qt::Key_A},        {"Menu", Qt::Key_Menu},     {"Ctrl", Qt::Key_Control},
                                                {"Down", Qt::Key_Down},  {"Up", Qt::Key_Up}};
    return keys.value(name, Qt::Key_unknown);
}

// Unlike clicks and keys, the wheel event goes straight to the target widget at its centre; one
// notch is 120 units of angle delta, so "wheel:+1:Label1" sends y = 120, scrolling up.
void Wheel(QWidget* w, int notches) {
    const QPointF pos = QPointF(w->rect().center());
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// One step of a row: "right:Label1", "left:Image1", "wheel:+1:Label1",
// "key:Esc" (press and release), "press:Ctrl", "release:Ctrl", "wait:100".
void Step(const QString& step) {
    // Fields are split on ':', so "wheel:+1:Label1" gives p[1] = "+1", which toInt reads as 1, and
    // p[2] = "Label1"; a step whose first word matches none of the branches below does nothing.
    const QStringList p = step.split(':');
    if (p[0] == "right" || p[0] == "left")
        QTest::mouseClick(Win(), p[0] == "right" ? Qt::RightButton : Qt::LeftButton, {}, At(Target(p[1])));
    else if (p[0] == "wheel")
        Wheel(Target(p[2]), p[1].toInt());
    else if (p[0] == "key")
        QTest::keyClick(Win(), KeyOf(p[1]));
    else if (p[0] == "press")
        QTest::keyPress(Win(), KeyOf(p[1]));
    else if (p[0] == "release")
        QTest::keyRelease(Win(), KeyOf(p[1]));
    else if (p[0] == "wait")
        QTest::qWait(p[1].toInt());
}

// The popup is checked first, so a menu open over the history reports "menu".
QString OpenTool() {
    if (QApplication::activePopupWidget()) return "menu";
    if (Comforts().History().IsOpen()) return "history";
    return "none";
}
}  // namespace

class TestInputRule : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    // Each row gets a fresh world and an exposed main window, so no row's history, flags or open
    // tool reaches the next.
    void init() {
        world = std::make_unique<TestWorld>();
        gs().playerGender = 1;
        form1().Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1()));
    }
    // Tools are closed while the world still exists, in case a failing row left the menu or
    // history open.
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        Comforts().History().Close();
        world.reset();
    }

    // Each row runs while a line waits with swallowKeyUp set, as it is right
    // after a destination was chosen.
    void inputs_data() {
        // toolOpenAfter is what OpenTool reports after the steps, dismissed means the line stopped
        // waiting, and swallowAfter whether swallowKeyUp is still set.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("toolOpenAfter");
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<bool>("swallowAfter");
        // The reader's: nothing is dismissed, swallowKeyUp stays.
        QTest::newRow("right click on the message window") << QStringList{"right:Label1"} << "menu" << false << true;
        QTest::newRow("right click on the picture") << QStringList{"right:Image1"} << "menu" << false << true;
        QTest::newRow("Esc closes the menu") << QStringList{"right:Label1", "key:Esc"} << "none" << false << true;
        QTest::newRow("menu key") << QStringList{"key:Menu"} << "menu" << false << true;
        QTest::newRow("menu key, then Esc") << QStringList{"key:Menu", "key:Esc"} << "none" << false << true;
        QTest::newRow("left click outside the menu closes it")
            << QStringList{"right:Image1", "left:Label1"} << "none" << false << true;
        QTest::newRow("Enter on 履歴 in the menu") << QStringList{"key:Menu", "key:Down", "key:Enter"} << "history" << false << true;
        QTest::newRow("wheel up") << QStringList{"wheel:+1:Label1"} << "history" << false << true;
        QTest::newRow("wheel down") << QStringList{"wheel:-1:Label1"} << "none" << false << true;
        QTest::newRow("Esc in the history") << QStringList{"wheel:+1:Label1", "key:Esc"} << "none" << false << true;
        QTest::newRow("keys scroll the history") << QStringList{"wheel:+1:Image1", "key:Up", "key:Down", "key:Enter", "key:A", "key:Space"}
                                                 << "history" << false << true;
        QTest::newRow("right click in the history") << QStringList{"wheel:+1:Label1", "right:history"} << "none" << false << true;
        QTest::newRow("wheel down at the end of the history")
            << QStringList{"wheel:+1:Label1", "wheel:-1:history"} << "none" << false << true;
        QTest::newRow("left click in the history") << QStringList{"wheel:+1:Label1", "left:history"} << "history" << false << true;
        QTest::newRow("Esc pressed in the history, released after") << QStringList{"wheel:+1:Label1", "press:Esc", "release:Esc"} << "none" << false << true;
        QTest::newRow("Ctrl held and released") << QStringList{"press:Ctrl", "wait:120", "release:Ctrl"} << "none" << false << true;
        QTest::newRow("Ctrl tapped") << QStringList{"key:Ctrl"} << "none" << false << true;
        // The story's, exactly as before.
        QTest::newRow("left click on the message window") << QStringList{"left:Label1"} << "none" << true << true;
        QTest::newRow("letter key") << QStringList{"key:A"} << "none" << true << true;
        // With swallowKeyUp set, Enter neither dismisses the line nor leaves the flag: it is used
        // up by this one press.
        QTest::newRow("Enter is absorbed once") << QStringList{"key:Enter"} << "none" << false << false;
        QTest::newRow("left click on the name tag") << QStringList{"left:Label4"} << "none" << false << true;
        // Once Esc has closed the menu, a letter key belongs to the story again and dismisses the
        // line.
        QTest::newRow("the menu, then a letter key") << QStringList{"right:Label1", "key:Esc", "key:A"} << "none" << true << true;
    }
    // Two Say calls run in turn, and each timer fires while a Say is waiting: the first timer
    // dismisses the setup line, the second runs the row's steps during the line under test.
    void inputs() {
        QFETCH(QStringList, steps);
        QFETCH(QString, toolOpenAfter);
        QFETCH(bool, dismissed);
        QFETCH(bool, swallowAfter);
        QTimer::singleShot(0, [] { ClickWidget(form1().Label1); });
        Say("宏子", "「一行目。」");  // something in the history
        gs().swallowKeyUp = kTrue;
        QString tool;
        bool waitingAfter = false, swallow = false;
        // The outcome is read before anything is closed; the line is dismissed by hand only when
        // the steps left it waiting, so the second Say always returns.
        QTimer::singleShot(0, [&] {
            for (const QString& s : steps) Step(s);
            tool = OpenTool();
            waitingAfter = gs().waitingForClick != 0;
            swallow = gs().swallowKeyUp != 0;
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            Comforts().History().Close();
            if (waitingAfter) form1().Label1_Click();
        });
        // Never read before, so a held Ctrl cannot skip it.
        Say("宏子", QStringLiteral("「%1」").arg(QString::fromUtf8(QTest::currentDataTag())));
        QCOMPARE(tool, toolOpenAfter);
        QCOMPARE(!waitingAfter, dismissed);
        QCOMPARE(swallow, swallowAfter);
    }
};

QTEST_MAIN(TestInputRule)
#include "test_input_rule.moc"
