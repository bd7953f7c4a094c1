#pragma once
// Pictures read by bare name: "<name>.dat" in the current directory, JPEG or
// BMP whatever the extension says, found without regard to letter case.
#include <QByteArray>
#include <QImage>
#include <QString>

// A missing picture, one that cannot be read or one that is cut off stops the
// game with a clear message.
QImage LoadPictureFile(const QString& name);

// The large painting of such a picture (see large_pictures.h): "large/"
// beside the file that "<name>.dat" finds; empty when there is no such file.
QString LargePictureFile(const QString& name);

// The picture in the file at path, JPEG, BMP or PNG, and whole; a null image
// when it is missing or not a whole readable picture, with the reason in why
// ("was not found", ...).
QImage ReadPictureFile(const QString& path, QString* why);

// A picture file's bytes, decoded by what they are; a null image, with the
// reason in why, when they are no picture or one that is cut off.
QImage DecodePicture(const QByteArray& bytes, QString* why);
