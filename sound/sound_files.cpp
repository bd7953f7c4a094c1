/*
 * Reads a whole sound file into memory, refusing empty paths, non-files and files above the size
 * limit.
 */
#include "sound/sound_files.h"

#include <QFile>
#include <QFileInfo>

QByteArray ReadSoundFile(const QString& path, qint64 maxBytes) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) return {};
    return file.read(maxBytes);
}
