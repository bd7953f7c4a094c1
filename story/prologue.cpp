#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"

void Prologue() {
    currentMusic = QStringLiteral("So-Dos.mid");
    KeepMusicPlaying();
    GameState& g = gs();
    g.swallowKeyUp = kTrue;
    g.prayState = 0;
    g.visitNo = 0;
    g.currentPlace = -1;
    g.withMiho = kFalse;
    Form1& f = form1();
    f.Show();
    f.Label5->SetCaption(QString());
    for (int i = 0; i < kPlaceCount; ++i) {
        f.Command1[i]->hide();
        g.placeNames[i] = f.Command1[i]->text();
        f.miho[i]->SetPicture(f.miho[0]->Picture());
    }
    ShowPicture(QStringLiteral("KA001"));
    StopMidi();
}
