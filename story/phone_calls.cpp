#include "story/chapters.h"

void SeparationCall() {}
void MissedMihoScene() {}
