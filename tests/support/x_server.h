#pragma once
// A private X server (Xvfb) for tests that need real window-system events:
// the mouse wheel, the menu key, popups that grab the pointer and keyboard.
// Inputs are sent with xdotool, as a player's hands would.
#include <QString>
#include <QStringList>
#include <sys/types.h>

class XServer {
public:
    // Starts Xvfb on a free display; false (with the reason) when Xvfb or
    // xdotool is not installed or the server does not come up.
    bool Start(QString* why);
    ~XServer();
    QString Display() const { return display_; }

private:
    pid_t pid_ = -1;
    QString display_;
};

// Runs xdotool with these arguments on DISPLAY and waits for it.
bool Xdo(const QStringList& args);
