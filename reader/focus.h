#pragma once
// The input table's focus actions, for every way of playing without a mouse
// (the keyboard here; a game controller adds rows of its own to the table and
// calls ActOnFocus with what they say). The moving itself and the ring are
// the window runtime's (window/keyboard_focus.h). The whole interface:
//
//   ActOnFocus(action, window)  FocusNext, FocusPrevious: the focus to the
//       next or previous control of the window that takes it, round the end;
//       PressFocused: the focused control as a click would press it. Any
//       other action, or nothing to move to or press: false. No window: the
//       active one.
//   WatchWindowKeys()  from now on the table's keys (ReaderPlace::InWindow)
//       work in every window of the game that does not read its keys itself,
//       and the focus ring is drawn (once, at start-up).
//   TakeKeysItself(window)  a window whose keys another rule reads (the main
//       screen's input rule, which acts on the same actions at the story).
#include "reader/input_table.h"

class QWidget;

bool ActOnFocus(ReaderAction action, QWidget* window = nullptr);
void WatchWindowKeys();
void TakeKeysItself(QWidget* window);
