#pragma once
// Which lines the player has already read, on this day or any earlier one.
// A line is known by a hash of its speaker and text, so the store holds no
// story text and stays small (eight bytes a line). It lives in the player's
// data directory as "read_lines.dat" and is replaced whole, atomically, when
// it is saved; a damaged store is set aside with one line on stderr and the
// game starts a new one.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <unordered_set>

class ReadLines {
public:
    static const QString kFileName;

    // A stable hash of a line: the first eight bytes of the SHA-1 of the
    // UTF-8 speaker, a unit separator (U+001F) and the UTF-8 text.
    static quint64 HashOf(const QString& who, const QString& text);

    // Reads the player's store (an empty store when there is none).
    void Load();
    // The hashes a store's bytes hold; nothing, with the reason in why, when
    // they are not a whole store.
    static std::optional<std::unordered_set<quint64>> Parse(const QByteArray& bytes, QString* why);
    // Whether the line was read before; it counts as read from now on.
    bool MarkRead(const QString& who, const QString& text);
    bool Contains(const QString& who, const QString& text) const;
    // Writes the store if anything was read since it was last written.
    // False when it could not be written (the game says so and goes on).
    bool Save();
    bool Unsaved() const { return dirty_; }
    int Count() const { return int(hashes_.size()); }

private:
    std::unordered_set<quint64> hashes_;
    bool dirty_ = false;
};
