#pragma once
// How the program stops.
#include <QString>
#include <functional>

// Ends the program at once: every window disappears, no closing handler runs,
// music stops with the process. Exit status 0. Only the work handed to
// AtProgramEnd runs first.
[[noreturn]] void EndProgram();

// Small work that must not be lost when the program ends, however it ends
// (the last chapter, a close from outside, a stop signal): EndProgram runs
// it, in the order given, before the process goes. Returns a number for
// CancelAtProgramEnd.
int AtProgramEnd(std::function<void()> work);
void CancelAtProgramEnd(int id);

// Stops the game on a fault it cannot play past: one clear message on stderr
// and, when there is a real display, in a dialog; exit status 1.
[[noreturn]] void FatalError(const QString& message);

// A warning that lets the game go on: one line on stderr.
void Warn(const QString& message);
// The same, said once for each subject (a file) in a run: what keeps going
// wrong in the same way is news only the first time.
void WarnOnce(const QString& subject, const QString& message);
