#pragma once
// Lines that come back at visit after visit (the not-here scene, the calls
// that break off, the outings with Miho's group) have a few wordings each.
// The visit number picks one, so a day never hears the same words twice in a
// row, and no random number is spent on it.
#include <vector>

#include "platform/words.h"
#include "story/game_state.h"

inline Words ForThisVisit(const std::vector<Words>& wordings) { return wordings.at(gs().visitNo % wordings.size()); }
