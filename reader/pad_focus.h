#pragma once
// Moving the focus between the controls of a window with the d-pad: to the
// nearest control that way, as a pad player expects on a screen of buttons
// (the destination column, the title's buttons, the album's prints).
#include <QWidget>

enum class ReaderAction;

// Controls the focus can go to: shown, enabled, taking the focus by Tab, and
// something A can press (a button, a choice, a print, a control with a press
// of its own).
bool PadCanFocus(QWidget* w);
// Moves the focus of `window` one control the way the action says
// (FocusUp, FocusDown, FocusLeft, FocusRight). With no control focused yet,
// the first one that way from the window's edge takes it.
void MoveFocus(QWidget* window, ReaderAction way);
