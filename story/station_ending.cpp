#include "story/chapters.h"

void StationEnding() {}
