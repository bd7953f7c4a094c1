/*
 * Resolves a file name against the current directory at call time. An exact path is tried first,
 * then a case-insensitive scan of the directory's entries.
 */
#include "app/asset_files.h"

#include <QDir>
#include <QFileInfo>

QString FindAssetFile(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    const QDir here(QDir::currentPath());
    const QString exact = here.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    // Hidden and system files are included. The entries come sorted by name, so the first
    // case-insensitive match in that order is the one returned.
    const QStringList entries = here.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return here.filePath(entry);
    return {};
}
