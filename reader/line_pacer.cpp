/*
 * Drives auto-forward and skip for the line that waits, using one single-shot precise timer.
 * LineWaiting records the line, and every setting change re-runs Arm. Arm chooses skip's fixed
 * delay, the auto delay, or no timer at all. Before stopping an auto timer, Arm saves the time it
 * had left, so a pause resumes it rather than restarting it. When the timer fires, Fire checks
 * that the game state still shows a line waiting, then calls the same dismiss handler a click
 * reaches.
 */
#include "reader/line_pacer.h"

#include <algorithm>

#include "story/game_state.h"

namespace {
struct Pace {
    int baseMs;
    int perCharMs;
};
// Slow, normal, fast: a short line stays about 3, 2 and 1 seconds.
constexpr Pace kPaces[] = {{2500, 110}, {1500, 75}, {800, 40}};

bool LineStillWaits() { return gs().waitingForClick != 0; }
}  // namespace

LinePacer::LinePacer(QObject* parent, std::function<void()> dismiss) : QObject(parent), dismiss_(std::move(dismiss)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LinePacer::Fire);
}

int LinePacer::AutoDelayMs(AutoSpeed speed, const QString& text) {
    // The speed's value is clamped to 1..3 and indexes from 0. At index 1, a line with 10
    // non-space characters stays up 1500 + 75 × 10 = 2250 ms.
    const Pace& p = kPaces[std::clamp(int(speed), 1, 3) - 1];
    int chars = 0;
    // toUcs4 counts code points, so a surrogate pair counts once; spaces never count.
    for (const uint c : text.toUcs4())
        if (!QChar::isSpace(c)) ++chars;
    return p.baseMs + p.perCharMs * chars;
}

void LinePacer::LineWaiting(const WaitingLine& line) {
    line_ = line;
    haveLine_ = true;
    autoLeftMs_ = -1;
    timer_.stop();
    Arm();
}

void LinePacer::ChoiceOffered() {
    StopSkipping();
    haveLine_ = false;
    timer_.stop();
}

void LinePacer::PlayerActed() { StopSkipping(); }

void LinePacer::SetAutoSpeed(AutoSpeed speed) {
    speed_ = speed;
    timer_.stop();
    autoLeftMs_ = -1;
    Arm();
}

void LinePacer::SetSkipping(bool on) {
    if (skipping_ == on) return;
    skipping_ = on;
    emit SkippingChanged(on);
    Arm();
}

void LinePacer::SetSkipHeld(bool held) {
    held_ = held;
    Arm();
}

void LinePacer::SetPaused(bool paused) {
    paused_ = paused;
    Arm();
}

void LinePacer::StopSkipping() {
    if (!skipping_) return;
    skipping_ = false;
    emit SkippingChanged(false);
}

// Sets the one timer for the line that waits, or none.
void LinePacer::Arm() {
    // Saves an auto timer's remaining time before stopping it, so SetPaused(false) picks up where
    // it left off. Skip timers save nothing.
    if (timer_.isActive() && timerIsAuto_) autoLeftMs_ = timer_.remainingTime();
    timer_.stop();
    if (paused_ || !haveLine_ || !LineStillWaits()) return;
    // The bell narration never gets a timer, and reaching it ends skipping.
    if (line_.bell) {
        StopSkipping();
        return;
    }
    if (skipping_ || held_) {
        if (line_.readBefore) {
            timerIsAuto_ = false;
            timer_.start(kSkipMs);
            return;
        }
        StopSkipping();  // the first line never read: the player reads it
    }
    if (speed_ == AutoSpeed::Off) return;
    timerIsAuto_ = true;
    // The saved remainder wins over a fresh delay. LineWaiting and SetAutoSpeed clear it to -1
    // first.
    timer_.start(autoLeftMs_ >= 0 ? autoLeftMs_ : AutoDelayMs(speed_, line_.text));
}

void LinePacer::Fire() {
    // A click may have dismissed the line already, and a pause may have come after the timer
    // started.
    if (paused_ || !LineStillWaits()) return;
    autoLeftMs_ = -1;
    haveLine_ = false;  // the next line brings its own timer
    dismiss_();
}
