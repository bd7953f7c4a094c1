#pragma once
// The way around a window without a mouse: the keyboard focus moves between
// the controls of a window, the focused control is pressed as a click would
// press it, and a ring is drawn around it while the player plays with keys
// (or a game controller) rather than the mouse. Which input does what is the
// game's to say (reader/focus.h); this is only the doing.
class QWidget;

// To the next (or previous) control that takes the focus: shown, enabled, in
// the window's Tab order, round from the last to the first. False when the
// window has none.
bool MoveFocus(QWidget* window, bool forward);
// The focused control of the window, as a click would press it: a button, an
// option, a clickable picture. False when there is nothing to press.
bool PressFocused(QWidget* window);
// The game puts the focus on a control (the first destination at a choice).
void LandFocus(QWidget* control);
// The player has just pressed a key or a controller's button (true), or a
// mouse button (false): the ring is drawn only while the last press was not
// the mouse's.
void NoteInputDevice(bool keys);
bool KeyboardInUse();
// From now on the ring follows the focus in every window of the game (once, at start-up).
void WatchFocus();
