/*
 * Starts a fresh day log, or restores role and name from a log and replays it.
 */
#include "story/day_start.h"

#include "record/replay.h"
#include "story/game_state.h"

void BeginDay() { BeginDayLog(gs().playerGender, gs().boyName); }

void ContinueDay(LoggedDay day) {
    gs().playerGender = static_cast<Integer>(day.role);
    gs().boyName = day.boyName;
    ReplayDay(std::move(day));
}
