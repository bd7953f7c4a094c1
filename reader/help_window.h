#pragma once
// The game's manual, "Tsugemihlp.html" in the current directory, in a window
// of its own. Each call opens one more; a missing file opens nothing.
class QWidget;

// Returns the window opened, or nullptr when there is no help file.
QWidget* OpenHelpWindow();
