#pragma once
// The pictures that belong to the windows themselves (title picture, map,
// markers, bus frames, message backgrounds, badges, staff-roll backdrops).
// They lie in "design/" beside the program's assets (in the data directory
// of an installed game) and cannot be missing.
#include <QPixmap>
#include <QString>

// Loads design/<name>; a missing or broken file stops the game with a clear message.
QPixmap DesignPicture(const QString& name);
// Where the large painting of design/<name> lies: large/design/<name> beside
// the design directory (it may be missing: see large_pictures.h).
QString LargeDesignFile(const QString& name);
// Where the design pictures are: $TSUGEMI_DESIGN_DIR, else <program dir>/assets/design,
// else (an installed game) <data dir>/design.
QString DesignDirectory();
void SetDesignDirectory(const QString& dir);
