#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"

void SightseeingLoop() {
    currentMusic = QStringLiteral("philosophicalMatrix.mid");
    KeepMusicPlaying();
    GameState& g = gs();
    while (g.visitNo < 7) {
        ChooseDestination();
        g.playerRoute[g.visitNo] = g.currentPlace;
        AddTo(g.lovePoints, 10);
        Form1& f = form1();
        f.cmdMap->hide();
        f.Picture1->hide();
        f.setFocus();
        RideBus();
        ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) + (g.withMiho ? QStringLiteral("02") : QStringLiteral("01")));
        Narrate(g.placeNames[g.currentPlace] + QStringLiteral("。"));
        AddTo(g.visitNo, 1);
    }
}
