#pragma once
// Lines that come back at visit after visit (the not-here scene, the calls
// that break off, the outings with Miho's group) have a few wordings each.
// The visit number picks one, so a day never hears the same words twice in a
// row, and no random number is spent on it.
#include <QString>
#include <QStringList>

#include "story/game_state.h"

inline QString ForThisVisit(const QStringList& wordings) {
    return wordings.at(gs().visitNo % wordings.size());
}
