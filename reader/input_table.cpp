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

    // The pad, as the genre has it: A what a click does, B back, Start the
    // menu, Y the history, the right trigger held skips, Back/Select turns
    // auto-forward on and off, the d-pad and the left stick move the focus,
    // the right stick scrolls the history (pushed up, it opens it, as the
    // wheel does). At a shrine X is the scene picture's left button.
    {P::AtTheStory, PadInput(B::A), A::Dismiss},
    {P::AtTheStory, PadInput(B::B), A::Nothing},
    {P::AtTheStory, PadInput(B::Start), A::OpenMenu},
    {P::AtTheStory, PadInput(B::Y), A::OpenHistory},
    {P::AtTheStory, PadInput(B::RightStickUp), A::OpenHistory},
    {P::AtTheStory, PadInput(B::RightTrigger), A::SkipWhileHeld},
    {P::AtTheStory, PadInput(B::Back), A::AutoOnOff},
    {P::AtTheStory, PadInput(B::X), A::RingBell},
    {P::AtTheStory, PadTwiceInput(B::X), A::Pray},
    {P::AtTheStory, PadInput(B::Up), A::FocusUp},
    {P::AtTheStory, PadInput(B::LeftStickUp), A::FocusUp},
    {P::AtTheStory, PadInput(B::Down), A::FocusDown},
    {P::AtTheStory, PadInput(B::LeftStickDown), A::FocusDown},
    {P::AtTheStory, PadInput(B::Left), A::FocusLeft},
    {P::AtTheStory, PadInput(B::LeftStickLeft), A::FocusLeft},
    {P::AtTheStory, PadInput(B::Right), A::FocusRight},
    {P::AtTheStory, PadInput(B::LeftStickRight), A::FocusRight},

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

    {P::InMenu, PadInput(B::A), A::PressFocused},
    {P::InMenu, PadInput(B::B), A::Back},
    {P::InMenu, PadInput(B::Start), A::Back},
    {P::InMenu, PadInput(B::Up), A::FocusUp},
    {P::InMenu, PadInput(B::LeftStickUp), A::FocusUp},
    {P::InMenu, PadInput(B::Down), A::FocusDown},
    {P::InMenu, PadInput(B::LeftStickDown), A::FocusDown},
    {P::InMenu, PadInput(B::Left), A::FocusLeft},
    {P::InMenu, PadInput(B::LeftStickLeft), A::FocusLeft},
    {P::InMenu, PadInput(B::Right), A::FocusRight},
    {P::InMenu, PadInput(B::LeftStickRight), A::FocusRight},

    {P::InWindow, PadInput(B::A), A::PressFocused},
    {P::InWindow, PadInput(B::B), A::Back},
    {P::InWindow, PadInput(B::RightStickUp), A::ScrollUp},  // the manual
    {P::InWindow, PadInput(B::RightStickDown), A::ScrollDown},
    {P::InWindow, PadInput(B::LeftShoulder), A::PageUp},
    {P::InWindow, PadInput(B::RightShoulder), A::PageDown},
    {P::InWindow, PadInput(B::Up), A::FocusUp},
    {P::InWindow, PadInput(B::LeftStickUp), A::FocusUp},
    {P::InWindow, PadInput(B::Down), A::FocusDown},
    {P::InWindow, PadInput(B::LeftStickDown), A::FocusDown},
    {P::InWindow, PadInput(B::Left), A::FocusLeft},
    {P::InWindow, PadInput(B::LeftStickLeft), A::FocusLeft},
    {P::InWindow, PadInput(B::Right), A::FocusRight},
    {P::InWindow, PadInput(B::LeftStickRight), A::FocusRight},
};

}  // namespace

ReaderAction LookUpInput(ReaderPlace place, PlayerInput input) {
    for (const Row& row : kTable)
        if (row.place == place && row.input.device == input.device && row.input.code == input.code) return row.action;
    const bool storyKey = place == ReaderPlace::AtTheStory && input.device == PlayerInput::Key;
    return storyKey ? ReaderAction::Dismiss : ReaderAction::Nothing;
}
