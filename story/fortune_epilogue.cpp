#include "story/chapters.h"

void FortuneEpilogue() {}
