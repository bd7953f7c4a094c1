#pragma once
// How the story puts text on the screen.
#include <QString>

#include "platform/words.h"

// Shows a line with the continue marker and waits until the player clicks
// the message window or releases a key.
void Say(const Words& speaker, const Words& line);
// Shows a line exactly as given and returns at once (it stays on screen).
void ShowLine(const Words& speaker, const Words& line);
// Shows narration two lines down, empties the name tag, and waits like Say.
void Narrate(const Words& text);

// The same for text that is shown as it stands in every language.
void Say(const QString& speaker, const QString& line);
void ShowLine(const QString& speaker, const QString& line);
void Narrate(const QString& text);

// The line on screen and its speaker as the source writes them (the Japanese,
// whatever the language): the read lines know a line by these.
QString ShownSpeakerSource();
QString ShownLineSource();
// Draws the line on screen, its name tag and the phone's caller again in the
// language now chosen; the story stays where it is. False when no line has
// been shown on this main screen yet.
class Form1;
bool RedrawLineInLanguage(Form1& form);
// A new main screen shows no line yet.
void ForgetShownLine();
