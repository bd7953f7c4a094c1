// The markers on the map blink every 700 ms at the places where Miho's group
// was at each finished visit from visit 1 on (the pair's own place once they
// travel together).
#include "screen/destinations.h"
#include "screen/form1.h"

namespace {
bool markersOn = false;
}

bool MarkersOn() { return markersOn; }

void Timer2_Timer() {
    Form1& f = form1();
    const GameState& g = gs();
    markersOn = !markersOn;
    for (VbImage* m : f.miho) m->hide();
    if (!markersOn) return;
    for (int j = 1; j <= g.visitNo - 1; ++j) {
        const Integer place = g.mihoRoute[j] >= 0 ? g.mihoRoute[j] : g.playerRoute[j];
        if (place >= 0 && place < kPlaceCount) f.miho[place]->show();
    }
}
