#include "window/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/asset_files.h"
#include "platform/program_end.h"

namespace {
bool IsMarker(const QByteArray& b, qsizetype i) { return i + 1 < b.size() && uchar(b[i]) == 0xFF; }
uchar MarkerCode(const QByteArray& b, qsizetype i) { return uchar(b[i + 1]); }

// Walks a JPEG from segment to segment, over the coded data after each scan,
// to its end-of-image marker. Whatever follows that marker (padding, a
// camera's trailer) is not the picture's business; a file that stops before
// it is cut off.
bool JpegReachesItsEnd(const QByteArray& b) {
    qsizetype i = 2;  // after the start-of-image marker (a count of bytes: a file may pass 2 GB)
    while (IsMarker(b, i)) {
        const uchar code = MarkerCode(b, i);
        if (code == 0xD9) return true;  // end of image
        if (code == 0xFF) {             // fill byte before a marker
            ++i;
            continue;
        }
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        if (i + 3 >= b.size()) return false;
        i += 2 + (int(uchar(b[i + 2])) << 8 | uchar(b[i + 3]));
        if (code != 0xDA) continue;
        // Coded data runs to the next marker; FF 00 is a data byte, FF D0 to
        // FF D7 restart the coding and belong to the data too.
        while (i + 1 < b.size()) {
            const uchar next = MarkerCode(b, i);
            if (uchar(b[i]) == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF) break;
            ++i;
        }
    }
    return false;
}

// Decoders fill a cut-off picture with grey and call it a success; a picture
// must end where its format says it ends.
bool LooksComplete(const QByteArray& bytes, const QByteArray& format) {
    if (format == "jpeg" || format == "jpg") return JpegReachesItsEnd(bytes);
    if (format == "bmp" && bytes.size() >= 14) {
        const quint32 declared = quint32(uchar(bytes[2])) | quint32(uchar(bytes[3])) << 8 |
                                 quint32(uchar(bytes[4])) << 16 | quint32(uchar(bytes[5])) << 24;
        return declared == 0 || declared <= quint32(bytes.size());
    }
    return true;
}
}  // namespace

QImage DecodePicture(const QByteArray& bytes, QString* why) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);  // the bytes already read, decoded by what they are
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull()) {
        if (why) *why = reader.errorString();
        return {};
    }
    if (!LooksComplete(bytes, format)) {
        if (why) *why = QStringLiteral("the file is cut off");
        return {};
    }
    return image;
}

QImage ReadPictureFile(const QString& path, QString* why) {
    QFile file(path);
    if (!file.exists()) {
        *why = QStringLiteral("was not found");
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("could not be read: %1").arg(file.errorString());
        return {};
    }
    QString reason;
    QImage image = DecodePicture(file.readAll(), &reason);
    if (image.isNull()) *why = QStringLiteral("is not a readable picture (%1)").arg(reason);
    return image;
}

QImage LoadPictureFile(const QString& name) {
    const QString fileName = name + QStringLiteral(".dat");
    const QString where = QDir::currentPath();
    const QString path = FindAssetFile(fileName);
    if (path.isEmpty())
        FatalError(QStringLiteral("the picture file \"%1\" was not found in %2").arg(fileName, where));
    QString why;
    const QImage image = ReadPictureFile(path, &why);
    if (image.isNull()) FatalError(QStringLiteral("the picture file \"%1\" in %2 %3").arg(fileName, where, why));
    return image;
}

QString LargePictureFile(const QString& name) {
    const QFileInfo found(FindAssetFile(name + QStringLiteral(".dat")));
    if (found.fileName().isEmpty()) return {};
    return found.dir().filePath(QStringLiteral("large/") + found.fileName());
}
