#pragma once
// The one table of the player's inputs, each named by what it does for the
// reader. Mouse and keyboard are rows of it; a reader's tool asks the table
// what an input means where the player is, and acts on the name, never on
// the key or button itself. New ways to play (another device, other keys)
// are new rows, not new code paths. The game controller (pad) is such rows:
// its buttons, its sticks pushed one way and its triggers pulled.
//
// What the story itself makes of its inputs (a key's release dismisses a
// line, a press never does, the first Enter, Space or Esc after the story
// begins is absorbed) stays with the story's handlers: the table only says
// which inputs are the story's at all.

#include "window/game_pads.h"

// What an input does for the reader.
enum class ReaderAction {
    Dismiss,        // the story's own input: a click that dismisses the waiting
                    // line or presses the button under it, a key whose release
                    // dismisses the line or presses the button with the focus
    OpenMenu,       // the reading menu
    OpenHistory,    // the history of the day (履歴)
    SkipWhileHeld,  // skips lines already read for as long as it is held
    Back,           // closes the history and goes back to the story; closes a
                    // menu (or its submenu), the album's print, the album, the manual
    ScrollUp,       // the history: one line older
    ScrollDown,     // one line newer; at the newest line, back to the story
    PageUp,         // a screenful older
    PageDown,       // a screenful newer
    ToOldest,       // the day's first line
    ToNewest,       // the last line shown
    FocusNext,      // the keyboard focus to the next control of the window (the
                    // next destination, say); at the story only its press moves
                    // the focus: its release is still the story's, like any key's
                    // (in a menu: the next item)
    FocusPrevious,  // the focus to the previous control (the item above)
    PressFocused,   // the control with the focus, as a click would press it (in a
                    // menu: its item, or the submenu it opens)
    RingBell,       // at the shrine: the bell, as a click on the picture rings it
    Pray,           // at the shrine: the prayer, as a double click on the picture makes it
    AutoOnOff,      // auto-forward off, or on again at the speed chosen last
    Nothing,        // an input of the reader's with no job here: it goes nowhere
};

// Where the player is when the input comes.
enum class ReaderPlace {
    AtTheStory,   // the main screen, no tool open
    AtTheShrine,  // the same while the scene picture answers with the shrine bell;
                  // an input without a row of its own here means what it means at the story
    InHistory,    // the history lies over the main screen
    InMenu,       // a menu is open over a window (the reading menu, the pad's list of names)
    InWindow,     // any other window of the game: the title, the setup dialog, the album, the manual
};

// An input as the player makes it. Keys, mouse buttons and a pad's buttons
// are pressed and released; a wheel notch has no release. A pad's button
// pressed twice in a double click's time is its double press.
struct PlayerInput {
    enum Device { Key, MouseButton, Wheel, Pad, PadTwice };
    Device device = Key;
    int code = 0;  // a Qt::Key, a Qt::MouseButton, +1 (wheel turned up) / -1 (down), a PadButton
};

constexpr PlayerInput KeyInput(int qtKey) { return {PlayerInput::Key, qtKey}; }
constexpr PlayerInput ButtonInput(int qtButton) { return {PlayerInput::MouseButton, qtButton}; }
constexpr PlayerInput WheelInput(int direction) { return {PlayerInput::Wheel, direction}; }
constexpr PlayerInput PadInput(PadButton b) { return {PlayerInput::Pad, int(b)}; }
constexpr PlayerInput PadTwiceInput(PadButton b) { return {PlayerInput::PadTwice, int(b)}; }

// What the input means at that place: the table's row for it, or, with no
// row, Dismiss for a key at the story or the shrine (its release is the
// story's) and Nothing for everything else (a pad's buttons without a row
// included).
ReaderAction LookUpInput(ReaderPlace place, PlayerInput input);
