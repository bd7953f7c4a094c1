#pragma once
// Where a pad's buttons go. The input table says what each one means where
// the player is: at the story on the main screen, in the history, in a menu,
// or in another window of the game (the title, the setup, the album, the
// manual); this rule finds the place and does what the table names.
//
// The story's rules hold for the pad as for the mouse and the keys:
//   - a press never moves the story on; the release of A does, once, as a
//     click on the message window does;
//   - the A that pressed a button (Start, OK, a destination) never dismisses
//     the line after it: a button's release acts only where its press did,
//     and only when the press did nothing there;
//   - a pad pulled out lets go of nothing: what it held is forgotten, and a
//     pad plugged in with a button down acts only from that button's next press.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QWidget>
#include <functional>

#include "reader/input_table.h"
#include "window/game_pads.h"

// Opens the pads and hands their buttons on from now on (at the game's start).
// False when SDL's game controllers cannot be had: the game plays without.
bool ListenToPads();

// What A does on a control that otherwise wants the keyboard (the name box):
// the pad's own way of filling it in. Forgotten with the control.
void SetPadPress(QWidget* control, std::function<void()> press);
bool HasPadPress(QWidget* control);
// What B does in a window, or in an overlay inside one, that B puts away
// (the album, its print at full size, the manual).
void SetPadBack(QWidget* windowOrOverlay, std::function<void()> back);

class PadRule : public QObject {
    Q_OBJECT
public:
    static PadRule& Instance();
    // One button of one pad, as GamePads reports it.
    void Handle(const PadEvent& e);
    // Where the player is now, for the pad.
    ReaderPlace PlaceNow() const;
    // A pad has gone: what it held is forgotten, with no release.
    void Forget(int pad);

private:
    PadRule();
    struct Press {
        ReaderPlace place;
        bool acted = false;  // it pressed a button, opened a tool, ...: its release is not the story's
    };
    void Pressed(const PadEvent& e, bool repeat);
    void Released(const PadEvent& e);
    // What an input of the pad does at the story; true when it pressed a button.
    bool AtTheStory(ReaderAction action);
    static bool AtStory(ReaderPlace p) { return p == ReaderPlace::AtTheStory || p == ReaderPlace::AtTheShrine; }
    void InMenu(ReaderAction action);
    void InWindow(ReaderAction action, PadButton button);
    void HoldSkip(int pad, bool held);

    QHash<quint64, Press> pressed_;  // by pad and button
    QSet<int> skipHolders_;           // pads whose trigger holds skipping
    qint64 lastPressMs_ = -1;         // of the last first press, for the double press
    quint64 lastPressKey_ = 0;
};
