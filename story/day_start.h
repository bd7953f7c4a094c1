#pragma once
// The day begins after setup, or an interrupted day continues: the game
// state takes the role and the name, and the day's log (record/replay.h)
// starts or is replayed.
#include "record/day_log.h"

// A new day with the role and name the setup dialog stored.
void BeginDay();
// Continues an interrupted day: seed, role and name from its log, then the
// chapters replay it.
void ContinueDay(LoggedDay day);
