#pragma once
// The last card: the makers' names fade in from black and out again.
void EndCard();
