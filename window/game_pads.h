#pragma once
// Game controllers (pads), through SDL's game-controller API: its built-in
// mapping database names the buttons alike on every pad (A the lower of the
// four face buttons, B the right one), and it notices pads plugged in and
// pulled out, several at once.
//
// SDL has no file descriptor to watch: its events are pumped from a timer of
// the Qt event loop, at frame rate while a pad is connected, and about once a
// second while none is, to notice a new one. A waiting line thus costs a pad
// sixty short looks a second and nothing else.
//
// Everything comes out as buttons pressed and released. The sticks and the
// triggers are buttons too: a stick pushed past half way in one of its four
// directions (the stronger one when pushed aslant), a trigger pulled past
// half way. Directions held down repeat, as a key held down does.
#include <QObject>
#include <QTimer>
#include <array>
#include <map>

enum class PadButton : int {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftStickClick, RightStickClick,
    Up, Down, Left, Right,  // the d-pad
    LeftTrigger, RightTrigger,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
    Count
};
constexpr int kPadButtonCount = int(PadButton::Count);

// One pad's button going down (repeat: held and repeating) or up.
struct PadEvent {
    int pad = 0;  // which pad, as long as it stays connected
    PadButton button = PadButton::A;
    bool down = true;
    bool repeat = false;
};

class GamePads : public QObject {
    Q_OBJECT
public:
    // The game's one set of pads; nothing is opened until Open().
    static GamePads& Instance();

    // Opens SDL's game-controller subsystem (SDL's signal handlers stay off)
    // and starts watching; false when SDL cannot. Pads present already are
    // announced at the first look.
    bool Open();
    // Closes every pad and the subsystem; no more events.
    void Close();
    bool IsOpen() const { return open_; }

    // The pads connected now.
    int Count() const { return int(pads_.size()); }
    bool AnyCanRumble() const;
    // Every pad that can rumble buzzes for ms milliseconds (strength 0 to 1);
    // a new buzz replaces one under way.
    void Rumble(int ms, double strength);
    void StopRumble();

    // Looks at SDL now: what a timer tick does. What it finds is handed on
    // from the event loop, soon after. For tests that move a virtual pad.
    void Poll();
    // How often SDL is looked at now, in milliseconds.
    int PollInterval() const { return timer_.interval(); }

signals:
    void Button(const PadEvent& e);
    void Connected(int pad);
    void Disconnected(int pad);

private:
    GamePads();
    struct Pad;
    void Added(int deviceIndex);
    void Removed(int pad);
    void Set(int pad, PadButton b, bool down);
    void Axis(int pad, int axis, int value);
    void Repeat();
    void Pace();
    void HandOn();

    QTimer timer_;
    bool open_ = false;
    bool handing_ = false;  // a hand-on is on its way
    std::map<int, Pad*> pads_;  // by SDL's instance id
};
