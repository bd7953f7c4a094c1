/*
 * Finds the directory of the window pictures and loads pictures from it. A directory set by
 * SetDesignDirectory wins, then the TSUGEMI_DESIGN_DIR environment variable, then assets/design
 * beside the executable.
 */
#include "screen/design_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include "app/program_end.h"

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
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/design"));
}

void SetDesignDirectory(const QString& dir) { Override() = dir; }

QPixmap DesignPicture(const QString& name) {
    const QString path = QDir(DesignDirectory()).filePath(name);
    QImageReader reader(path);
    // The format is taken from the file's bytes, not its extension. A picture that cannot be read
    // goes to FatalError with its name, the directory and the reader's reason.
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    if (img.isNull())
        FatalError(QStringLiteral("the window picture \"%1\" could not be loaded from %2: %3")
                       .arg(name, DesignDirectory(), reader.errorString()));
    return QPixmap::fromImage(img);
}
