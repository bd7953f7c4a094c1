#pragma once
// The shrine bell, the prayer, and the god who may answer it.

// Clicks on the scene picture: the bell rings while it is enabled; a double
// click also makes the prayer.
void Image1_Click();
void Image1_DblClick();
// At the next choice after a prayer: the god, or a notice that he is out.
void ShrineGodEvent();
