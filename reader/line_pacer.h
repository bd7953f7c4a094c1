#pragma once
// Auto-forward and skip: lines that move on without a click.
//
// Each waiting line gets at most one single-shot timer; nothing polls. When it
// fires and the line still waits, the pacer dismisses it through the same
// handler a click on the message window reaches.
//   - Auto-forward leaves a line up for a base time plus a time per character.
//   - Skip passes lines already read, one every 50 ms (about 20 a second),
//     and ends at the first line never read before, at a destination choice,
//     at the shrine's time-passes narration while the bell answers, and at a
//     click. Holding Ctrl skips read lines for as long as it is held.
//   - Neither ever acts at that shrine narration: the player may ring the
//     bell and pray there. Neither makes a choice.
//   - Both wait while the menu or the history is open or the window is
//     minimised; auto-forward then goes on with the time it had left.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "reader/reader_settings.h"

struct WaitingLine {
    QString who;
    QString text;
    bool readBefore = false;  // read on this day or an earlier one
    bool bell = false;        // the shrine's narration while the picture rings the bell
};

class LinePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kSkipMs = 50;

    // dismiss: what a click on the message window does.
    LinePacer(QObject* parent, std::function<void()> dismiss);

    // How long auto-forward leaves a line up at a speed (not Off).
    static int AutoDelayMs(AutoSpeed speed, const QString& text);

    // A line has gone up and waits for the player.
    void LineWaiting(const WaitingLine& line);
    // The destination buttons are offered: skipping ends.
    void ChoiceOffered();
    // The player clicked or released a key for the story: skipping ends.
    void PlayerActed();

    void SetAutoSpeed(AutoSpeed speed);
    AutoSpeed Speed() const { return speed_; }
    void SetSkipping(bool on);
    bool Skipping() const { return skipping_; }
    void SetSkipHeld(bool held);
    void SetPaused(bool paused);

signals:
    void SkippingChanged(bool on);

private:
    void Arm();
    void Fire();
    void StopSkipping();

    std::function<void()> dismiss_;
    QTimer timer_;
    WaitingLine line_;
    bool haveLine_ = false;
    bool timerIsAuto_ = false;
    int autoLeftMs_ = -1;  // auto-forward's time left when it was paused
    AutoSpeed speed_ = AutoSpeed::Off;
    bool skipping_ = false;
    bool held_ = false;
    bool paused_ = false;
};
