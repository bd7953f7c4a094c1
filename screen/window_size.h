#pragma once
// The player's window size: every window drawn 1, 1.5, 2 or 3 times as large
// as designed, and every window in full screen. Remembered in the settings
// as "WindowScale" and "WindowFullScreen".
#include <array>

constexpr std::array<double, 4> kWindowScales = {1.0, 1.5, 2.0, 3.0};

// The size for a first start: the largest for which the main window, with a
// title bar, fits in about two thirds of the screen's available height (in
// Qt's pixels, so QT_SCALE_FACTOR has already been counted). 1 when even
// that does not fit.
double DefaultWindowScale(int availableHeightPx);

// Reads the remembered size at start; missing or junk values give the
// default (the size above, windowed).
void LoadWindowSizeSettings();

// The main window fills the screen.
bool MainWindowFullScreen();

// The player's choices, applied at once to every open window and remembered.
// Choosing a size leaves full screen; leaving full screen goes back to the
// size chosen last.
void ChooseWindowScale(double scale);
void ChooseFullScreen(bool on);
