/*
 * Starts a private Xvfb server and an openbox window manager on it, then answers questions about
 * its windows by running the X command-line tools xprop, xwininfo and xdotool. The constructor
 * starts the server, reads the display number it chose, starts the window manager on that display
 * and waits until it has claimed the root window; any failure stores a message in error_ and stops
 * there. Every query goes through run, which points DISPLAY at this server. The destructor stops
 * the window manager before the server.
 */
#include "support/x_desktop.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

XDesktop::XDesktop(QSize screen) : screen_(screen) {
    // -displayfd: the server picks a free display and writes its number here.
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                           QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    // The server writes the display number on standard output once it is ready, so waiting for
    // something to read is waiting for readiness.
    if (!server_.waitForStarted(5000) || !server_.waitForReadyRead(10000)) {
        error_ = "Xvfb did not start (tools/setup.sh installs it): " + server_.errorString();
        return;
    }
    // A reported "99" becomes ":99".
    display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    windowManager_.setProcessEnvironment(env);
    windowManager_.start("openbox", {"--sm-disable"});
    if (!windowManager_.waitForStarted(5000)) {
        error_ = "openbox did not start (tools/setup.sh installs it): " + windowManager_.errorString();
        return;
    }
    // The window manager announces itself on the root window once it manages.
    QElapsedTimer clock;
    clock.start();
    // Polled every 50 ms for up to 10 seconds.
    while (!run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) {
        if (clock.elapsed() > 10000) {
            error_ = "openbox did not take over the display " + display_;
            return;
        }
        QThread::msleep(50);
    }
}

XDesktop::~XDesktop() {
    // Each process is asked to end and killed if it has not within three seconds.
    for (QProcess* p : {&windowManager_, &server_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(3000)) p->kill(), p->waitForFinished();
    }
}

// For a child process, e.g. as the env argument of PlayThrough::start, which puts these over its
// offscreen default.
QMap<QString, QString> XDesktop::environment() const { return {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display_}}; }

void XDesktop::useForThisProcess() const {
    const auto env = environment();
    // Reaches only what reads the environment after this call.
    for (auto it = env.begin(); it != env.end(); ++it) qputenv(it.key().toLatin1(), it.value().toLocal8Bit());
}

// Only standard output is returned; a program still running after timeoutMs is killed and whatever
// it printed so far is returned.
QString XDesktop::run(const QString& program, const QStringList& args, int timeoutMs) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) p.kill(), p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString XDesktop::findWindow(const QString& titlePattern, int timeoutMs) const {
    // Asked again and again: a search fails outright when a window goes away while it looks.
    QElapsedTimer clock;
    clock.start();
    do {
        // Only the first id printed is used; the loop runs at least once even with a zero
        // time-out.
        const QString found = run("xdotool", {"search", "--onlyvisible", "--name", titlePattern}).section('\n', 0, 0);
        if (!found.isEmpty()) return found;
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

QString XDesktop::findWindowOf(qint64 pid, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    do {
        const QString found = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}).section('\n', 0, 0);
        if (!found.isEmpty()) return found;
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

QStringList XDesktop::stackingOrder() const {
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x1a00007, 0x1c00007", bottom to top
    QStringList order;
    const QString out = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1);
    // The hex ids become decimal, the form xdotool prints, and prepending puts the top window
    // first: "0x1a00007, 0x1c00007" gives 29360135 then 27262983.
    for (const QString& id : out.split(',', Qt::SkipEmptyParts)) order.prepend(QString::number(id.trimmed().toULongLong(nullptr, 16)));
    return order;
}

bool XDesktop::viewable(const QString& window) const {
    // IsViewable means the window and all its ancestors are mapped.
    return run("xwininfo", {"-id", window}).contains("Map State: IsViewable");
}

QRect XDesktop::clientRect(const QString& window) const {
    const QString info = run("xwininfo", {"-id", window});
    auto number = [&info](const QString& label) {
        return QRegularExpression(label + ":\\s*(-?\\d+)").match(info).captured(1).toInt();
    };
    // The client area's position on the screen and its size, without the frame; a label missing
    // from the output gives 0.
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
}

QMargins XDesktop::frame(const QString& window) const {
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString out = run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    const QStringList n = out.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (n.size() != 4) return {};
    // The property lists left, right, top, bottom while QMargins takes left, top, right, bottom,
    // hence the reordering; any answer other than four numbers gives zero margins.
    return {n[0].trimmed().toInt(), n[2].trimmed().toInt(), n[1].trimmed().toInt(), n[3].trimmed().toInt()};
}

void XDesktop::xdotool(const QStringList& args) const { run("xdotool", args); }

// The id in decimal, as xdotool prints it, comparable with findWindow and stackingOrder.
QString XDesktop::activeWindow() const { return run("xdotool", {"getactivewindow"}).trimmed(); }
