#pragma once
// The day's company as the name tag shows them, in the language now chosen
// (the boy is whoever the player named: `BoyName()`).
#include "platform/words.h"

TSUGEMI_WORDS(Names);

inline const Words kHiroko = Names::tr("宏子");
inline const Words kMiho = Names::tr("美穂");
inline const Words kMikio = Names::tr("ミキオ");
