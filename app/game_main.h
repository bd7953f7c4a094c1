#pragma once
// The whole game, from the title to the end card, as one script.
#include <QStringList>

// Runs one play-through and ends the program.
[[noreturn]] void Main();

// Start-up before Main: fonts, command line (--seed N, --transcript FILE,
// --continue), the day left unfinished last time.
// Returns false when the command line is wrong (a message has been printed).
bool PrepareProcess(const QStringList& arguments);

class QElapsedTimer;
// Started first thing in main(); the benchmark reads it.
QElapsedTimer& ProcessClock();
