#include "record/replay.h"

#include <algorithm>
#include <map>

#include "platform/clock.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "record/transcript.h"
#include "record/wait_points.h"
#include "sound/vk_midi.h"
#include "window/vb_form.h"

namespace {
struct Replay {
    bool on = false;
    std::vector<DayRecord> records;
    size_t next = 0;
};
Replay replay;
bool dayUnderWay = false;
bool logToKeep = false;  // the new log takes the old one's place at the first live wait
int chapterNo = 0;

bool More() { return replay.next < replay.records.size(); }
const DayRecord& Next() { return replay.records[replay.next]; }

std::map<StoryInputKind, StoryHandler>& Handlers() {
    static std::map<StoryInputKind, StoryHandler> handlers;
    return handlers;
}
std::function<void()> goingLiveWork;

void Dispatch(const DayRecord& r) {
    const auto h = Handlers().find(r.input);
    if (h != Handlers().end()) h->second(r.arg);
}

void DispatchNext() {
    const DayRecord r = Next();
    ++replay.next;
    Dispatch(r);
}

// The log was made by a game that played this day otherwise (another build
// of the same version): the rest of it is dropped and the day goes on live.
void LoseTheThread(const QString& where) {
    Warn(QStringLiteral("the day's log no longer fits the day %1; the day goes on from there").arg(where));
    replay.next = replay.records.size();
}

void KeepTheDay() {
    if (!logToKeep) return;
    logToKeep = false;
    KeepDayLog();
}

void GoLive() {
    if (!replay.on) return;
    replay = Replay{};
    ReleaseSounds();
    if (goingLiveWork) goingLiveWork();
    ShowWindowsHeldBack();
    KeepTheDay();
    Record(QStringLiteral("continued"));
}

QDateTime WitnessClock(const QDateTime& reading) {
    QDateTime when = reading;
    if (replay.on && More()) {
        if (Next().kind == DayRecord::Clock)
            when = replay.records[replay.next++].when;
        else
            LoseTheThread(QStringLiteral("where the clock is read"));
    }
    DayRecord r;
    r.kind = DayRecord::Clock;
    r.when = when;
    WriteDayRecord(r);
    return when;
}

bool IsChapter(const DayRecord& r, const char* name) {
    return r.kind == DayRecord::Chapter && r.chapter == QLatin1String(name);
}

// A day left in the credits or on the end card goes on where the credits
// begin; a day left in the epilogue after them goes on where it was left.
void CutAtTheCredits(std::vector<DayRecord>& records) {
    const auto roll = std::find_if(records.begin(), records.end(), [](const DayRecord& r) { return IsChapter(r, "StaffRoll"); });
    if (roll == records.end()) return;
    const bool inEpilogue =
        std::any_of(roll, records.end(), [](const DayRecord& r) { return IsChapter(r, "FortuneEpilogue"); }) &&
        std::none_of(roll, records.end(), [](const DayRecord& r) { return IsChapter(r, "EndCard"); });
    if (!inEpilogue) records.erase(roll + 1, records.end());
}

void StartDay(const LoggedDay& head) {
    OpenDayLog(head);
    dayUnderWay = true;
    logToKeep = true;
    chapterNo = 0;
    SetClockWitness(WitnessClock);
}
}  // namespace

void SetStoryHandler(StoryInputKind kind, StoryHandler handler) { Handlers()[kind] = std::move(handler); }

void SetGoingLiveWork(std::function<void()> work) { goingLiveWork = std::move(work); }

void BeginDayLog(int role, const QString& boyName) {
    LoggedDay head;
    head.seed = RandomSeed();
    head.role = role;
    head.boyName = boyName;
    StartDay(head);
}

void ReplayDay(LoggedDay day) {
    Randomize(day.seed);
    CutAtTheCredits(day.records);
    replay = Replay{true, std::move(day.records), 0};
    HoldSounds();
    HoldWindowsBack();
    StartDay(day);
}

void DayChapter(const QString& name) {
    if (!dayUnderWay) return;
    if (replay.on) {
        // Inputs still to come belong to the chapter that ends here, in a
        // stretch whose wait points are not the same every time (the credits
        // being made ready): they came before it ended.
        while (More() && Next().kind == DayRecord::Input) DispatchNext();
        if (More() && Next().kind == DayRecord::Chapter && Next().chapter == name)
            ++replay.next;
        else if (More())
            LoseTheThread(QStringLiteral("where %1 begins").arg(name));
    }
    CountWaitPointsOfChapter(++chapterNo);
    DayRecord r;
    r.kind = DayRecord::Chapter;
    r.chapter = name;
    WriteDayRecord(r);
}

void DayOver() {
    RemoveDayLog();
    SetClockWitness({});
    dayUnderWay = false;
}

bool Replaying() { return replay.on; }

void ReachWaitPoint(WaitPointNo at) {
    if (!replay.on) {
        KeepTheDay();
        return;
    }
    while (replay.on && More() && Next().kind == DayRecord::Input && Next().at == at) DispatchNext();
}

bool NothingLeftToReplay() { return !More(); }

void EndReplayHere() {
    if (!replay.on) return;
    if (More()) LoseTheThread(QStringLiteral("at wait point %1.%2").arg(CurrentWaitPoint().chapter).arg(CurrentWaitPoint().count));
    GoLive();
}
