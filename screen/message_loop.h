#pragma once
// The one way the game waits: let the window system run until something changes.
#include <QCoreApplication>
#include <QEventLoop>

// Handles every event that is already queued and returns.
void DoEvents();

// Runs the window system until done() holds. Sleeps inside the event
// dispatcher while nothing happens, so a line waiting for a click uses no CPU.
template <class Done>
void WaitUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Blocks the thread; no event is handled meanwhile.
void Sleep(int ms);

// DoEvents, Sleep(ms), DoEvents: the pause used by the bus, the god and the credits.
void PauseWithEvents(int ms);
