#pragma once
// Letting the window system run: every event of the game is handled inside
// RunEvents, whichever wait of the game calls it.
#include <QEventLoop>

// Handles events as the flags say (those already queued, or waiting for more).
void RunEvents(QEventLoop::ProcessEventsFlags flags);

// How many RunEvents are under way, one inside the other: 0 while no event is
// being handled, 1 inside a handler called from the outermost wait, ...
int EventDepth();
