// The ten destination buttons and the map button.
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_loop.h"
#include "screen/transcript.h"

void ChooseDestination() {
    Form1& f = form1();
    GameState& g = gs();
    g.swallowKeyUp = kTrue;
    for (int i = 0; i < kPlaceCount; ++i) {
        f.Command1[i]->show();
        f.Command1[i]->setEnabled(g.currentPlace != i);
    }
    f.cmdMap->show();
    g.currentPlace = -1;
    Record(QStringLiteral("choose"));
    WaitUntil([&g] { return g.currentPlace >= 0; });
    Record(QStringLiteral("chosen"), QString(), QString::number(g.currentPlace));
    // Chosen with Enter, which presses a button on its way down: its release
    // is still to come and belongs to the choice, even when another key (the
    // one that opened the map, say) has used up the absorption already.
    if (f.AbsorbableKeyHeld()) g.swallowKeyUp = kTrue;

    if (g.visitNo == 0) {
        PlanTheDay(g.currentPlace);
        WritePlanFile();
    }
    // Only the chosen button stays, greyed out, through the visit.
    for (int j = 0; j < kPlaceCount; ++j) {
        if (j == g.currentPlace)
            f.Command1[j]->setEnabled(false);
        else
            f.Command1[j]->hide();
    }
}

void Command1_Click(Integer index) { gs().currentPlace = index; }

void cmdMap_Click() {
    Form1& f = form1();
    f.Picture1->setVisible(!f.Picture1->isVisible());
}
