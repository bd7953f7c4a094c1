#include "reader/input_table.h"

#include <Qt>
#include <iterator>

namespace {
struct Row {
    ReaderPlace place;
    PlayerInput input;
    ReaderAction action;
};

using A = ReaderAction;
using P = ReaderPlace;
using B = PadButton;

// Keys not in the table are the story's at the story; other mouse buttons
// have no job anywhere, and nothing else has one in the history.
constexpr Row kTable[] = {
    // At the story: the story's click, and the reader's tools.
    {P::AtTheStory, ButtonInput(Qt::LeftButton), A::Dismiss},
    {P::AtTheStory, ButtonInput(Qt::RightButton), A::OpenMenu},
    {P::AtTheStory, KeyInput(Qt::Key_Menu), A::OpenMenu},
    {P::AtTheStory, WheelInput(+1), A::OpenHistory},
    {P::AtTheStory, WheelInput(-1), A::Nothing},
    {P::AtTheStory, KeyInput(Qt::Key_Control), A::SkipWhileHeld},
    // Moving between the destinations, the map button and the map. Enter and
    // Space are the buttons' own keys and need no row.
    {P::AtTheStory, KeyInput(Qt::Key_Tab), A::FocusNext},
    {P::AtTheStory, KeyInput(Qt::Key_Backtab), A::FocusPrevious},
    {P::AtTheStory, KeyInput(Qt::Key_Down), A::FocusNext},
    {P::AtTheStory, KeyInput(Qt::Key_Right), A::FocusNext},
    {P::AtTheStory, KeyInput(Qt::Key_Up), A::FocusPrevious},
    {P::AtTheStory, KeyInput(Qt::Key_Left), A::FocusPrevious},

    // At the shrine, while the time-passes line waits: B for the bell, P to pray.
    {P::AtTheShrine, KeyInput(Qt::Key_B), A::RingBell},
    {P::AtTheShrine, KeyInput(Qt::Key_P), A::Pray},

    // In the history.
    {P::InHistory, KeyInput(Qt::Key_Escape), A::Back},
    {P::InHistory, ButtonInput(Qt::RightButton), A::Back},
    {P::InHistory, KeyInput(Qt::Key_Up), A::ScrollUp},
    {P::InHistory, WheelInput(+1), A::ScrollUp},
    {P::InHistory, KeyInput(Qt::Key_Down), A::ScrollDown},
    {P::InHistory, WheelInput(-1), A::ScrollDown},
    {P::InHistory, KeyInput(Qt::Key_PageUp), A::PageUp},
    {P::InHistory, KeyInput(Qt::Key_PageDown), A::PageDown},
    {P::InHistory, KeyInput(Qt::Key_Home), A::ToOldest},
    {P::InHistory, KeyInput(Qt::Key_End), A::ToNewest},

    // The other windows: Tab and the arrows move between their controls
    // (where the focused control does not take the arrows itself).
    {P::InWindow, KeyInput(Qt::Key_Tab), A::FocusNext},
    {P::InWindow, KeyInput(Qt::Key_Backtab), A::FocusPrevious},
    {P::InWindow, KeyInput(Qt::Key_Down), A::FocusNext},
    {P::InWindow, KeyInput(Qt::Key_Right), A::FocusNext},
    {P::InWindow, KeyInput(Qt::Key_Up), A::FocusPrevious},
    {P::InWindow, KeyInput(Qt::Key_Left), A::FocusPrevious},

    // The game controller (pad), as the genre has it: A what a click does,
    // B back, Start the menu, Y the history, the right trigger held skips,
    // Back/Select turns auto-forward on and off, the d-pad and the left
    // stick move the focus as the arrows do, the right stick scrolls the
    // history (pushed up, it opens it, as the wheel does up). At the shrine
    // X is the scene picture's left button: once the bell, twice the prayer.
    {P::AtTheStory, PadInput(B::A), A::Dismiss},
    {P::AtTheStory, PadInput(B::B), A::Nothing},
    {P::AtTheStory, PadInput(B::Start), A::OpenMenu},
    {P::AtTheStory, PadInput(B::Y), A::OpenHistory},
    {P::AtTheStory, PadInput(B::RightStickUp), A::OpenHistory},
    {P::AtTheStory, PadInput(B::RightTrigger), A::SkipWhileHeld},
    {P::AtTheStory, PadInput(B::Back), A::AutoOnOff},
    {P::AtTheStory, PadInput(B::Down), A::FocusNext},
    {P::AtTheStory, PadInput(B::Right), A::FocusNext},
    {P::AtTheStory, PadInput(B::LeftStickDown), A::FocusNext},
    {P::AtTheStory, PadInput(B::LeftStickRight), A::FocusNext},
    {P::AtTheStory, PadInput(B::Up), A::FocusPrevious},
    {P::AtTheStory, PadInput(B::Left), A::FocusPrevious},
    {P::AtTheStory, PadInput(B::LeftStickUp), A::FocusPrevious},
    {P::AtTheStory, PadInput(B::LeftStickLeft), A::FocusPrevious},
    {P::AtTheShrine, PadInput(B::X), A::RingBell},
    {P::AtTheShrine, PadTwiceInput(B::X), A::Pray},

    {P::InHistory, PadInput(B::B), A::Back},
    {P::InHistory, PadInput(B::Y), A::Back},
    {P::InHistory, PadInput(B::RightStickUp), A::ScrollUp},
    {P::InHistory, PadInput(B::RightStickDown), A::ScrollDown},
    {P::InHistory, PadInput(B::Up), A::ScrollUp},
    {P::InHistory, PadInput(B::Down), A::ScrollDown},
    {P::InHistory, PadInput(B::LeftStickUp), A::ScrollUp},
    {P::InHistory, PadInput(B::LeftStickDown), A::ScrollDown},
    {P::InHistory, PadInput(B::LeftShoulder), A::PageUp},
    {P::InHistory, PadInput(B::RightShoulder), A::PageDown},

    // In a menu: up and down its items, A (or right) takes one or opens its
    // submenu, B (or left) closes the submenu or the menu, Start the menu.
    {P::InMenu, PadInput(B::Down), A::FocusNext},
    {P::InMenu, PadInput(B::LeftStickDown), A::FocusNext},
    {P::InMenu, PadInput(B::Up), A::FocusPrevious},
    {P::InMenu, PadInput(B::LeftStickUp), A::FocusPrevious},
    {P::InMenu, PadInput(B::A), A::PressFocused},
    {P::InMenu, PadInput(B::Right), A::PressFocused},
    {P::InMenu, PadInput(B::LeftStickRight), A::PressFocused},
    {P::InMenu, PadInput(B::B), A::Back},
    {P::InMenu, PadInput(B::Left), A::Back},
    {P::InMenu, PadInput(B::LeftStickLeft), A::Back},
    {P::InMenu, PadInput(B::Start), A::Back},

    {P::InWindow, PadInput(B::A), A::PressFocused},
    {P::InWindow, PadInput(B::B), A::Back},
    {P::InWindow, PadInput(B::Down), A::FocusNext},
    {P::InWindow, PadInput(B::Right), A::FocusNext},
    {P::InWindow, PadInput(B::LeftStickDown), A::FocusNext},
    {P::InWindow, PadInput(B::LeftStickRight), A::FocusNext},
    {P::InWindow, PadInput(B::Up), A::FocusPrevious},
    {P::InWindow, PadInput(B::Left), A::FocusPrevious},
    {P::InWindow, PadInput(B::LeftStickUp), A::FocusPrevious},
    {P::InWindow, PadInput(B::LeftStickLeft), A::FocusPrevious},
    {P::InWindow, PadInput(B::RightStickUp), A::ScrollUp},  // the manual
    {P::InWindow, PadInput(B::RightStickDown), A::ScrollDown},
    {P::InWindow, PadInput(B::LeftShoulder), A::PageUp},
    {P::InWindow, PadInput(B::RightShoulder), A::PageDown},
};
}  // namespace

ReaderAction LookUpInput(ReaderPlace place, PlayerInput input) {
    for (const Row& row : kTable)
        if (row.place == place && row.input.device == input.device && row.input.code == input.code) return row.action;
    if (place == ReaderPlace::AtTheShrine) return LookUpInput(ReaderPlace::AtTheStory, input);
    const bool storyKey = place == ReaderPlace::AtTheStory && input.device == PlayerInput::Key;
    return storyKey ? ReaderAction::Dismiss : ReaderAction::Nothing;
}
