/*
 * Reads, writes and updates the album file. ParseAlbum decodes the bytes as UTF-8 and checks the
 * header line, then passes each fact line to TakeFact, failing the whole parse on the first line
 * it rejects. ReadAlbum sets a damaged file aside and starts from an empty record. AlbumText
 * writes the facts back in a fixed order. NoteInAlbum applies each change first to this run's copy
 * in notes(), and touches the file only when that copy changes; ForgetAlbumNotes resets the copy.
 */
#include "album/album_record.h"

#include <QStringDecoder>
#include <QStringList>

#include "album/album_pictures.h"
#include "platform/player_files.h"

namespace {
const QString kFileName = QStringLiteral("album");
const QByteArray kHeader = "tsugemi-album 1";
const char* const kRoles[2] = {"boy", "hiroko"};
const char* const kReunions[3] = {"lucky", "unlucky", "ordinary"};
// Far more days than anyone plays; a larger number is a damaged file.
constexpr int kMostDays = 1000000;

// A case-sensitive linear search that returns -1 when the word is absent, so "Boy" is rejected
// just as an unknown word is.
int IndexOf(const char* const* words, int count, const QString& word) {
    for (int i = 0; i < count; ++i)
        if (word == QLatin1String(words[i])) return i;
    return -1;
}

// One fact of the file into the record; false when the line makes no sense.
bool TakeFact(const QStringList& f, AlbumRecord& a) {
    // ParseAlbum passes only non-empty trimmed lines split with SkipEmptyParts, so f always holds
    // at least one field here.
    const QString& key = f[0];
    if (key == QLatin1String("days") && f.size() == 2) {
        bool ok = false;
        const int n = f[1].toInt(&ok);
        // A non-number fails toInt, and anything outside 0 to kMostDays is damage: both "days -1"
        // and "days 1000001" reject the file.
        if (!ok || n < 0 || n > kMostDays) return false;
        a.daysFinished = n;
        return true;
    }
    if (key == QLatin1String("picture") && f.size() == 2) {
        // Names read from the file also pass through AlbumPictureName, so "ka001" loads as
        // "KA001", and a name outside the catalogue is damage.
        const QString name = AlbumPictureName(f[1]);
        if (name.isEmpty()) return false;
        a.pictures.insert(name);
        return true;
    }
    if (key == QLatin1String("fortune") && f.size() == 3) {
        const int rank = RankOfFortune(f[1]);
        const int role = IndexOf(kRoles, 2, f[2]);
        if (rank == 0 || role < 0) return false;
        // For example, "fortune 大吉 hiroko" gives rank 5 and role 1, which sets fortunes[4][1].
        a.fortunes[rank - 1][role] = true;
        return true;
    }
    if (key == QLatin1String("reunion") && f.size() == 2) {
        const int kind = IndexOf(kReunions, 3, f[1]);
        if (kind < 0) return false;
        a.reunions[kind] = true;
        return true;
    }
    if (key == QLatin1String("shrine") && f.size() == 2) {
        if (f[1] == QLatin1String("god"))
            a.godAppeared = true;
        else if (f[1] == QLatin1String("closed"))
            a.shrineClosed = true;
        else
            return false;
        return true;
    }
    return false;
}

// What this run knows to be in the file already, so a picture seen again
// costs nothing.
struct Notes {
    // The record as this run last read or wrote it. writable turns false after a failed write.
    AlbumRecord onDisk;
    bool writable = true;
};
Notes& notes() {
    static Notes n;
    return n;
}
}  // namespace

// kind indexes kReunions directly, and ReunionKind lists the kinds in that same order.
QString ReunionWord(int kind) { return QString::fromLatin1(kReunions[kind]); }

QByteArray AlbumText(const AlbumRecord& a) {
    // The "#" line is skipped on reading, so it does not count as a fact.
    QString out = QString::fromLatin1(kHeader) + QStringLiteral("\n# トワリコ: what has been seen, day after day. Written by the game.\n");
    out += QStringLiteral("days %1\n").arg(a.daysFinished);
    // Pictures are written in catalogue order rather than the QSet's order, so the same record
    // always gives the same text.
    for (const AlbumGroup& g : AlbumGroups())
        for (const AlbumPicture& p : g.pictures)
            if (a.pictures.contains(p.name)) out += QStringLiteral("picture ") + p.name + QLatin1Char('\n');
    for (int rank = 1; rank <= 5; ++rank)
        for (int role = 0; role < 2; ++role)
            if (a.fortunes[rank - 1][role])
                out += QStringLiteral("fortune %1 %2\n").arg(FortuneName(rank), QLatin1String(kRoles[role]));
    for (int kind = 0; kind < 3; ++kind)
        if (a.reunions[kind]) out += QStringLiteral("reunion ") + ReunionWord(kind) + QLatin1Char('\n');
    if (a.godAppeared) out += QStringLiteral("shrine god\n");
    if (a.shrineClosed) out += QStringLiteral("shrine closed\n");
    // Encoded as UTF-8 because fortune names and the comment line are not Latin-1. ParseAlbum
    // rejects anything else.
    return out.toUtf8();
}

std::optional<AlbumRecord> ParseAlbum(const QByteArray& text, QString* why) {
    auto damaged = [why](const QString& reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text);
    if (utf8.hasError()) return damaged(QStringLiteral("it is not UTF-8 text"));
    const QStringList lines = decoded.split(QLatin1Char('\n'));
    // split always returns at least one string, so first() exists. Empty text therefore fails the
    // header check instead of passing.
    if (lines.first().trimmed() != QLatin1String(kHeader))
        return damaged(QStringLiteral("its first line is not \"%1\"").arg(QLatin1String(kHeader)));
    AlbumRecord a;
    for (int i = 1; i < lines.size(); ++i) {
        // Trimming also strips the "\r" of CRLF line endings and any spaces around a fact.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (!TakeFact(line.split(QLatin1Char(' '), Qt::SkipEmptyParts), a))
            return damaged(QStringLiteral("line %1 makes no sense: \"%2\"").arg(i + 1).arg(line.left(60)));
    }
    return a;
}

AlbumRecord ReadAlbum() {
    const std::optional<QByteArray> bytes = ReadPlayerFile(kFileName);
    // With no file, the album simply starts empty and nothing is set aside.
    if (!bytes) return {};
    QString why;
    if (std::optional<AlbumRecord> album = ParseAlbum(*bytes, &why)) return *album;
    SetAsidePlayerFile(kFileName, why);
    return {};
}

void NoteInAlbum(const std::function<void(AlbumRecord&)>& add) {
    Notes& n = notes();
    // The change is tried on a copy first. If it alters nothing, the fact is already on disk and
    // the file is not touched. For example, the second showing of KA001 returns here.
    AlbumRecord known = n.onDisk;
    add(known);
    if (known == n.onDisk || !n.writable) return;
    // The file is reread so that facts written by another run meanwhile are merged rather than
    // overwritten. before shows whether this change is new on disk as well.
    AlbumRecord album = ReadAlbum();
    const AlbumRecord before = album;
    add(album);
    // The write says why it failed; trying again at every picture would only repeat it.
    if (album != before) n.writable = WritePlayerFile(kFileName, AlbumText(album));
    // The merged record becomes the known one even after a failed write. From then on writable
    // stops every call before the file is read.
    n.onDisk = album;
}

// Also sets writable back to true.
void ForgetAlbumNotes() { notes() = Notes{}; }
