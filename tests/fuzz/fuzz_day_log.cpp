// The day's log, as the title (つづきから) and --continue read it: any bytes
// the disk gives back after a crash, a power cut or a hand edit. A log that
// reads as a day must read as the same day once it is written out again,
// for a continued day writes its log anew from what it read.
#include <cstdint>
#include <cstdlib>

#include "record/day_log.h"

namespace {
bool SameRecord(const DayRecord& a, const DayRecord& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case DayRecord::Chapter: return a.chapter == b.chapter;
        case DayRecord::Clock: return a.when == b.when;
        case DayRecord::Input: return a.at == b.at && a.input == b.input && a.arg == b.arg;
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString why;
    const std::optional<LoggedDay> day = ParseDayLog(bytes, &why);
    if (!day) {
        if (why.isEmpty()) std::abort();  // a log set aside says why
        return 0;
    }
    QByteArray again = DayLogHead(*day);
    for (const DayRecord& r : day->records) again += DayLogLine(r);
    const std::optional<LoggedDay> reread = ParseDayLog(again, nullptr);
    if (!reread || reread->seed != day->seed || reread->role != day->role || reread->boyName != day->boyName ||
        reread->records.size() != day->records.size())
        std::abort();
    for (size_t i = 0; i < day->records.size(); ++i)
        if (!SameRecord(day->records[i], reread->records[i])) std::abort();
    return 0;
}
