#include "window/game_pads.h"

#include <QElapsedTimer>
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <vector>

namespace {
// A look at frame rate while a pad is connected; once a second while none is.
constexpr int kFramePollMs = 16;
constexpr int kIdlePollMs = 1000;
// A stick pushed past half way counts; it lets go again under a third.
constexpr int kPushedAt = 16384;
constexpr int kLetGoAt = 10923;
// Directions held down repeat after this long, then this often.
constexpr qint64 kRepeatDelayMs = 400;
constexpr qint64 kRepeatEveryMs = 110;

bool Repeats(PadButton b) {
    return (b >= PadButton::Up && b <= PadButton::Right) || b >= PadButton::LeftStickUp;
}

// The pad's buttons as SDL's mapping names them.
PadButton FromSdl(Uint8 b, bool* known) {
    *known = true;
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStickClick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStickClick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: *known = false; return PadButton::A;  // the guide button, paddles: no job in the game
    }
}

// What the pads did waits here, in order, to be handed on from the event
// loop rather than from the timer: a handler may wait itself (the prayer's
// lines) and the pads must go on being looked at meanwhile; the older
// events still go first.
struct Item {
    enum Kind { Button, Connected, Disconnected } kind;
    PadEvent e;
};
std::deque<Item>& Queue() {
    static std::deque<Item> queue;
    return queue;
}

QElapsedTimer& Clock() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock;
}
}  // namespace

struct GamePads::Pad {
    SDL_GameController* controller = nullptr;
    std::array<bool, kPadButtonCount> down{};
    std::array<qint64, kPadButtonCount> repeatAt{};
    int axes[SDL_CONTROLLER_AXIS_MAX] = {};
};

GamePads& GamePads::Instance() {
    static GamePads* pads = new GamePads;  // lives as long as the program
    return *pads;
}

GamePads::GamePads() {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GamePads::Poll);
}

bool GamePads::Open() {
    if (open_) return true;
    // SDL would take SIGINT and SIGTERM for quit events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    open_ = true;
    Pace();
    return true;
}

void GamePads::Close() {
    if (!open_) return;
    timer_.stop();
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad->controller);
        delete pad;
    }
    pads_.clear();
    Queue().clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

void GamePads::Pace() {
    if (!open_) return;
    const int ms = pads_.empty() ? kIdlePollMs : kFramePollMs;
    if (timer_.interval() != ms || !timer_.isActive()) timer_.start(ms);
}


void GamePads::Poll() {
    if (!open_) return;
    SDL_PumpEvents();
    std::vector<SDL_Event> events;
    SDL_Event batch[64];
    int n = 0;
    while ((n = SDL_PeepEvents(batch, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        events.insert(events.end(), batch, batch + n);

    // A pad pulled out lets go of everything it held just before it goes: no
    // player let go of those, so they go with it.
    std::set<SDL_JoystickID> leaving;
    for (const SDL_Event& e : events)
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) leaving.insert(e.cdevice.which);
    for (const SDL_Event& e : events) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED: Added(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: Removed(e.cdevice.which); break;
            case SDL_CONTROLLERAXISMOTION:
                if (!leaving.count(e.caxis.which)) Axis(e.caxis.which, e.caxis.axis, e.caxis.value);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                bool known = false;
                const PadButton b = FromSdl(e.cbutton.button, &known);
                if (known && !leaving.count(e.cbutton.which)) Set(e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            }
            default: break;
        }
    }
    Repeat();
    Pace();
    if (!Queue().empty() && !handing_) {
        handing_ = true;
        QMetaObject::invokeMethod(this, &GamePads::HandOn, Qt::QueuedConnection);
    }
}

void GamePads::HandOn() {
    handing_ = false;
    while (open_ && !Queue().empty()) {
        const Item item = Queue().front();
        Queue().pop_front();
        switch (item.kind) {
            case Item::Button: emit Button(item.e); break;
            case Item::Connected: emit Connected(item.e.pad); break;
            case Item::Disconnected: emit Disconnected(item.e.pad); break;
        }
    }
}

void GamePads::Added(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (pads_.count(id)) {  // announced twice: keep the one open
        SDL_GameControllerClose(c);
        return;
    }
    auto* pad = new Pad;
    pad->controller = c;
    pads_[id] = pad;
    Queue().push_back({Item::Connected, {id}});
}

void GamePads::Removed(int id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second->controller);
    delete it->second;
    pads_.erase(it);
    Queue().push_back({Item::Disconnected, {id}});
}

