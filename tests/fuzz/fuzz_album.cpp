// The album file, as the title window and every new picture read it. An
// album that reads must read the same once written out again: the game adds
// to it by reading it, adding and writing it whole.
#include <cstdint>
#include <cstdlib>

#include "album/album_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString why;
    const std::optional<AlbumRecord> album = ParseAlbum(bytes, &why);
    if (!album) {
        if (why.isEmpty()) std::abort();
        return 0;
    }
    const std::optional<AlbumRecord> reread = ParseAlbum(AlbumText(*album), nullptr);
    if (!reread || *reread != *album) std::abort();
    return 0;
}
