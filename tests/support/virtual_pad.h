#pragma once
// A game controller made by SDL itself (a virtual joystick of the game
// controller type), for tests: its buttons, sticks and triggers are set from
// the test, and it counts the buzzes asked of it. SDL's game controllers must
// be open (GamePads::Open) before one is attached.
#include "window/game_pads.h"

class VirtualPad {
public:
    explicit VirtualPad(bool canRumble = true);
    ~VirtualPad();  // pulled out
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Plugged in and pulled out again, with whatever it holds.
    void Attach();
    void Detach();
    bool Attached() const { return joystick_ != nullptr; }

    // A button held or let go: a stick direction pushes the stick all the way
    // (let go, it springs back to the middle), a trigger pulls it all the way.
    void Set(PadButton b, bool down);

    // Buzzes asked of it (a strength above zero) since it was made, and
    // whether it buzzes now (SDL stops a buzz when its time is up).
    int Buzzes() const;
    bool Buzzing() const { return motor_.on; }

    struct Motor {
        int buzzes = 0;
        bool on = false;
    };

private:
    bool canRumble_;
    Motor motor_;
    int instanceId_ = -1;
    struct _SDL_Joystick* joystick_ = nullptr;  // SDL_Joystick
};
