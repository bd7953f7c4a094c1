#include "screen/wait_points.h"

#include <QCoreApplication>
#include <vector>

#include "screen/replay.h"

namespace {
// How many RunEvents are under way, one inside the other.
int eventDepth = 0;
// For each story handler under way: the event depth it was called at.
std::vector<int> inputDepths;
// The counted wait points under way, the innermost last.
std::vector<WaitPointNo> underWay;
WaitPointNo lastCounted;
}  // namespace

void RunEvents(QEventLoop::ProcessEventsFlags flags) {
    ++eventDepth;
    QCoreApplication::processEvents(flags);
    --eventDepth;
}

WaitPoint::WaitPoint() {
    // The story's own code runs outside any event handling; a story handler's
    // waits are made at the depth the handler was called at. Anything else
    // is a timer or a handler of no consequence to the day.
    counted_ = eventDepth == 0 || (!inputDepths.empty() && inputDepths.back() == eventDepth);
    if (!counted_) return;
    ++lastCounted.count;
    underWay.push_back(lastCounted);
    pastTheLog_ = Replaying() && NothingLeftToReplay();
    ReachWaitPoint(lastCounted);
}

WaitPoint::~WaitPoint() {
    if (counted_) underWay.pop_back();
}

WaitPointNo CurrentWaitPoint() { return underWay.empty() ? lastCounted : underWay.back(); }

void CountWaitPointsOfChapter(int chapter) { lastCounted = {chapter, 0}; }

StoryInput::StoryInput(StoryInputKind kind, int arg) {
    inputDepths.push_back(eventDepth);
    DayRecord input;
    input.kind = DayRecord::Input;
    input.at = CurrentWaitPoint();
    input.input = kind;
    input.arg = arg;
    WriteDayRecord(input);
}

StoryInput::~StoryInput() { inputDepths.pop_back(); }
