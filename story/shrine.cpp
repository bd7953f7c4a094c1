#include "story/shrine.h"

void Image1_Click() {}
void Image1_DblClick() {}
void ShrineGodEvent() {}
