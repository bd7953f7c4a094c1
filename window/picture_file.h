#pragma once
// Pictures read by bare name: "<name>.dat" in the current directory, JPEG or
// BMP whatever the extension says, found without regard to letter case.
#include <QImage>
#include <QString>

// A missing picture, one that cannot be read or one that is cut off stops the
// game with a clear message.
QImage LoadPictureFile(const QString& name);
