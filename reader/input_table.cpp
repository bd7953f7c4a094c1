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
};
}  // namespace

ReaderAction LookUpInput(ReaderPlace place, PlayerInput input) {
    for (const Row& row : kTable)
        if (row.place == place && row.input.device == input.device && row.input.code == input.code) return row.action;
    if (place == ReaderPlace::AtTheShrine) return LookUpInput(ReaderPlace::AtTheStory, input);
    const bool storyKey = place == ReaderPlace::AtTheStory && input.device == PlayerInput::Key;
    return storyKey ? ReaderAction::Dismiss : ReaderAction::Nothing;
}
