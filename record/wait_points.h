#pragma once
// Wait points: every entry into the wait primitive that the story makes has a
// number, the same every time the same day is played, counted afresh in each
// chapter. The story's own waits count (each Say, Narrate and choice, each
// pause of the bus and of the god), and so do the waits a story handler makes
// itself (the prayer's lines inside the interlude's narration). Waits made by
// timers (the sliding credits) do not: when they come is a matter of time,
// not of the day.
//
// A story handler at work (StoryInput) is written to the day's log with the
// number of the wait point it ran in; after a nested wait has returned, the
// outer wait's number applies again.
#include "record/day_log.h"

// One entry into the wait primitive. In a continued day, entering it hands
// the inputs the log holds for this point to their handlers (record/replay.h).
class WaitPoint {
public:
    WaitPoint();
    ~WaitPoint();
    WaitPoint(const WaitPoint&) = delete;
    WaitPoint& operator=(const WaitPoint&) = delete;
    // In a continued day: the log had nothing left when this point was reached.
    bool ReachedPastTheLog() const { return pastTheLog_; }

private:
    bool counted_ = false;
    bool pastTheLog_ = false;
};

// Marks a story handler at work, from its first line to its end.
class StoryInput {
public:
    explicit StoryInput(StoryInputKind kind, int arg = 0);
    ~StoryInput();
    StoryInput(const StoryInput&) = delete;
    StoryInput& operator=(const StoryInput&) = delete;
};

// The wait point the story is in now (the innermost one under way).
WaitPointNo CurrentWaitPoint();
// A chapter begins: its wait points count from 1.
void CountWaitPointsOfChapter(int chapter);
