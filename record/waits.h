#pragma once
// The one way the story waits: let the window system run until something
// changes. Every entry is a wait point of the day (record/wait_points.h); in
// a continued day it replays what the player did there (record/replay.h).
#include <QEventLoop>

#include "record/replay.h"
#include "record/wait_points.h"
#include "window/message_loop.h"

// Handles every event that is already queued and returns.
void DoEvents();

// Runs the window system until done() holds. Sleeps inside the event
// dispatcher while nothing happens, so a line waiting for a click uses no CPU.
template <class Done>
void WaitUntil(Done done) {
    const WaitPoint point;
    if (Replaying()) {
        if (done() && !point.ReachedPastTheLog()) return;
        EndReplayHere();  // the day was left waiting here
    }
    while (!done()) RunEvents(QEventLoop::WaitForMoreEvents);
}

// Blocks the thread; no event is handled meanwhile.
void Sleep(int ms);

// DoEvents, Sleep(ms), DoEvents: the pause used by the bus, the god and the credits.
void PauseWithEvents(int ms);
