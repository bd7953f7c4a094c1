#pragma once
// The one rule that decides, for every raw input on the main screen, whether
// it belongs to the story or to the reader's tools (the menu, the history).
// What each input means is looked up in the input table (input_table.h);
// this rule adds what the table cannot say: while a tool is open everything
// is the tool's, and a key or button that opened or closed a tool keeps its
// release from the story.
//
// The story's inputs are what they always were: a left click on the message
// window, a key release (Form_KeyUp), a click on a button or on the scene
// picture. They go on to their handlers untouched.
//
// The reader's inputs never reach a story handler, so they never dismiss the
// waiting line nor use up swallowKeyUp:
//   - a right click anywhere on the window, and the keyboard's menu key: the menu;
//   - the wheel: turned up, the history;
//   - everything done while the menu or the history is open (keys go to them);
//   - the release of a key or button pressed while one of them was open (the
//     Esc or Enter that closed it, the click outside the menu that closed it);
//   - Ctrl: held, it skips lines already read; its release dismisses nothing;
//   - at the shrine, while the time-passes line waits: B rings the bell and P
//     prays, as a click and a double click on the scene picture do; neither
//     key's press or release ever dismisses a line.
//
// Tab and the arrows move the focus between the destinations, the map button
// and the map when they are offered (focus.h); only their press does: their
// release is the story's like any key's.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

#include "reader/input_table.h"

class QKeyEvent;

class InputRule : public QObject {
    Q_OBJECT
public:
    // Watches every input of the application from now on; `main` is the main screen.
    InputRule(QWidget* main, QObject* parent);
    ~InputRule() override;

    // A tool drawn inside the main window (the history): while it is visible
    // it takes the keys released and pressed on the window.
    void SetOverlayTool(QWidget* tool, std::function<void(QKeyEvent*)> onKey);
    // The menu or the history is open.
    bool ToolOpen() const;
    // A pad's trigger holds skipping (with Ctrl or without it).
    void HoldSkipByPad(bool held);

    // What the reader's inputs do.
    std::function<void(const QPoint& globalPos)> openMenu;
    std::function<void()> openHistory;
    std::function<void(bool held)> holdSkip;
    // The shrine's bell and prayer, as the scene picture's click and double click.
    std::function<void()> ringBell;
    std::function<void()> pray;
    // The player clicked or released a key for the story (skipping stops).
    std::function<void()> playerActed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Place { Elsewhere, MainWindow, InTool };
    Place PlaceOf(QObject* o) const;
    bool OnKey(QObject* o, QKeyEvent* e, Place place);
    bool OnMouse(QObject* o, QEvent* e, Place place);
    void SetHeld(bool held);  // by Ctrl
    void TellHeld();
    // Opens the tool an input of the reader's asks for (the menu at globalPos).
    void Open(ReaderAction tool, const QPoint& globalPos);

    QPointer<QWidget> main_;
    QPointer<QWidget> overlay_;
    std::function<void(QKeyEvent*)> overlayKey_;
    QSet<int> toolKeys_;                 // pressed while a tool was open: their releases are the tool's
    Qt::MouseButtons toolButtons_;       // the same for mouse buttons
    bool ctrlHeld_ = false;
    bool padHeld_ = false;
    bool skipHeld_ = false;  // by either
};
