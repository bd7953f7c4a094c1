#pragma once
// A real X server (Xvfb) with a real window manager (openbox) on a display of
// its own, for what the offscreen platform cannot show: window frames, real
// double clicks. Driven from outside with xdotool, read with xwininfo and xprop.
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class XDesktop {
public:
    explicit XDesktop(QSize screen = {1280, 1024});
    ~XDesktop();
    // Empty when the desktop is up; otherwise what went wrong.
    QString error() const { return error_; }
    QSize screen() const { return screen_; }
    // The environment a game needs to show its windows here.
    QMap<QString, QString> environment() const;
    // The same for this process's own application, made after this call.
    void useForThisProcess() const;

    // Windows are named by their X id in decimal, as xdotool prints them.
    // The first visible window whose title matches the pattern; empty on time-out.
    QString findWindow(const QString& titlePattern, int timeoutMs = 20000) const;
    // The window a process shows (by _NET_WM_PID); empty on time-out.
    QString findWindowOf(qint64 pid, int timeoutMs = 20000) const;
    // The windows the window manager manages, the one in front first.
    QStringList stackingOrder() const;
    // Whether the window is mapped on the screen (not minimised).
    bool viewable(const QString& window) const;
    // Where the window's client area is on the screen, and the frame around it.
    QRect clientRect(const QString& window) const;
    QMargins frame(const QString& window) const;
    // Runs xdotool on this display, e.g. {"click", "1"}.
    void xdotool(const QStringList& args) const;
    // The window that has the keyboard now (as xdotool names windows).
    QString activeWindow() const;

private:
    QString run(const QString& program, const QStringList& args, int timeoutMs = 10000) const;
    QSize screen_;
    QString display_;
    QString error_;
    QProcess server_;
    QProcess windowManager_;
};
