#pragma once
// What a screen reader says without the player moving the focus: a new line,
// a new picture, the phone ringing. Qt has no announcements yet, so each
// window keeps a notice for them: a notification inside a status bar, both
// of no size, that shows itself anew with each announcement (a screen reader
// speaks a notification as it appears, and Orca does not name its role
// inside a status bar). What is announced in one pass of the event loop (a
// picture and the line that comes with it) is said as one, in order, so the
// second does not cut the first short.
//
// Nothing is done while no screen reader listens, nor for a window that is
// not on screen (a continued day being replayed).
#include <QString>

class QWidget;

void Announce(QWidget* window, const QString& text);
