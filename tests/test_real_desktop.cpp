// The game on a real X server with a window manager, driven by real mouse
// events from outside: what the offscreen platform cannot show (window
// frames, the platform's own double clicks). Each case runs the whole game in
// a child process and ends it with SIGTERM, as a desktop would.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <csignal>

#include "support/play_through.h"
#include "support/x_desktop.h"
#include "window/twips.h"

namespace {
const QStringList kArgs = {"--role", "1", "--name", "健太", "--seed", "21"};

// Where CenterForm puts the top-left corner of a window of this outer size.
QPoint CentredCorner(QSize screenPx, QSize outerPx) {
    auto offset = [](int screen, int outer) { return TwipsToPx((PxToTwips(screen) - PxToTwips(outer)) / 2); };
    return {offset(screenPx.width(), outerPx.width()), offset(screenPx.height(), outerPx.height())};
}

// The cases measure the windows as designed unless they say otherwise: this
// desktop's screen is large enough for the game to open them larger on a
// first start.
void StartWithSettings(PlayThrough& p, const QStringList& args, const QMap<QString, QString>& env,
                       const QByteArray& settings = "WindowScale=1\n") {
    QDir(p.programDir()).mkpath("config");
    QFile file(p.programDir() + "/config/Velkora.conf");
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("[Tsugemi]\n" + settings) > 0);
    file.close();
    p.start(args, env);
}

void EndWithSigterm(PlayThrough& p) {
    p.signal(SIGTERM);
    QVERIFY(p.finish(10000));
    QVERIFY2(p.exitCode == 0, qPrintable(p.err));
}
}  // namespace

class TestRealDesktop : public QObject {
    Q_OBJECT
    std::unique_ptr<XDesktop> desktop;
private slots:
    void initTestCase() {
        desktop = std::make_unique<XDesktop>();
        QVERIFY2(desktop->error().isEmpty(), qPrintable(desktop->error()));
    }
    void cleanupTestCase() { desktop.reset(); }

    // A window is centred by its outer size: the title bar and border that the
    // window manager puts around it count.
    void centredWithItsFrame_data() {
        QTest::addColumn<QString>("holdFrom");
        QTest::addColumn<QString>("title");
        QTest::newRow("the title window") << "title" << "^トワリコ ～";
        QTest::newRow("the main screen") << "line:1" << "^トワリコ$";
    }
    void centredWithItsFrame() {
        QFETCH(QString, holdFrom);
        QFETCH(QString, title);
        PlayThrough p;
        StartWithSettings(p, kArgs + QStringList{"--hold-from", holdFrom}, desktop->environment());
        const QString window = desktop->findWindow(title);
        QVERIFY2(!window.isEmpty(), "the window never showed");
        // The window manager frames the window a moment after it is mapped.
        QRect outer;
        QMargins frame;
        QElapsedTimer clock;
        clock.start();
        do {
            frame = desktop->frame(window);
            outer = desktop->clientRect(window).marginsAdded(frame);
            if (frame.top() > 0 && outer.topLeft() == CentredCorner(desktop->screen(), outer.size())) break;
            QTest::qWait(50);
        } while (clock.elapsed() < 5000);
        QVERIFY2(frame.top() > 0, "no title bar: the window manager did not frame the window");
        QCOMPARE(outer.topLeft(), CentredCorner(desktop->screen(), outer.size()));
        EndWithSigterm(p);
    }

    // Two clicks 80 ms apart on the message window are the platform's double
    // click: the story moves on by exactly one line.
    void doubleClickOnTheMessageWindow() {
        PlayThrough p;
        StartWithSettings(p, kArgs + QStringList{"--hold-from", "line:3"}, desktop->environment());
        const QString window = desktop->findWindow("^トワリコ$");
        QVERIFY2(!window.isEmpty(), "the main screen never showed");
        QVERIFY(p.waitFor([](const std::vector<Shown>& t) { return LinesShown(t) == 3; }));
        const QPoint middle(TwipsToPx(120 + 7575 / 2), TwipsToPx(4080 + 1695 / 2));  // of the message window
        desktop->xdotool({"mousemove", "--window", window, QString::number(middle.x()), QString::number(middle.y()),
                          "click", "--repeat", "2", "--delay", "80", "1"});
        QVERIFY(p.waitFor([](const std::vector<Shown>& t) { return LinesShown(t) >= 4; }, 5000));
        QTest::qWait(1000);  // a second line would follow within milliseconds
        QCOMPARE(LinesShown(p.records()), 4);
        EndWithSigterm(p);
    }

    // The main window closed by the window manager (the close keys): the game
    // ends at once, and the day goes on where it was left at the next start,
    // with the window framed, centred and answering clicks.
    void closedByTheWindowManagerAndContinued() {
        PlayThrough p;
        StartWithSettings(p, kArgs + QStringList{"--hold-from", "line:4"}, desktop->environment());
        QString window = desktop->findWindow("^トワリコ$");
        QVERIFY2(!window.isEmpty(), "the main screen never showed");
        QVERIFY(p.waitFor([](const std::vector<Shown>& t) { return LinesShown(t) == 4; }));
        desktop->xdotool({"windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"});
        QVERIFY(p.finish(10000));
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        const std::vector<Shown> left = p.transcript;

        p.start({"--continue", "--hold-from", "line:1"}, desktop->environment());
        window = desktop->findWindow("^トワリコ$");
        QVERIFY2(!window.isEmpty(), "the continued day's main screen never showed");
        QVERIFY(p.waitFor([](const std::vector<Shown>& t) { return LinesShown(t) == 4; }));
        QCOMPARE(LinesShown(p.records()), 4);  // the fourth line waits again
        const QPoint middle(TwipsToPx(120 + 7575 / 2), TwipsToPx(4080 + 1695 / 2));  // of the message window
        desktop->xdotool({"mousemove", "--window", window, QString::number(middle.x()), QString::number(middle.y()),
                          "click", "1"});
        QVERIFY(p.waitFor([](const std::vector<Shown>& t) { return LinesShown(t) == 5; }, 5000));
        EndWithSigterm(p);
        QCOMPARE(LinesShown(left), 4);
    }

    // The main window in full screen: the window manager gives it the whole
    // screen, although the window is otherwise of a fixed size.
    void fullScreen() {
        PlayThrough p;
        StartWithSettings(p, kArgs + QStringList{"--hold-from", "line:1"}, desktop->environment(),
                          "WindowScale=1.5\nWindowFullScreen=1\n");
        const QString window = desktop->findWindow("^トワリコ$");
        QVERIFY2(!window.isEmpty(), "the main screen never showed");
        QElapsedTimer clock;
        clock.start();
        while (desktop->clientRect(window) != QRect(QPoint(), desktop->screen()) && clock.elapsed() < 5000)
            QTest::qWait(50);
        QCOMPARE(desktop->clientRect(window), QRect(QPoint(), desktop->screen()));
        QCOMPARE(desktop->frame(window), QMargins());
        EndWithSigterm(p);
    }
};

QTEST_MAIN(TestRealDesktop)
#include "test_real_desktop.moc"
