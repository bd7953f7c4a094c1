#pragma once
// The game's files lie in the current directory (pictures, music, the bell,
// the manual). Their names match without regard to letter case: "kA004.dat"
// finds KA004.dat and "so-dos.mid" finds So-Dos.mid on any file system.
//
// An installed game keeps them in its data directory (share/games/tsugemi
// beside the games directory that holds the program); start-up changes to it
// when the current directory holds none of them.
#include <QDir>
#include <QString>

// The full path of the regular file answering to fileName in the current
// directory as it is at this moment; an exact match wins; empty when none.
QString FindAssetFile(const QString& fileName);

// True when dir holds at least one of the game's files: a scene picture
// ("KA001.dat" and its kin), a piece of music, the bell or the manual.
bool HoldsGameFiles(const QDir& dir);

// The installed game's data directory, found from the program's own place
// the way the install laid them out; empty when this program was not
// installed that way (the build tree, a copied folder).
QString InstalledDataDirectory();
