#pragma once
// Finding and reading the music and sound files that lie in the current directory.
#include <QByteArray>
#include <QString>

// The full path of fileName in the current directory as it is at this moment,
// matched without regard to letter case ("So-Dos.mid" finds "so-dos.mid").
// An exact match wins; empty when no regular file answers to the name.
QString FindSoundFile(const QString& fileName);

// The whole file, or empty when it cannot be read or is larger than maxBytes.
QByteArray ReadSoundFile(const QString& path, qint64 maxBytes);
