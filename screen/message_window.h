#pragma once
// How the story puts text on the screen.
#include <QString>

// Shows a line with the continue marker and waits until the player clicks
// the message window or releases a key.
void Say(const QString& speaker, const QString& line);
// Shows a line exactly as given and returns at once (it stays on screen).
void ShowLine(const QString& speaker, const QString& line);
// Shows narration two lines down, empties the name tag, and waits like Say.
void Narrate(const QString& text);
