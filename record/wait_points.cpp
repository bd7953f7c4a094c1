#include "record/wait_points.h"

#include <vector>

#include "record/replay.h"
#include "window/message_loop.h"

namespace {
// For each story handler under way: the event depth it was called at.
std::vector<int> inputDepths;
// The counted wait points under way, the innermost last.
std::vector<WaitPointNo> underWay;
WaitPointNo lastCounted;
}  // namespace

WaitPoint::WaitPoint() {
    // The story's own code runs outside any event handling; a story handler's
    // waits are made at the depth the handler was called at. Anything else
    // is a timer or a handler of no consequence to the day.
    counted_ = EventDepth() == 0 || (!inputDepths.empty() && inputDepths.back() == EventDepth());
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
    inputDepths.push_back(EventDepth());
    DayRecord input;
    input.kind = DayRecord::Input;
    input.at = CurrentWaitPoint();
    input.input = kind;
    input.arg = arg;
    WriteDayRecord(input);
}

StoryInput::~StoryInput() { inputDepths.pop_back(); }
