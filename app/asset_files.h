#pragma once
// The game's files lie in the current directory (pictures, music, the bell,
// the manual). Their names match without regard to letter case: "kA004.dat"
// finds KA004.dat and "so-dos.mid" finds So-Dos.mid on any file system.
#include <QString>

// The full path of the regular file answering to fileName in the current
// directory as it is at this moment; an exact match wins; empty when none.
QString FindAssetFile(const QString& fileName);
