#pragma once
// The day's log: everything that decides a day, written down as it happens,
// so that a day left unfinished (a closed window, a crash, a power cut) can
// be played again to where it was left. A day is decided by its seed, its
// clock readings and the player's inputs, and the log holds exactly these,
// one record a line, in the order they happened:
//
//   tsugemi-day-log 1 1.0.0        the log's format and the game's version
//   day 4711 1 %E6%98%8E%E5%8D%9A  the seed, the role (playerGender), the boy's name
//   chapter Prologue               a chapter begins
//   clock 2026-04-05T10:20:30.000  the clock was read
//   input 1.37 key 13              a story handler ran, in wait point 37 of chapter 1
//
// Each line ends with a tab and the CRC-32 of what stands before it. A last
// line that is cut off or fails its check is what a power cut leaves behind:
// it is dropped. Anything wrong before it means the log is damaged.
//
// The file lives in the player's data directory. A new day's log is written
// under a temporary name and takes the place of the old one only when the new
// day is under way (KeepDayLog), so pressing Start loses nothing until the new
// day's first line is on screen.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Where an input happened: the chapter (1 is the Prologue) and the number of
// the wait point within it.
struct WaitPointNo {
    int chapter = 0;
    int count = 0;
    auto operator<=>(const WaitPointNo&) const = default;
};

// The handlers that move the story: a click on the message window, a key
// release, a destination button (its index), the map button, the shrine
// bell's single click, the double click that makes the prayer; and the key
// that made a destination choice found still down when the choice is over
// (its release belongs to the choice).
enum class StoryInputKind { Click, KeyUp, Choose, Map, Bell, Pray, ChoiceKeyDown };

struct DayRecord {
    enum Kind { Chapter, Clock, Input };
    Kind kind = Input;
    QString chapter;  // Chapter: its name
    QDateTime when;   // Clock: the reading
    WaitPointNo at;   // Input: where it happened
    StoryInputKind input = StoryInputKind::Click;
    int arg = 0;  // Input: the key code, or the button's index
};

struct LoggedDay {
    std::uint64_t seed = 0;
    int role = 1;
    QString boyName;
    std::vector<DayRecord> records;
};

// "day.log" in the player's data directory.
extern const char* const kDayLogName;

// The log's lines, each with its checksum and line feed.
QByteArray DayLogHead(const LoggedDay& day);  // the format line and the day line
QByteArray DayLogLine(const DayRecord& record);
QByteArray CheckedLine(const QByteArray& payload);

// Reads a whole log. A damaged one gives nothing, and *why says what is wrong.
std::optional<LoggedDay> ParseDayLog(const QByteArray& bytes, QString* why);

// The day left unfinished in the player's data directory; nothing when there
// is none. A log that cannot be read (damaged, empty, from another version of
// the game) is set aside with one line on stderr and reads as nothing.
std::optional<LoggedDay> InterruptedDay();

// Writing. Starts the log of a day (its head written) under the temporary name.
void OpenDayLog(const LoggedDay& day);
// Appends one record; it is in the system's hands when this returns.
void WriteDayRecord(const DayRecord& record);
// The day is under way: from now on its log is the one to continue.
void KeepDayLog();
// The day is over: its log goes.
void RemoveDayLog();
