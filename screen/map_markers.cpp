// The markers on the map blink every 700 ms at the places where Miho's group
// was at each finished visit from visit 1 on (the pair's own place once they
// travel together).
#include <QStringList>

#include "screen/destinations.h"
#include "screen/form1.h"

namespace {
bool markersOn = false;
}

bool MarkersOn() { return markersOn; }

namespace {
// The places marked at each finished visit from visit 1 on, with repeats.
template <class Each>
void ForEachMarkedPlace(Each each) {
    const GameState& g = gs();
    for (int j = 1; j <= g.visitNo - 1; ++j) {
        const Integer place = g.mihoRoute[j] >= 0 ? g.mihoRoute[j] : g.playerRoute[j];
        if (place >= 0 && place < kPlaceCount) each(place);
    }
}
}  // namespace

void Timer2_Timer() {
    Form1& f = form1();
    markersOn = !markersOn;
    for (VbImage* m : f.miho) m->hide();
    if (!markersOn) return;
    ForEachMarkedPlace([&f](int place) { f.miho[place]->show(); });
}

QStringList MarkedPlaces() {
    QStringList places;
    ForEachMarkedPlace([&places](int place) {
        const QString name = PlaceCaption(place).Shown();
        if (!places.contains(name)) places << name;
    });
    return places;
}
