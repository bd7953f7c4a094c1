// The input rule under a real X server, with real mouse and keyboard events
// from xdotool: the wheel, the menu key, the menu's pointer and keyboard grab,
// Ctrl held and released. None of them dismisses the waiting line or uses up
// swallowKeyUp; a left click and a key release still do. Skipped when Xvfb
// or xdotool is missing. A window manager runs, as on a desktop.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "reader/backlog.h"
#include "reader/reader_comforts.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "support/x_desktop.h"

namespace {
XDesktop* desktop = nullptr;
QString desktopProblem;

bool Xdo(const QStringList& args) {
    desktop->xdotool(args);
    return true;
}

ReaderComforts& Comforts() { return ReaderComforts::Of(form1()); }

QString Tool() {
    if (QApplication::activePopupWidget()) return "menu";
    if (Comforts().History().IsOpen()) return "history";
    return "none";
}

// Moves the real pointer onto a point of a control (fractions of its size).
void PointAt(QWidget* w, double fx = 0.5, double fy = 0.5) {
    const QPoint g = w->mapToGlobal(QPoint(int(w->width() * fx), int(w->height() * fy)));
    Xdo({"mousemove", QString::number(g.x()), QString::number(g.y())});  // --sync would hang when it is there already
    QTest::qWait(50);
}

void Shoot(const QString& name) {
    const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath(name + ".png"));
}
}  // namespace

class TestReaderX11 : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void initTestCase() {
        if (!desktop) QSKIP(qPrintable(desktopProblem));
        world = std::make_unique<TestWorld>(TestWorld::RealAssets);
        gs().playerGender = 1;
        form1().Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1()));
        form1().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form1()));
    }
    void cleanupTestCase() { world.reset(); }

    // Each row: xdotool commands while a line waits (swallowKeyUp set), then
    // the tool left open and whether the line was dismissed.
    void realInputs_data() {
        QTest::addColumn<QList<QStringList>>("steps");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("dismissed");
        using L = QList<QStringList>;
        QTest::newRow("right click") << L{{"click", "3"}} << "menu" << false;
        QTest::newRow("right click, Esc") << L{{"click", "3"}, {"key", "Escape"}} << "none" << false;
        QTest::newRow("menu key, Esc") << L{{"key", "Menu"}, {"key", "Escape"}} << "none" << false;
        QTest::newRow("menu key, Down, Enter opens the history")
            << L{{"key", "Menu"}, {"key", "Down"}, {"key", "Return"}} << "history" << false;
        QTest::newRow("right click, left click outside the menu")
            << L{{"click", "3"}, {"mousemove_relative", "--sync", "--", "-250", "0"}, {"click", "1"}} << "none" << false;
        QTest::newRow("wheel up") << L{{"click", "4"}} << "history" << false;
        QTest::newRow("wheel up, wheel down at the end") << L{{"click", "4"}, {"click", "5"}} << "none" << false;
        QTest::newRow("wheel up, Esc") << L{{"click", "4"}, {"key", "Escape"}} << "none" << false;
        QTest::newRow("wheel up, right click") << L{{"click", "4"}, {"click", "3"}} << "none" << false;
        QTest::newRow("wheel down") << L{{"click", "5"}} << "none" << false;
        QTest::newRow("Ctrl held and let go") << L{{"keydown", "Control_L"}, {"sleep", "0.3"}, {"keyup", "Control_L"}} << "none" << false;
        QTest::newRow("left click") << L{{"click", "1"}} << "none" << true;
        QTest::newRow("letter key") << L{{"key", "a"}} << "none" << true;
    }
    void realInputs() {
        QFETCH(QList<QStringList>, steps);
        QFETCH(QString, tool);
        QFETCH(bool, dismissed);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        QString toolSeen;
        bool waiting = false, swallow = false;
        QTimer::singleShot(0, [&] {
            PointAt(form1().Label1, 0.75);
            for (const QStringList& s : steps) {
                QVERIFY(Xdo(s));
                QTest::qWait(150);
            }
            QTest::qWait(150);
            toolSeen = Tool();
            waiting = gs().waitingForClick != 0;
            swallow = gs().swallowKeyUp != 0;
            if (tag == "right click" || tag == "wheel up") Shoot(tag == "wheel up" ? "x11_history" : "x11_menu");
            if (toolSeen != "none") Xdo({"key", "Escape"});
            QTest::qWait(100);
            if (gs().waitingForClick != 0) form1().Label1_Click();
        });
        gs().swallowKeyUp = kTrue;
        Say("宏子", QStringLiteral("「%1」").arg(tag));  // never read before: Ctrl cannot skip it
        QCOMPARE(toolSeen, tool);
        QCOMPARE(!waiting, dismissed);
        QVERIFY(swallow);  // no row releases Esc, Space or Enter on its own
    }
};

// Under LeakSanitizer: the D-Bus library that the X platform brings keeps one
// buffer of its own until the process ends. Not the game's memory.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

int main(int argc, char** argv) {
    // The X server comes first: the application connects to it as it starts.
    XDesktop x;
    if (x.error().isEmpty()) {
        desktop = &x;
        x.useForThisProcess();
    } else {
        desktopProblem = x.error();
    }
    QApplication app(argc, argv);
    TestReaderX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_reader_x11.moc"
