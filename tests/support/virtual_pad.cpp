/*
 * Backs VirtualPad with an SDL virtual joystick of the game-controller type: Attach registers a
 * device exposing every standard button and axis and opens it, Set maps a game button to an SDL
 * button or to a full axis deflection, and Detach closes and unregisters the device. A rumble
 * callback, registered only when the pad may rumble, updates the Motor counters through SDL's
 * userdata pointer. Set does nothing while detached, so presses between Detach and Attach have no
 * effect.
 */
#include "support/virtual_pad.h"

#include <SDL2/SDL.h>

namespace {
// Any nonzero strength on either motor counts one buzz, also when the motor was already on; a call
// with both at zero only turns it off. Returning 0 reports success to SDL.
int SDLCALL Rumble(void* motor, Uint16 low, Uint16 high) {
    auto* m = static_cast<VirtualPad::Motor*>(motor);
    m->on = low || high;
    m->buzzes += m->on;
    return 0;
}

// The SDL button or axis behind a button of the game's.
struct Source {
    int button = -1;
    int axis = -1;
    int value = 0;  // the axis when held
};
Source SourceOf(PadButton b) {
    switch (b) {
        case PadButton::A: return {SDL_CONTROLLER_BUTTON_A};
        case PadButton::B: return {SDL_CONTROLLER_BUTTON_B};
        case PadButton::X: return {SDL_CONTROLLER_BUTTON_X};
        case PadButton::Y: return {SDL_CONTROLLER_BUTTON_Y};
        case PadButton::Back: return {SDL_CONTROLLER_BUTTON_BACK};
        case PadButton::Start: return {SDL_CONTROLLER_BUTTON_START};
        case PadButton::LeftShoulder: return {SDL_CONTROLLER_BUTTON_LEFTSHOULDER};
        case PadButton::RightShoulder: return {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};
        case PadButton::LeftStickClick: return {SDL_CONTROLLER_BUTTON_LEFTSTICK};
        case PadButton::RightStickClick: return {SDL_CONTROLLER_BUTTON_RIGHTSTICK};
        case PadButton::Up: return {SDL_CONTROLLER_BUTTON_DPAD_UP};
        case PadButton::Down: return {SDL_CONTROLLER_BUTTON_DPAD_DOWN};
        case PadButton::Left: return {SDL_CONTROLLER_BUTTON_DPAD_LEFT};
        case PadButton::Right: return {SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
        // Triggers are pulled fully at the positive end; SDL's stick axes are negative for up and
        // left, hence -32768 there.
        case PadButton::LeftTrigger: return {-1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767};
        case PadButton::RightTrigger: return {-1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767};
        case PadButton::LeftStickUp: return {-1, SDL_CONTROLLER_AXIS_LEFTY, -32768};
        case PadButton::LeftStickDown: return {-1, SDL_CONTROLLER_AXIS_LEFTY, 32767};
        case PadButton::LeftStickLeft: return {-1, SDL_CONTROLLER_AXIS_LEFTX, -32768};
        case PadButton::LeftStickRight: return {-1, SDL_CONTROLLER_AXIS_LEFTX, 32767};
        case PadButton::RightStickUp: return {-1, SDL_CONTROLLER_AXIS_RIGHTY, -32768};
        case PadButton::RightStickDown: return {-1, SDL_CONTROLLER_AXIS_RIGHTY, 32767};
        case PadButton::RightStickLeft: return {-1, SDL_CONTROLLER_AXIS_RIGHTX, -32768};
        case PadButton::RightStickRight: return {-1, SDL_CONTROLLER_AXIS_RIGHTX, 32767};
        default: return {};
    }
}
}  // namespace

VirtualPad::VirtualPad(bool canRumble) : canRumble_(canRumble) { Attach(); }

VirtualPad::~VirtualPad() { Detach(); }

// Does nothing when already attached; on any SDL failure joystick_ stays null and the pad counts
// as detached.
void VirtualPad::Attach() {
    if (joystick_) return;
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // All bits below the button count set, so every button exists; the axis mask is built the same
    // way.
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = "Tsugemi test pad";
    if (canRumble_) {
        d.Rumble = Rumble;
        // SDL keeps this pointer to motor_, so the pad must not move while attached; copying is
        // deleted.
        d.userdata = &motor_;
    }
    const int index = SDL_JoystickAttachVirtualEx(&d);
    if (index < 0) return;
    joystick_ = SDL_JoystickOpen(index);
    instanceId_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
}

// The device index is looked up by instance id, because indexes shift as devices come and go while
// the instance id stays.
void VirtualPad::Detach() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instanceId_) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    instanceId_ = -1;
}

void VirtualPad::Set(PadButton b, bool down) {
    if (!joystick_) return;
    const Source s = SourceOf(b);
    if (s.button >= 0) SDL_JoystickSetVirtualButton(joystick_, s.button, down ? 1 : 0);
    // Letting go puts the axis back to 0, the middle of a stick and a released trigger.
    if (s.axis >= 0) SDL_JoystickSetVirtualAxis(joystick_, s.axis, down ? Sint16(s.value) : 0);
}

int VirtualPad::Buzzes() const { return motor_.buzzes; }
