// Evening at the station: the pair and Miho's group together again, Miho's
// teasing, and the bullet train home. The credits window is readied last.
#include "platform/words.h"
#include "credits/staff_roll.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/speakers.h"

namespace {
TSUGEMI_WORDS(StationLines);

// They have travelled with Miho's group since the reunion.
void BackTogether(const Words& boy) {
    Say(kMikio, StationLines::tr("「一時はどうなることかと思ったけど、楽しかったな。」"));
    Say(kHiroko, StationLines::tr("「うん…ねぇ、また、来ようね…」"));
    Say(boy, StationLines::tr("「そうだね！」"));
    Say(kMiho, StationLines::tr("「あれ～っ？君たち朝よりも…な～んか、くっついてないかい？ふふふふっ。」"));
}

// They never found Miho's group during the day; here they are at last.
void FoundAtLast(const Words& boy) {
    Say(kHiroko, StationLines::tr("「あ、いたいた！美穂～！」"));
    Say(kMiho, StationLines::tr("「ようっ！宏子、%1くん。遅かったねぇ。」").arg(boy));
    Say(boy, StationLines::tr("「遅かったねぇ、じゃないだろ～。結局、いっしょに観光できなかったじゃんか。」"));
    Say(kMiho, StationLines::tr("「ごめんごめん。次はちゃんと、ケータイ充電しとくからさ！」"));
    Say(kHiroko, StationLines::tr("「ああ、でも、ここでも会えなかったらどうしようかと思っちゃった。ね、%1くん。」").arg(boy));
    Say(boy, StationLines::tr("「だよなっ。」"));
    Say(kMiho, StationLines::tr("「あれ～っ？朝よりも…な～んか、いい雰囲気じゃないかい？君たち…。ふふふふっ。」"));
}

void MihoKnew(const Words& boy) {
    const Words flustered = StationLines::tr("「えっ！？あの、その…。」");
    if (gs().playerGender == 1) {
        Say(boy, flustered);
        ShowPicture(QStringLiteral("KB004"));
        Say(kMiho, StationLines::tr("「(うまくいったみたいね。%1くん！)」").arg(boy));
        Say(boy, StationLines::tr("「(おい、美穂…まさかお前、最初から全部わかってて…)」"));
        Say(kMiho, StationLines::tr("「さぁっ、何のことかな！？\r\n　…あ、新幹線来たよ。遅れないように、乗ろ！」"));
        Say(boy, StationLines::tr("(美穂…)"));
    } else {
        Say(kHiroko, flustered);
        ShowPicture(QStringLiteral("KB004"));
        Say(kMiho, StationLines::tr("「(よかったね。宏子！)」"));
        Say(kHiroko, StationLines::tr("「(ちょ、ちょっと美穂…知ってたの！？)」"));
        Say(kMiho, StationLines::tr("「(私だって女の子だもん。宏子が誰を好きかくらい、ちゃんとわかるって。)」"));
        Say(kHiroko, StationLines::tr("「美穂…今日は、ありがとね。」"));
        Say(kMiho, StationLines::tr("「えへへ。あ、新幹線来たよ。遅れないように、乗ろ！」"));
    }
}
}  // namespace

void StationEnding() {
    currentMusic = QStringLiteral("so-dos.mid");
    StopMidi();
    KeepMusicPlaying();
    ShowPicture(QStringLiteral("KB001"));
    Narrate(StationLines::tr("ツゲミ駅。"));
    const Words boy = BoyName();
    if (gs().withMiho != 0)
        BackTogether(boy);
    else
        FoundAtLast(boy);
    MihoKnew(boy);
    ShowLine(Words(), Words());  // nothing is left in the message window
    LoadStaffRollWindow();
}
