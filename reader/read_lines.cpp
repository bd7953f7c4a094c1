/*
 * Keeps the set of lines the player has read as 64-bit hashes of speaker and text, and stores them
 * in a player file. Load reads the file, and Parse checks its header, its length against the
 * count, and its checksum. A damaged file is set aside and the store is marked dirty, so the next
 * Save writes a sound one. MarkRead marks the store dirty only when a hash is new. Save writes
 * nothing unless the store is dirty, and then writes the hashes sorted, with a checksum.
 */
#include "reader/read_lines.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "platform/player_files.h"

const QString ReadLines::kFileName = QStringLiteral("read_lines.dat");

namespace {
// The file: this header, the number of lines (32 bits), the hashes in
// ascending order (64 bits each), then the first eight bytes of the SHA-1
// of everything before them. All numbers little-endian.
const QByteArray kMagic = QByteArrayLiteral("TSUGEMI READ LINES 1\n");

quint64 FirstEightBytes(const QByteArray& sha1) { return qFromLittleEndian<quint64>(sha1.constData()); }

quint64 Checksum(const QByteArray& bytes) {
    return FirstEightBytes(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
}

void AppendLe(QByteArray& out, quint64 v, int bytes) {
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, bytes);
}
}  // namespace

// The 0x1f byte between speaker and text keeps ("ab","c") and ("a","bc") from hashing alike.
quint64 ReadLines::HashOf(const QString& who, const QString& text) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(who.toUtf8());
    h.addData(QByteArrayView("\x1f", 1));
    h.addData(text.toUtf8());
    return FirstEightBytes(h.result());
}

std::optional<std::unordered_set<quint64>> ReadLines::Parse(const QByteArray& b, QString* why) {
    auto damaged = [why](const QString& reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    const qsizetype head = kMagic.size() + 4;
    // The smallest valid file holds the header, the count and the checksum, with no hashes.
    if (b.size() < head + 8 || !b.startsWith(kMagic)) return damaged(QStringLiteral("it is not a store of lines read"));
    const quint32 count = qFromLittleEndian<quint32>(b.constData() + kMagic.size());
    // With the 21-byte header, head is 25, so a count of 3 needs exactly 25 + 24 + 8 = 57 bytes.
    if (b.size() != head + qsizetype(count) * 8 + 8) return damaged(QStringLiteral("its length does not match its count"));
    // The checksum covers everything before the last eight bytes, as Save computes it.
    if (Checksum(b.left(b.size() - 8)) != qFromLittleEndian<quint64>(b.constData() + b.size() - 8))
        return damaged(QStringLiteral("its checksum does not match"));
    std::unordered_set<quint64> hashes;
    // Duplicate hashes in the file collapse into one entry.
    for (quint32 i = 0; i < count; ++i) hashes.insert(qFromLittleEndian<quint64>(b.constData() + head + 8 * qsizetype(i)));
    return hashes;
}

void ReadLines::Load() {
    hashes_.clear();
    dirty_ = false;
    const std::optional<QByteArray> file = ReadPlayerFile(kFileName);
    if (!file) return;
    QString why;
    if (auto hashes = Parse(*file, &why)) {
        hashes_ = std::move(*hashes);
        return;
    }
    SetAsidePlayerFile(kFileName, why);
    dirty_ = true;  // the next save writes a sound store in its place
}

bool ReadLines::MarkRead(const QString& who, const QString& text) {
    // Returns true when the line had already been read.
    const bool inserted = hashes_.insert(HashOf(who, text)).second;
    dirty_ = dirty_ || inserted;
    return !inserted;
}

bool ReadLines::Contains(const QString& who, const QString& text) const { return hashes_.count(HashOf(who, text)) > 0; }

bool ReadLines::Save() {
    // An unchanged store is not rewritten, and that counts as success.
    if (!dirty_) return true;
    std::vector<quint64> sorted(hashes_.begin(), hashes_.end());
    // Sorting writes the same bytes for the same set, whatever the hash set's order.
    std::sort(sorted.begin(), sorted.end());
    QByteArray out = kMagic;
    out.reserve(kMagic.size() + 4 + 8 * qsizetype(sorted.size()) + 8);
    AppendLe(out, sorted.size(), 4);
    for (quint64 h : sorted) AppendLe(out, h, 8);
    AppendLe(out, Checksum(out), 8);
    // On a failed write dirty_ stays true, so the next Save tries again.
    if (!WritePlayerFile(kFileName, out)) return false;
    dirty_ = false;
    return true;
}
