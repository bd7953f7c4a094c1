/*
 * Writes and reads the day's log. Each line is a payload, a tab and eight hex digits of its
 * CRC-32; CheckedLine builds these lines and Payload checks them. Writing goes through one static
 * PlayerAppendFile: OpenDayLog starts the temporary file with the head, WriteDayRecord appends
 * only while the file is open, KeepDayLog renames it to the kept name, and RemoveDayLog closes it
 * and removes both names. ParseDayLog checks every line's checksum first, then the head and the
 * day line, then each record. InterruptedDay sets aside a log that cannot be parsed.
 */
#include "record/day_log.h"

#include <algorithm>
#include <array>

#include "platform/player_files.h"
#include "platform/program_end.h"

#ifndef TSUGEMI_VERSION
// The version goes into the head and must match exactly when a log is parsed, so a log reads back
// only in a build with the same value.
#define TSUGEMI_VERSION "0"
#endif

const char* const kDayLogName = "day.log";

namespace {
const char* const kMagic = "tsugemi-day-log";
constexpr int kFormat = 1;
// Where a new day's log grows until the day is under way.
const char* const kNewDayLogName = "day.log.new";

// The position of each name is its StoryInputKind value both ways, in ParseRecord and in
// DayLogLine, so this order must follow the enum's seven members.
constexpr std::array<const char*, 7> kInputNames = {"click", "key", "choose", "map", "bell", "pray", "choice-key-down"};

quint32 Crc32(const QByteArray& bytes) {
    // The 256-entry table, one entry per byte value, is built once, on the first call.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes) c = table[(c ^ quint8(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The payload of a line whose checksum holds; nothing otherwise.
std::optional<QByteArray> Payload(const QByteArray& line) {
    const qsizetype tab = line.lastIndexOf('\t');
    // The difference must be exactly 9: the tab itself plus eight hex digits. The line feed was
    // already removed by the split.
    if (tab < 0 || line.size() - tab != 9) return std::nullopt;
    const QByteArray payload = line.left(tab);
    bool ok = false;
    const quint32 sum = line.mid(tab + 1).toUInt(&ok, 16);
    if (!ok || sum != Crc32(payload)) return std::nullopt;
    return payload;
}

std::optional<int> Number(const QByteArray& text, int low, int high) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high) return std::nullopt;
    return n;
}

std::optional<WaitPointNo> Point(const QByteArray& text) {
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 2) return std::nullopt;
    // "1.37" gives chapter 1 and wait point 37; the chapter must be from 1 to 1000 and the count
    // from 0 to 2^30.
    const auto chapter = Number(parts[0], 1, 1000);
    const auto count = Number(parts[1], 0, 1 << 30);
    if (!chapter || !count) return std::nullopt;
    return WaitPointNo{*chapter, *count};
}

std::optional<DayRecord> ParseRecord(const QByteArray& payload) {
    const QList<QByteArray> f = payload.split(' ');
    DayRecord r;
    // A chapter name containing a space splits into more than two fields and fails here.
    if (f[0] == "chapter" && f.size() == 2 && !f[1].isEmpty()) {
        r.kind = DayRecord::Chapter;
        r.chapter = QString::fromLatin1(f[1]);
        return r;
    }
    if (f[0] == "clock" && f.size() == 2) {
        r.kind = DayRecord::Clock;
        r.when = QDateTime::fromString(QString::fromLatin1(f[1]), Qt::ISODateWithMs);
        if (!r.when.isValid()) return std::nullopt;
        return r;
    }
    if (f[0] != "input" || f.size() < 3) return std::nullopt;
    const auto at = Point(f[1]);
    const auto kind = std::find(kInputNames.begin(), kInputNames.end(), f[2]);
    if (!at || kind == kInputNames.end()) return std::nullopt;
    r.kind = DayRecord::Input;
    r.at = *at;
    r.input = StoryInputKind(kind - kInputNames.begin());
    // Only KeyUp and Choose carry a fourth field: "input 1.37 key 13" gives KeyUp with arg 13. A
    // choice index must be 0 to 9 and a key code 0 to 0xFFFF.
    const bool hasArg = r.input == StoryInputKind::KeyUp || r.input == StoryInputKind::Choose;
    if (f.size() != (hasArg ? 4 : 3)) return std::nullopt;
    if (hasArg) {
        const auto arg = r.input == StoryInputKind::Choose ? Number(f[3], 0, 9) : Number(f[3], 0, 0xFFFF);
        if (!arg) return std::nullopt;
        r.arg = *arg;
    }
    return r;
}

PlayerAppendFile& Writer() {
    // Created on first use and shared by every function below that writes.
    static PlayerAppendFile file;
    return file;
}
}  // namespace

QByteArray CheckedLine(const QByteArray& payload) {
    // The checksum is padded to eight digits, for example abc becomes 00000abc, which is what
    // Payload's length test requires.
    return payload + '\t' + QByteArray::number(Crc32(payload), 16).rightJustified(8, '0') + '\n';
}

