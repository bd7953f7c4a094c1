// Evening at the station: the pair and Miho's group together again, Miho's
// teasing, and the bullet train home. The credits window is readied last.
#include "credits/staff_roll.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"

namespace {
const QString kHiroko = QStringLiteral("宏子");
const QString kMiho = QStringLiteral("美穂");
const QString kMikio = QStringLiteral("ミキオ");

// They have travelled with Miho's group since the reunion.
void BackTogether(const QString& boy) {
    Say(kMikio, QStringLiteral("「一時はどうなることかと思ったけど、楽しかったな。」"));
    Say(kHiroko, QStringLiteral("「うん…ねぇ、また、来ようね…」"));
    Say(boy, QStringLiteral("「そうだね！」"));
    Say(kMiho, QStringLiteral("「あれ～っ？君たち朝よりも…な～んか、くっついてないかい？ふふふふっ。」"));
}

// They never found Miho's group during the day; here they are at last.
void FoundAtLast(const QString& boy) {
    Say(kHiroko, QStringLiteral("「あ、いたいた！美穂～！」"));
    Say(kMiho, QStringLiteral("「ようっ！宏子、") + boy + QStringLiteral("くん。遅かったねぇ。」"));
    Say(boy, QStringLiteral("「遅かったねぇ、じゃないだろ～。結局、いっしょに観光できなかったじゃんか。」"));
    Say(kMiho, QStringLiteral("「ごめんごめん。次はちゃんと、ケータイ充電しとくからさ！」"));
    Say(kHiroko, QStringLiteral("「ああ、でも、ここでも会えなかったらどうしようかと思っちゃった。ね、") + boy +
                     QStringLiteral("くん。」"));
    Say(boy, QStringLiteral("「だよなっ。」"));
    Say(kMiho, QStringLiteral("「あれ～っ？朝よりも…な～んか、いい雰囲気じゃないかい？君たち…。ふふふふっ。」"));
}

void MihoKnew(const QString& boy) {
    const QString flustered = QStringLiteral("「えっ！？あの、その…。」");
    if (gs().playerGender == 1) {
        Say(boy, flustered);
        ShowPicture(QStringLiteral("KB004"));
        Say(kMiho, QStringLiteral("「(うまくいったみたいね。") + boy + QStringLiteral("くん！)」"));
        Say(boy, QStringLiteral("「(おい、美穂…まさかお前、最初から全部わかってて…)」"));
        Say(kMiho, QStringLiteral("「さぁっ、何のことかな！？\r\n　…あ、新幹線来たよ。遅れないように、乗ろ！」"));
        Say(boy, QStringLiteral("(美穂…)"));
    } else {
        Say(kHiroko, flustered);
        ShowPicture(QStringLiteral("KB004"));
        Say(kMiho, QStringLiteral("「(よかったね。宏子！)」"));
        Say(kHiroko, QStringLiteral("「(ちょ、ちょっと美穂…知ってたの！？)」"));
        Say(kMiho, QStringLiteral("「(私だって女の子だもん。宏子が誰を好きかくらい、ちゃんとわかるって。)」"));
        Say(kHiroko, QStringLiteral("「美穂…今日は、ありがとね。」"));
        Say(kMiho, QStringLiteral("「えへへ。あ、新幹線来たよ。遅れないように、乗ろ！」"));
    }
}
}  // namespace

void StationEnding() {
    currentMusic = QStringLiteral("so-dos.mid");
    StopMidi();
    KeepMusicPlaying();
    ShowPicture(QStringLiteral("KB001"));
    Narrate(QStringLiteral("ツゲミ駅。"));
    const QString boy = gs().boyName;
    if (gs().withMiho != 0)
        BackTogether(boy);
    else
        FoundAtLast(boy);
    MihoKnew(boy);
    ShowLine(QString(), QString());  // nothing is left in the message window
    LoadStaffRollWindow();
}
