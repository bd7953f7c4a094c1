#pragma once
// The local date and time, as the game reads it. Tests fix it.
#include <QDateTime>

QDateTime Now();
// Pins the clock to a moment (an invalid QDateTime lets it run again).
// The environment variable TSUGEMI_CLOCK="yyyy-MM-ddTHH:mm:ss" does the same
// for a whole run.
void SetFixedClock(const QDateTime& when);
