#pragma once
// Picture files, read whole: JPEG, BMP or PNG whatever the name says, and
// complete (a decoder fills a cut-off picture with grey and calls it read).
#include <QImage>
#include <QString>

// The picture in the file at path; a null image when it is missing or not a
// whole readable picture, with the reason in why ("was not found", ...).
QImage ReadPictureFile(const QString& path, QString* why);

// The large painting of a scene picture: "large/" beside the picture file
// that "<name>.dat" finds (letter case does not matter); empty when there is
// no such picture file.
QString LargePictureFile(const QString& name);
