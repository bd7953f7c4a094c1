#pragma once
// The player's own files (the settings aside, which QSettings keeps): the
// day's log, the lines already read, the album, and the day's plan when the
// program's directory cannot take it. They live in the player's data
// directory, $XDG_DATA_HOME/Velkora/Tsugemi (by default
// ~/.local/share/Velkora/Tsugemi), named after the settings' application and
// section. This is the one place that knows where they are and how they are
// written; features name a file and hand over its bytes.
//
// Whole files are replaced atomically: the new contents are written to a
// temporary file beside the old one, flushed to the disk and renamed over it,
// so a crash or a power cut leaves either the old file or the new one, never
// a mixture. A file that turns out to be damaged is set aside under another
// name with one line on stderr, and the feature starts afresh.
#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// The directory itself (not created by asking). $XDG_DATA_HOME is read anew
// each time, so a test can point it elsewhere.
QString PlayerDataDirectory();
// The full path of one of the player's files.
QString PlayerFilePath(const QString& name);

// Replaces the file with bytes, atomically, creating the directory if need
// be. When it cannot (a full disk, a read-only home), says so in one line on
// stderr naming the file and the reason, and returns false; the game goes on.
bool WritePlayerFile(const QString& name, const QByteArray& bytes);

// The same for a file anywhere (the day's plan beside the program); its
// directory must be there already.
//
// A write that fails (a full disk, an error of the disk, a file larger than
// the system allows) leaves the last whole copy of the file as it was, and
// is said once per file: the game writes some files again at every choice
// and every new picture, and a full disk stays full for a while. The system
// would end a program that writes past a limit on the size of files (ulimit
// -f); the game's writes fail instead, like any other.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The whole contents; nothing when the file does not exist. A file that
// exists but cannot be read is set aside (see below) and reads as nothing.
std::optional<QByteArray> ReadPlayerFile(const QString& name);

// Moves a damaged file out of the way as "<name>.damaged" (or
// "<name>.damaged-2", ... so an earlier one is kept), with one line on
// stderr naming both files and why. Returns the new path, empty if the file
// could not be moved (it is then removed, so it cannot bother the next start).
QString SetAsidePlayerFile(const QString& name, const QString& why);

// Removes the file; true when it is gone afterwards (also when it never was).
bool RemovePlayerFile(const QString& name);

// A file that grows by whole records, for the day's log. Each Append hands
// its bytes to the system before it returns, so a killed program leaves every
// record it appended; a power cut may tear the last one, which the reader
// must drop. Opening creates the directory and the file if need be.
class PlayerAppendFile {
public:
    PlayerAppendFile() = default;
    ~PlayerAppendFile();
    PlayerAppendFile(const PlayerAppendFile&) = delete;
    PlayerAppendFile& operator=(const PlayerAppendFile&) = delete;

    // Truncate: start the file empty; otherwise append to what is there.
    // False (with one line on stderr) when it cannot be opened.
    bool Open(const QString& name, bool truncate);
    bool IsOpen() const { return fd_ >= 0; }
    // Writes the record whole (retrying short writes). On the first failure
    // (a full disk, ...) says so on stderr, cuts off what part of the record
    // got written, so the file ends with its last whole record, and closes
    // the file; later appends do nothing.
    bool Append(const QByteArray& record);
    // Also asks the disk to keep what was written (fdatasync).
    bool Sync();
    // Gives the file another name in the same directory, replacing a file of
    // that name in one step; appending goes on. What was written reaches the
    // disk first, so a power cut leaves the old file or the whole new one.
    // False (with one line on stderr) when it cannot.
    bool RenameTo(const QString& name);
    void Close();
    QString Path() const { return path_; }

private:
    int fd_ = -1;
    off_t whole_ = 0;  // the length of the records written whole
    QString path_;
};
