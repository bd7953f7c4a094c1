#pragma once
// The whole game, from the title to the end card, as one script.
#include <QStringList>

// Runs one play-through and ends the program.
[[noreturn]] void Main();

// Start-up before Main: fonts, command line (--seed N, --transcript FILE,
// --continue), one copy per player (app/one_copy.h: a later start ends here),
// the day left unfinished last time.
// Returns false when the command line is wrong (a message has been printed).
// The game keeps to one copy per player; a test that only wants the fonts
// and the command line asks for Copies::Any.
enum class Copies { Any, OnePerPlayer };
bool PrepareProcess(const QStringList& arguments, Copies copies = Copies::Any);

class QElapsedTimer;
// Started first thing in main(); the benchmark reads it.
QElapsedTimer& ProcessClock();
