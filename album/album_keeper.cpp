/*
 * Connects the records of what is shown to the album. KeepAlbum registers NoteShown with
 * WatchRecords once per run. Each record NoteShown recognises becomes one small change handed to
 * NoteInAlbum, and records it does not recognise are ignored.
 */
#include "album/album_keeper.h"

#include "album/album_pictures.h"
#include "album/album_record.h"
#include "record/transcript.h"
#include "story/game_state.h"

void KeepAlbum() {
    // The static flag keeps a second call from registering NoteShown again, which would note every
    // record twice.
    static bool keeping = false;
    if (!keeping) WatchRecords(NoteShown);
    keeping = true;
}

void NoteShown(const QString& kind, const QString&, const QString& text) {
    if (kind == QLatin1String("picture") || kind == QLatin1String("rollpicture")) {
        const QString name = AlbumPictureName(text);
        if (!name.isEmpty()) NoteInAlbum([&name](AlbumRecord& a) { a.pictures.insert(name); });
    } else if (kind == QLatin1String("reunion")) {
        // The text is compared with the word for each of the three kinds in turn, so a word that
        // matches none notes nothing.
        for (int k = kLuckyReunion; k <= kOrdinaryReunion; ++k)
            if (text == ReunionWord(k)) NoteInAlbum([k](AlbumRecord& a) { a.reunions[k] = true; });
    } else if (kind == QLatin1String("shrine") && (text == QLatin1String("god") || text == QLatin1String("closed"))) {
        const bool god = text == QLatin1String("god");
        NoteInAlbum([god](AlbumRecord& a) { (god ? a.godAppeared : a.shrineClosed) = true; });
    } else if (kind == QLatin1String("fortune")) {
        const int rank = text.toInt();
        // A gender of 1 gives role 0 and 2 gives role 1. Any other value, like a rank outside 1 to
        // 5, leaves the fortune unnoted.
        const int role = gs().playerGender - 1;  // 0 the boy, 1 宏子
        if (rank >= 1 && rank <= 5 && (role == 0 || role == 1))
            NoteInAlbum([rank, role](AlbumRecord& a) { a.fortunes[rank - 1][role] = true; });
    } else if (kind == QLatin1String("chapter") && text == QLatin1String("End")) {
        // The count changes on every call, so each end card rereads and rewrites the file.
        NoteInAlbum([](AlbumRecord& a) { ++a.daysFinished; });
    }
}
