#pragma once
// A day played with its log (record/day_log.h), and a day continued from it.
//
// While a day is played, its log gets the seed, role and name, each chapter
// as it begins, every clock reading and every story input. Continuing runs
// the same story code again from the Prologue, fed from the log: at each
// wait point (record/wait_points.h) the inputs logged there go to the same
// handlers, and the wait returns at once without handling any event, so no
// timer fires; pauses do not pause, nothing sounds, no picture is read from
// disk, no window is shown and the plan file is not written again. The
// clock gives back the readings of the first run. Where the log ends (at the
// first wait for the player, a line, a choice or the credits' music, that is
// reached with nothing left to replay or that would still wait after its
// inputs; pauses pass at once) the day goes live: the windows that
// should be on screen come up as they are, the last scene picture is loaded,
// the music that would be playing starts from its beginning, and the wait
// goes on as usual. A day left in the credits or on the end card continues
// where the credits begin.
//
// The continued day writes its log anew as it replays, under a temporary
// name; it takes the old log's place once the day is live.
#include <QString>
#include <functional>

#include "record/day_log.h"

// The story's handlers that a replay hands the logged inputs to, one for each
// kind of input (the argument: the key code, or the button's index). The
// main screen sets them when it is made.
using StoryHandler = std::function<void(int arg)>;
void SetStoryHandler(StoryInputKind kind, StoryHandler handler);
// What the screens bring back as the day goes live, after the sounds are let
// go and before the windows come up (the scene picture, read from disk).
void SetGoingLiveWork(std::function<void()> work);

// A new day, after setup: its log begins with the seed, the role and the name.
void BeginDayLog(int role, const QString& boyName);
// Continues an interrupted day: the generator takes the log's seed, and the
// chapters that follow replay the log (the role and name are the caller's).
void ReplayDay(LoggedDay day);
// A chapter of the day begins (Main calls this for each, by name).
void DayChapter(const QString& name);
// The day is over (the end card has faded out): its log goes.
void DayOver();

// True while a continued day is being replayed.
bool Replaying();

// For the wait primitive.
// A wait point is reached: in a replay, its logged inputs go to their handlers.
void ReachWaitPoint(WaitPointNo at);
// Whether the replay has nothing left to hand over.
bool NothingLeftToReplay();
// A wait for the player past the log's end, or one that would still wait:
// the day goes live here. If the log had more, it no longer fits the day;
// one line on stderr says so.
void EndReplayHere();
