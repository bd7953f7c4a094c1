// The seven visits of the day: choose a place, ride the bus there, and see
// what happens; Miho's group is somewhere on their own route all along.
#include "platform/words.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/shrine.h"
#include "story/speakers.h"
#include "story/visit_scenes.h"

namespace {
TSUGEMI_WORDS(SightseeingLines);

// Miho answers a place her group has already seen; the couple pay for it.
void MihoHasBeenThere(int visitOfMiho) {
    GameState& g = gs();
    AddTo(g.lovePoints, -10);
    ShowPicture(QStringLiteral("KM002"));
    if (visitOfMiho == 0)
        Say(kMiho, SightseeingLines::tr("あ…実はそこ、私たち最初にいっちゃったんだ。でも、いいや、宏子たちはまだなんでしょ。つきあってあげるよ。"));
    else
        Say(kMiho, SightseeingLines::tr("ううん…そこ、もう行ったんだけどなぁ。でも、宏子たちが行きたいんなら、つきあってあげるよ。"));
    if (g.playerGender == 1)
        Say(BoyName(), SightseeingLines::tr("(ありゃ。なんか、明らかに不満そう…悪いことしたかな…。)"));
    else
        Say(kHiroko, SightseeingLines::tr("(あっ…なんか不満そう…ごめんね、美穂!)"));
}

// The companion wonders why we go back to a place we have seen.
void BackAgainRemark() {
    const GameState& g = gs();
    if (g.playerGender == 1)
        Say(kHiroko, SightseeingLines::tr("え？…そこ、もう行ったところじゃない…写真でも撮り忘れた？それとも、よほど気に入ったの？"));
    else
        Say(BoyName(), SightseeingLines::tr("えっ？また行くの？お土産でも買い忘れた？"));
}

// One remark for every earlier visit that went where we go now.
void RevisitRemarks() {
    const GameState& g = gs();
    for (int i = 0; i < g.visitNo; ++i) {
        if (g.mihoRoute[i] == g.currentPlace) {
            if (g.withMiho != 0) MihoHasBeenThere(i);
        } else if (g.playerRoute[i] == g.currentPlace && g.withMiho == 0) {
            BackAgainRemark();
        }
    }
}

// The question that stays on screen while the buttons are offered.
void AskWhereNext() {
    const GameState& g = gs();
    if (g.withMiho != 0) {
        if (g.playerGender == 1)
            ShowLine(kMiho, SightseeingLines::tr("「さて、次どこに行こうか？私たちがもう行ったとこじゃなきゃどこでもいいよ。宏子たちにまかせるよ。」"));
        else
            ShowLine(kMiho, SightseeingLines::tr("「ねぇ、次どこに行こうか？%1くんたちにまかせるよ。私たちがもう行ったとこじゃなきゃどこでもいいよ。」").arg(BoyName()));
    } else {
        if (g.playerGender == 1)
            ShowLine(kHiroko, SightseeingLines::tr("「そろそろ、美穂を探しに行かなきゃ。ねぇ、次はどこに行こうか？」"));
        else
            ShowLine(BoyName(), SightseeingLines::tr("「よし、じゃぁ次はどこに行こうか。美穂に会えそうなところは…。」"));
    }
}
}  // namespace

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
        if (g.prayState == 1) ShrineGodEvent();
        RevisitRemarks();
        RideBus();
        ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) +
                    (g.withMiho != 0 ? QStringLiteral("02") : QStringLiteral("01")));
        Narrate(SightseeingLines::tr("%1。").arg(PlaceCaption(g.currentPlace)));

        if (g.visitNo == 0)
            SeparationCall();
        else if (g.mihoRoute[g.visitNo] == g.currentPlace)
            ReunionScene();
        else if (g.withMiho != 0)
            TogetherScene();
        else
            NotHereScene();

        AddTo(g.visitNo, 1);
        if (g.visitNo == 7) return;
        AskWhereNext();
    }
}
