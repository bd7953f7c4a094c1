// The shrine bell, the prayer, and the god of love affairs who may answer it
// while the pair wait for a bus.
#include "platform/words.h"
#include "story/shrine.h"

#include "platform/clock.h"
#include "record/transcript.h"
#include "record/wait_points.h"
#include "record/waits.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_wav.h"
#include "story/game_state.h"
#include "story/speakers.h"

namespace {
TSUGEMI_WORDS(ShrineLines);
const Words kGod = Names::tr("神様");
const Words kGodsVoice = Names::tr("神様の声");

// Every ring starts the bell sound anew; the transcript keeps count.
void RingBell() {
    PlayWave(QStringLiteral("TSUGEMI1.WAV"));
    Record(QStringLiteral("bell"), QString(), QStringLiteral("TSUGEMI1.WAV"));
}

// The bus is far off: they rest in a park, one goes for juice, and the player
// is left alone by a small shrine.
void WaitForTheBus(const Words& boy) {
    if (gs().playerGender == 1) {
        Say(boy, ShrineLines::tr("「あれ？バスが来るまでにすごく時間があるなぁ。」"));
        Say(kHiroko, ShrineLines::tr("「あっちに公園があるよ。バスが来るまで、ジュースでも飲んで待ってようよ。」"));
        Say(boy, ShrineLines::tr("「うん、そうしよう。」"));
        ShowPicture(QStringLiteral("KY002"));
        Say(kHiroko, ShrineLines::tr("「じゃあ私、ジュース買ってくるね。ここで待ってて！」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(boy, ShrineLines::tr("あれ？こんなところに小さな神社がある。…ってことは、この公園、神社の境内だったのか。"));
    } else {
        Say(kHiroko, ShrineLines::tr("「あれっ…。ねぇ%1君、次のバスが来るまで、すごく時間があるよ。どうしよう…。」").arg(boy));
        Say(boy, ShrineLines::tr("「あそこに公園があるから、そこで待ってようか。」"));
        Say(kHiroko, ShrineLines::tr("「うん、そうしよっか。」"));
        ShowPicture(QStringLiteral("KY002"));
        Say(boy, ShrineLines::tr("「俺、あっちの自販機でジュース買ってくるよ。ここで待ってて。」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(kHiroko, ShrineLines::tr("%1君、行っちゃった…。あれっ？こんなところに小さな神社がある。…ということは、この公園は神社の境内だったのね…。").arg(boy));
    }
}

void TheGodAppears(const Words& boy) {
    ShowPicture(QStringLiteral("KY001"));
    Say(kGod, ShrineLines::tr("「いょう！よく来たな！」"));
    if (gs().playerGender == 1) {
        Say(boy, ShrineLines::tr("「どわっ！？だ、誰！？」"));
        Say(kGod, ShrineLines::tr("「わしは神様じゃ。人の恋路にちょっかいを出すのが大好きな、おせっかいな神様じゃぞい。」"));
        Say(boy, ShrineLines::tr("「か、か、神様ぁ！？」"));
        Say(kGod, ShrineLines::tr("「これこれ、そう慌てるでない。お前さんがなかなか信心深そうじゃったから、"
                                 "ちょいと声をかけてみたんじゃよ。」"));
        Say(boy, ShrineLines::tr("「は、はぁ…あはは…(^^ゞ」"));
        Say(kGod, ShrineLines::tr("「近いうちに、きっといいことがあるぞい。…おっと、わしはそろそろ消えねばならん。"
                                 "またツゲミに来たら、顔を見せに寄るんじゃぞ。」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(boy, ShrineLines::tr("き、消えた…。"));
        Say(kHiroko, ShrineLines::tr("「%1く～ん、ジュース買ってき…！キャッ！」").arg(boy));
        ShowPicture(QStringLiteral("KY003"));
        ShowLine(boy, ShrineLines::tr("風が…！"));
        PauseWithEvents(1000);
        ShowPicture(QStringLiteral("KY005"));
        Say(kHiroko, ShrineLines::tr("「あ、あの…はい、これ、ジュース…。」"));
        Say(boy, ShrineLines::tr("「あ…うん、ありがと…。」"));
        Say(boy, ShrineLines::tr("(一瞬、いいものが見えちゃったけど…見なかったことにしよう。な、神様？)"));
        Say(kGodsVoice, ShrineLines::tr("「(そうじゃな！)」"));
    } else {
        Say(kHiroko, ShrineLines::tr("「きゃっ！？だ、誰…！？」"));
        Say(kGod, ShrineLines::tr("「わしは神様じゃ。人の恋路にちょっかいを出すのが大好きな、おせっかいな神様じゃぞい。」"));
        Say(kHiroko, ShrineLines::tr("「か、神様…！？」"));
        Say(kGod, ShrineLines::tr("「これこれ、そう慌てるでない。お嬢さんがなかなか信心深そうじゃったから、"
                                 "ちょいと声をかけてみたんじゃよ。」"));
        Say(kHiroko, ShrineLines::tr("「もしかして…さっき神社でお参りしたから？」"));
        Say(kGod, ShrineLines::tr("「お嬢さん、今、恋をしておるじゃろ。ひとつ、アドバイスをしてやろうかの。」"));
        Say(kGod, ShrineLines::tr("「思い切って、大胆にいってみるんじゃ。今がチャンスじゃぞい。…おっと、わしはそろそろ"
                                 "消えねばならん。またツゲミに来たら、遊びに寄っておくれ。」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(kHiroko, ShrineLines::tr("消えちゃった…。大胆に、かぁ…。"));
        Say(boy, ShrineLines::tr("「宏子ちゃ～ん！ジュース買ってきたよ～！」"));
        Say(kHiroko, ShrineLines::tr("%1君が帰ってきた。よ～し…！").arg(boy));
        ShowPicture(QStringLiteral("KY004"));
        Say(kHiroko, ShrineLines::tr("「%1君、どうも…ありがとう…。」").arg(boy));
        Say(boy, ShrineLines::tr("「え…？あ、このジュース、ストローついてないけど…？」"));
        ShowPicture(QStringLiteral("KY006"));
        Say(kHiroko, ShrineLines::tr("(…そういう意味じゃないのに…。)"));
        ShowPicture(QStringLiteral("KY005"));
        Say(kGodsVoice, ShrineLines::tr("「(それでよいのじゃ。きっとポイントが上がったぞい。)」"));
    }
}

// Costs 50 points; the event's closing +10 comes after.
void TheShrineIsClosed(const Words& boy) {
    AddTo(gs().lovePoints, -50);
    if (gs().playerGender == 1) {
        Say(boy, ShrineLines::tr("よく見ると、何か張り紙がしてある…。"));
        ShowPicture(QStringLiteral("KY007"));
        Say(boy, ShrineLines::tr("えっ…定休日…って…。"));
        Say(boy, ShrineLines::tr("こういう日って、ついてるのか、ついてないのか…。"));
        ShowPicture(QStringLiteral("KY002"));
        Say(kHiroko, ShrineLines::tr("「%1くん、お待たせ！」").arg(boy));
        Say(boy, ShrineLines::tr("「サンキュー、宏子ちゃん。…プシュッ！…うわっぷ！？炭酸が顔に～！」"));
        ShowPicture(QStringLiteral("KY008"));
        Say(kHiroko, ShrineLines::tr("「%1くん、今日、ついてないのかな…。」").arg(boy));
    } else {
        Say(kHiroko, ShrineLines::tr("よく見ると、何か張り紙がしてある…。"));
        ShowPicture(QStringLiteral("KY007"));
        Say(kHiroko, ShrineLines::tr("不在…こんなこともあるのね…神無月って言うのは聞いたことがあるけど…。"));
        Say(kHiroko, ShrineLines::tr("こういう日って、ついてるのかな、ついてないのかな…。"));
        ShowPicture(QStringLiteral("KY002"));
        Say(boy, ShrineLines::tr("「宏子ちゃん、お待たせ。」"));
        ShowPicture(QStringLiteral("KY008"));
        Say(kHiroko, ShrineLines::tr("「ありがとう。」(…このジュース、苦手なんだよね…。ついてないなぁ…。)"));
    }
}
}  // namespace

void Image1_Click() {
    if (gs().shrineBellEnabled == 0) return;
    const StoryInput input(StoryInputKind::Bell);
    RingBell();
}

// The click before this has rung once already; two more rings, then the
// prayer. Its lines wait inside the interlude's own wait, so dismissing the
// second one ends the interlude's narration too.
//
// The pause between the two rings lets events in. A double click that comes
// during it belongs to the same ringing and starts nothing more: otherwise a
// storm of double clicks would start one handler inside the pause of the last,
// without end. (During the prayer's lines a double click rings as usual.)
void Image1_DblClick() {
    static bool inBellPause = false;
    GameState& g = gs();
    if (g.shrineBellEnabled == 0 || inBellPause) return;
    const StoryInput input(StoryInputKind::Pray);
    RingBell();
    inBellPause = true;
    PauseWithEvents(450);
    inBellPause = false;
    RingBell();
    if (g.prayState == 1) return;
    g.prayState = 1;
    const Words boy = BoyName();
    if (g.playerGender == 1) {
        Say(boy, ShrineLines::tr("「せっかく来たんだから、お参りしていこう。」"));
        Say(kHiroko, ShrineLines::tr("「そうよね。そうすれば…いいことあるかもね！」"));
    } else {
        Say(kHiroko, ShrineLines::tr("「せっかく来たんだから、お参りしていこうっと！」"));
        Say(boy, ShrineLines::tr("「そうだよな。神社に来て、お参りせずに行っちゃったら、失礼だよな。」"));
    }
}

void ShrineGodEvent() {
    GameState& g = gs();
    g.prayState = 2;
    const Words boy = BoyName();
    WaitForTheBus(boy);
    // The god shows himself unless the clock's seconds read 0 to 6.
    if (Now().time().second() > 6) {
        Record(QStringLiteral("shrine"), QString(), QStringLiteral("god"));
        TheGodAppears(boy);
    } else {
        Record(QStringLiteral("shrine"), QString(), QStringLiteral("closed"));
        TheShrineIsClosed(boy);
    }
    AddTo(g.lovePoints, 10);
    Narrate(ShrineLines::tr("しばらくして…"));
}
