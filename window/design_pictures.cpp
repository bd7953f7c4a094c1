/*
 * Finds the directory of the windows' own pictures and loads pictures from it. A directory given
 * to SetDesignDirectory outranks the environment variable and the directories found on disk.
 */
#include "window/design_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/asset_files.h"
#include "platform/program_end.h"

namespace {
QString& Override() {
    static QString dir;
    return dir;
}
}  // namespace

QString DesignDirectory() {
    if (!Override().isEmpty()) return Override();
    const QByteArray env = qgetenv("TSUGEMI_DESIGN_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/design"));
    const QString installed = InstalledDataDirectory();
    // The installed data directory is used only when no assets/design directory lies beside the
    // program; with neither, the path beside the program is given back whether it exists or not.
    if (!installed.isEmpty() && !QFileInfo(besideProgram).isDir()) return QDir(installed).filePath(QStringLiteral("design"));
    return besideProgram;
}

void SetDesignDirectory(const QString& dir) { Override() = dir; }

QString LargeDesignFile(const QString& name) {
    // cleanPath folds the "..": with the design directory /g/assets/design and map.png this gives
    // /g/assets/large/design/map.png.
    return QDir::cleanPath(QDir(DesignDirectory()).filePath(QStringLiteral("../large/design/") + name));
}

QPixmap DesignPicture(const QString& name) {
    const QString path = QDir(DesignDirectory()).filePath(name);
    QImageReader reader(path);
    // The decoder is chosen by the file's bytes, not its suffix.
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    if (img.isNull())
        FatalError(QStringLiteral("the window picture \"%1\" could not be loaded from %2: %3")
                       .arg(name, DesignDirectory(), reader.errorString()));
    return QPixmap::fromImage(img);
}
