// Scene pictures are files "<name>.dat" in the current directory, JPEG or BMP
// whatever the extension says, found without regard to letter case.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include "app/asset_files.h"
#include "app/program_end.h"
#include "screen/scene.h"

namespace {
// Decoders fill a cut-off picture with grey and call it a success; a picture
// must end where its format says it ends.
bool LooksComplete(const QByteArray& bytes, const QByteArray& format) {
    if (format == "jpeg" || format == "jpg") {
        // The end-of-image marker, possibly followed by padding.
        int end = bytes.size();
        while (end > 0 && (bytes[end - 1] == '\0' || bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) --end;
        return end >= 4 && uchar(bytes[end - 2]) == 0xFF && uchar(bytes[end - 1]) == 0xD9;
    }
    if (format == "bmp" && bytes.size() >= 14) {
        const quint32 declared = quint32(uchar(bytes[2])) | quint32(uchar(bytes[3])) << 8 |
                                 quint32(uchar(bytes[4])) << 16 | quint32(uchar(bytes[5])) << 24;
        return declared == 0 || declared <= quint32(bytes.size());
    }
    return true;
}
}  // namespace

QImage LoadPictureFile(const QString& name) {
    const QString fileName = name + QStringLiteral(".dat");
    const QString where = QDir::currentPath();
    const QString path = FindAssetFile(fileName);
    if (path.isEmpty())
        FatalError(QStringLiteral("the picture file \"%1\" was not found in %2").arg(fileName, where));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FatalError(QStringLiteral("the picture file \"%1\" in %2 could not be read: %3")
                       .arg(fileName, where, file.errorString()));
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);  // the bytes already read, decoded by what they are
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull() || !LooksComplete(bytes, format))
        FatalError(QStringLiteral("the picture file \"%1\" in %2 is not a readable picture (%3)")
                       .arg(fileName, where,
                            image.isNull() ? reader.errorString() : QStringLiteral("the file is cut off")));
    return image;
}

QString Hex(int value) { return QString::number(value, 16).toUpper(); }
