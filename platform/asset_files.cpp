/*
 * Finds the game's files in three ways: by name in the current directory, trying an exact match
 * before a case-blind scan; by spotting any known game file in a directory; and by deriving the
 * data directory from the program's own location.
 */
#include "platform/asset_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

// TSUGEMI_DATA_FROM_PROGRAM, set by the build from the install layout, is the
// data directory as seen from the program's directory ("../share/games/tsugemi").

QString FindAssetFile(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    const QDir here(QDir::currentPath());
    const QString exact = here.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    // Sorted by name, so when several entries differ only in case, the first in that order wins.
    const QStringList entries = here.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return here.filePath(entry);
    return {};
}

bool HoldsGameFiles(const QDir& dir) {
    // Anchored at both ends and case-blind: "KA004.DAT" matches, "KA004.dat.bak" does not.
    static const QRegularExpression gameFile(
        QStringLiteral("^(k[a-z][0-9a-f][0-9]{2}\\.dat|letstsugemi\\.mid|so-dos\\.mid|philosophicalmatrix\\.mid"
                       "|matakitai\\.mid|yugure\\.mid|sorerashi\\.mid|tsugemi1\\.wav|tsugemihlp\\.html)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(entries.begin(), entries.end(),
                       [](const QString& entry) { return gameFile.match(entry).hasMatch(); });
}

QString InstalledDataDirectory() {
    const QString dir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                        QStringLiteral(TSUGEMI_DATA_FROM_PROGRAM));
    // Empty rather than a path that does not exist.
    return QFileInfo(dir).isDir() ? dir : QString();
}