QByteArray DayLogHead(const LoggedDay& day) {
    // The boy's name is percent-encoded, so spaces or tabs in it cannot break the split on spaces
    // or the checksum tab.
    return CheckedLine(QByteArray(kMagic) + ' ' + QByteArray::number(kFormat) + ' ' + TSUGEMI_VERSION) +
           CheckedLine("day " + QByteArray::number(day.seed) + ' ' + QByteArray::number(day.role) + ' ' +
                   day.boyName.toUtf8().toPercentEncoding());
}

QByteArray DayLogLine(const DayRecord& r) {
    switch (r.kind) {
        case DayRecord::Chapter: return CheckedLine("chapter " + r.chapter.toLatin1());
        case DayRecord::Clock: return CheckedLine("clock " + r.when.toString(Qt::ISODateWithMs).toLatin1());
        case DayRecord::Input: break;
    }
    QByteArray line = "input " + QByteArray::number(r.at.chapter) + '.' + QByteArray::number(r.at.count) + ' ' +
                      kInputNames[size_t(r.input)];
    if (r.input == StoryInputKind::KeyUp || r.input == StoryInputKind::Choose) line += ' ' + QByteArray::number(r.arg);
    return CheckedLine(line);
}

std::optional<LoggedDay> ParseDayLog(const QByteArray& bytes, QString* why) {
    auto damaged = [why](const QString& reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (bytes.isEmpty()) return damaged(QStringLiteral("it is empty"));
    QList<QByteArray> lines = bytes.split('\n');
    // What follows the last line feed is a record cut off by a power cut (or nothing).
    lines.removeLast();
    std::vector<QByteArray> payloads;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto payload = Payload(lines[i]);
        if (payload) {
            payloads.push_back(*payload);
            continue;
        }
        // A last record that fails its check is torn as well; one further on is damage.
        const bool lastRecord = i == lines.size() - 1 && bytes.endsWith('\n');
        if (!lastRecord) return damaged(QStringLiteral("line %1 is damaged").arg(i + 1));
    }
    if (payloads.empty()) return damaged(QStringLiteral("it holds no whole record"));

    const QList<QByteArray> head = payloads[0].split(' ');
    if (head.size() != 3 || head[0] != kMagic) return damaged(QStringLiteral("it is not a day's log"));
    if (head[1] != QByteArray::number(kFormat) || head[2] != TSUGEMI_VERSION)
        return damaged(QStringLiteral("it was written by another version of the game (log format %1, game %2)")
                           .arg(QString::fromLatin1(head[1]), QString::fromLatin1(head[2])));

    LoggedDay day;
    // A missing day line leaves d empty, so seedOk stays false and the log counts as damaged.
    const QList<QByteArray> d = payloads.size() > 1 ? payloads[1].split(' ') : QList<QByteArray>{};
    bool seedOk = false;
    if (d.size() == 4 && d[0] == "day") day.seed = d[1].toULongLong(&seedOk);
    const auto role = d.size() == 4 ? Number(d[2], 1, 2) : std::nullopt;
    if (!seedOk || !role) return damaged(QStringLiteral("it does not say whose day it is"));
    day.role = *role;
    day.boyName = QString::fromUtf8(QByteArray::fromPercentEncoding(d[3]));

    for (size_t i = 2; i < payloads.size(); ++i) {
        const auto record = ParseRecord(payloads[i]);
        // i + 1 matches the file's line number, because every line kept before this one passed its
        // check.
        if (!record) return damaged(QStringLiteral("line %1 makes no sense").arg(i + 1));
        day.records.push_back(*record);
    }
    return day;
}

std::optional<LoggedDay> InterruptedDay() {
    const std::optional<QByteArray> bytes = ReadPlayerFile(QString::fromLatin1(kDayLogName));
    if (!bytes) return std::nullopt;
    QString why;
    std::optional<LoggedDay> day = ParseDayLog(*bytes, &why);
    // The file is set aside, with the reason given, before nothing is returned.
    if (!day) SetAsidePlayerFile(QString::fromLatin1(kDayLogName), why);
    return day;
}

void OpenDayLog(const LoggedDay& day) {
    // The head is written only when the file opens; otherwise Writer stays closed and
    // WriteDayRecord drops every record.
    if (Writer().Open(QString::fromLatin1(kNewDayLogName), true)) Writer().Append(DayLogHead(day));
}

void WriteDayRecord(const DayRecord& record) {
    if (Writer().IsOpen()) Writer().Append(DayLogLine(record));
}

void KeepDayLog() {
    // After the rename the path equals the kept one, so later calls do nothing.
    if (Writer().IsOpen() && Writer().Path() != PlayerFilePath(QString::fromLatin1(kDayLogName)))
        Writer().RenameTo(QString::fromLatin1(kDayLogName));
}

void RemoveDayLog() {
    // The file is closed before both names are removed, so no kept log and no half-started log
    // remains.
    Writer().Close();
    RemovePlayerFile(QString::fromLatin1(kDayLogName));
    RemovePlayerFile(QString::fromLatin1(kNewDayLogName));
}