void GamePads::Set(int id, PadButton b, bool down) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    Pad& pad = *it->second;
    const int i = int(b);
    if (pad.down[i] == down) return;
    pad.down[i] = down;
    pad.repeatAt[i] = Clock().elapsed() + kRepeatDelayMs;
    Queue().push_back({Item::Button, {id, b, down, false}});
}

// Triggers past half way are buttons; a stick is one of its four directions
// at a time, the stronger axis deciding.
void GamePads::Axis(int id, int axis, int value) {
    auto it = pads_.find(id);
    if (it == pads_.end() || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    Pad& pad = *it->second;
    pad.axes[axis] = value;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const PadButton b = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? PadButton::LeftTrigger : PadButton::RightTrigger;
        const bool held = pad.down[int(b)];
        if (!held && value >= kPushedAt) Set(id, b, true);
        if (held && value < kLetGoAt) Set(id, b, false);
        return;
    }
    const bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    const int x = pad.axes[left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX];
    const int y = pad.axes[left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY];
    const PadButton first = left ? PadButton::LeftStickUp : PadButton::RightStickUp;  // up, down, left, right
    int held = -1;
    for (int d = 0; d < 4; ++d)
        if (pad.down[int(first) + d]) held = d;
    // Which way it points now: past half way to start, a third to go on.
    const int reach = held < 0 ? kPushedAt : kLetGoAt;
    const bool vertical = std::abs(y) >= std::abs(x);
    int now = -1;
    if (vertical && std::abs(y) >= reach) now = y < 0 ? 0 : 1;  // SDL's y grows downwards
    if (!vertical && std::abs(x) >= reach) now = x < 0 ? 2 : 3;
    // Held in one way, it stays so while it still points there at all.
    if (held >= 0 && now < 0) {
        const int along = held < 2 ? y : x;
        const bool sameWay = (held == 0 || held == 2) ? along <= -kLetGoAt : along >= kLetGoAt;
        if (sameWay) now = held;
    }
    if (now == held) return;
    if (held >= 0) Set(id, PadButton(int(first) + held), false);
    if (now >= 0) Set(id, PadButton(int(first) + now), true);
}

void GamePads::Repeat() {
    const qint64 now = Clock().elapsed();
    std::vector<PadEvent> due;
    for (auto& [id, pad] : pads_)
        for (int i = 0; i < kPadButtonCount; ++i)
            if (pad->down[i] && Repeats(PadButton(i)) && now >= pad->repeatAt[i]) {
                pad->repeatAt[i] = now + kRepeatEveryMs;
                due.push_back({id, PadButton(i), true, true});
            }
    for (const PadEvent& e : due) Queue().push_back({Item::Button, e});
}

bool GamePads::AnyCanRumble() const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [](const auto& p) { return SDL_GameControllerHasRumble(p.second->controller) == SDL_TRUE; });
}

void GamePads::Rumble(int ms, double strength) {
    const auto level = Uint16(std::clamp(strength, 0.0, 1.0) * 0xFFFF);
    for (auto& [id, pad] : pads_)
        if (SDL_GameControllerHasRumble(pad->controller)) SDL_GameControllerRumble(pad->controller, level, level, Uint32(ms));
}

void GamePads::StopRumble() {
    for (auto& [id, pad] : pads_)
        if (SDL_GameControllerHasRumble(pad->controller)) SDL_GameControllerRumble(pad->controller, 0, 0, 0);
}
