#pragma once
// The album follows the day as it is played. What it needs reaches it through
// the records of what is shown: every scene picture, the kind of reunion, the
// god or his notice, the fortune and whom the player played when it was
// drawn, and the end card, which makes the day a finished one.
#include <QString>

// From now on, for the rest of the run.
void KeepAlbum();
// One record of what is shown, as the album takes it.
void NoteShown(const QString& kind, const QString& who, const QString& text);
