#include "sound/sound_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString FindSoundFile(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    const QDir here(QDir::currentPath());
    const QString exact = here.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    const QStringList entries =
        here.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return here.filePath(entry);
    }
    return {};
}

QByteArray ReadSoundFile(const QString& path, qint64 maxBytes) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) return {};
    return file.read(maxBytes);
}
