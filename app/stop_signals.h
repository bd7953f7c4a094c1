#pragma once
// SIGTERM, SIGINT and SIGHUP (`kill`, Ctrl+C in the terminal, a desktop that
// logs out) end the game the way closing its window from outside does: the
// music stops and the program ends with status 0, wherever the story waits.

// Call once, after the application object exists and before any sound starts.
void EndOnStopSignals();
