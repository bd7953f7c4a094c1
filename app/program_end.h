#pragma once
// How the program stops.
#include <QString>

// Ends the program at once: every window disappears, no closing handler runs,
// music stops with the process. Exit status 0.
[[noreturn]] void EndProgram();

// Stops the game on a fault it cannot play past: one clear message on stderr
// and, when there is a real display, in a dialog; exit status 1.
[[noreturn]] void FatalError(const QString& message);

// A warning that lets the game go on: one line on stderr.
void Warn(const QString& message);
