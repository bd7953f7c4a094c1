#pragma once
// What the player has seen, day after day: kept in the player's data
// directory as the small text file "album", for example
//
//   tsugemi-album 1
//   days 2
//   picture KA001
//   picture kA004
//   fortune 大吉 hiroko
//   reunion lucky
//   shrine god
//
// The first line names the format and its version. Then one fact a line, in
// any order: "days N" (days played to the end card), "picture NAME" (a scene
// picture shown), "fortune NAME boy|hiroko" (a fortune drawn playing the boy
// or 宏子), "reunion lucky|unlucky|ordinary", "shrine god|closed". Blank lines
// and lines starting with "#" are ignored. Anything else makes the file
// damaged: it is set aside and a new album begins.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct AlbumRecord {
    int daysFinished = 0;
    QSet<QString> pictures;                      // by the album's spelling of their names
    std::array<std::array<bool, 2>, 5> fortunes{};  // [rank - 1][role]: role 0 the boy, 1 宏子
    std::array<bool, 3> reunions{};              // lucky, unlucky, ordinary
    bool godAppeared = false;
    bool shrineClosed = false;

    bool operator==(const AlbumRecord&) const = default;
};

enum ReunionKind { kLuckyReunion, kUnluckyReunion, kOrdinaryReunion };
// "lucky", "unlucky", "ordinary"; the words the story reports a reunion by.
QString ReunionWord(int kind);

// The file's text, facts in a fixed order so the file reads the same every time.
QByteArray AlbumText(const AlbumRecord& album);
// The record a file's text holds; nothing, with the reason in why, when the text is damaged.
std::optional<AlbumRecord> ParseAlbum(const QByteArray& text, QString* why);

// The album as it is on disk now: empty when there is none yet, or when the
// file was damaged (it is then set aside with one line on stderr).
AlbumRecord ReadAlbum();

// Adds something seen to the album on disk. Cheap when it is known to be
// there already; otherwise the file is read afresh, the fact added, and the
// file replaced atomically, so what another run of the game wrote meanwhile
// is kept. When the album cannot be written, one line on stderr says so and
// the album is left alone for the rest of the run.
void NoteInAlbum(const std::function<void(AlbumRecord&)>& add);
// Forgets what this run believes is on disk (tests start each case afresh).
void ForgetAlbumNotes();
