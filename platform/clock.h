#pragma once
// The local date and time, as the game reads it. Tests fix it.
#include <QDateTime>
#include <functional>

QDateTime Now();
// Pins the clock to a moment (an invalid QDateTime lets it run again).
// The environment variable TSUGEMI_CLOCK="yyyy-MM-ddTHH:mm:ss" does the same
// for a whole run.
void SetFixedClock(const QDateTime& when);

// Every reading goes past the day's log, which writes it down, or in a
// continued day hands back the reading it wrote down then. Empty: none.
using ClockWitness = std::function<QDateTime(const QDateTime& reading)>;
void SetClockWitness(ClockWitness witness);
