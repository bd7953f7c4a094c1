#include "story/chapters.h"

void ReunionScene() {}
