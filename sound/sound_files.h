#pragma once
// Reading the music and sound files (found with FindAssetFile).
#include <QByteArray>
#include <QString>

// The whole file, or empty when it cannot be read or is larger than maxBytes.
QByteArray ReadSoundFile(const QString& path, qint64 maxBytes);
