// The shrine bell, the prayer, and the god of love affairs who may answer it
// while the pair wait for a bus.
#include "story/shrine.h"

#include "platform/clock.h"
#include "record/transcript.h"
#include "record/wait_points.h"
#include "record/waits.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_wav.h"
#include "story/game_state.h"

namespace {
const QString kHiroko = QStringLiteral("宏子");
const QString kGod = QStringLiteral("神様");
const QString kGodsVoice = QStringLiteral("神様の声");

// Every ring starts the bell sound anew; the transcript keeps count.
void RingBell() {
    PlayWave(QStringLiteral("TSUGEMI1.WAV"));
    Record(QStringLiteral("bell"), QString(), QStringLiteral("TSUGEMI1.WAV"));
}

// The bus is far off: they rest in a park, one goes for juice, and the player
// is left alone by a small shrine.
void WaitForTheBus(const QString& boy) {
    if (gs().playerGender == 1) {
        Say(boy, QStringLiteral("「あれ？バスが来るまでにすごく時間があるなぁ。」"));
        Say(kHiroko, QStringLiteral("「あっちに公園があるよ。バスが来るまで、ジュースでも飲んで待ってようよ。」"));
        Say(boy, QStringLiteral("「うん、そうしよう。」"));
        ShowPicture(QStringLiteral("KY002"));
        Say(kHiroko, QStringLiteral("「じゃあ私、ジュース買ってくるね。ここで待ってて！」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(boy, QStringLiteral("あれ？こんなところに小さな神社がある。…ってことは、この公園、神社の境内だったのか。"));
    } else {
        Say(kHiroko, QStringLiteral("「あれっ…。ねぇ") + boy +
                         QStringLiteral("君、次のバスが来るまで、すごく時間があるよ。どうしよう…。」"));
        Say(boy, QStringLiteral("「あそこに公園があるから、そこで待ってようか。」"));
        Say(kHiroko, QStringLiteral("「うん、そうしよっか。」"));
        ShowPicture(QStringLiteral("KY002"));
        Say(boy, QStringLiteral("「俺、あっちの自販機でジュース買ってくるよ。ここで待ってて。」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(kHiroko, boy + QStringLiteral("君、行っちゃった…。あれっ？こんなところに小さな神社がある。"
                                         "…ということは、この公園は神社の境内だったのね…。"));
    }
}

void TheGodAppears(const QString& boy) {
    ShowPicture(QStringLiteral("KY001"));
    Say(kGod, QStringLiteral("「いょう！よく来たな！」"));
    if (gs().playerGender == 1) {
        Say(boy, QStringLiteral("「どわっ！？だ、誰！？」"));
        Say(kGod, QStringLiteral("「わしは神様じゃ。人の恋路にちょっかいを出すのが大好きな、おせっかいな神様じゃぞい。」"));
        Say(boy, QStringLiteral("「か、か、神様ぁ！？」"));
        Say(kGod, QStringLiteral("「これこれ、そう慌てるでない。お前さんがなかなか信心深そうじゃったから、"
                                 "ちょいと声をかけてみたんじゃよ。」"));
        Say(boy, QStringLiteral("「は、はぁ…あはは…(^^ゞ」"));
        Say(kGod, QStringLiteral("「近いうちに、きっといいことがあるぞい。…おっと、わしはそろそろ消えねばならん。"
                                 "またツゲミに来たら、顔を見せに寄るんじゃぞ。」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(boy, QStringLiteral("き、消えた…。"));
        Say(kHiroko, QStringLiteral("「") + boy + QStringLiteral("く～ん、ジュース買ってき…！キャッ！」"));
        ShowPicture(QStringLiteral("KY003"));
        ShowLine(boy, QStringLiteral("風が…！"));
        PauseWithEvents(1000);
        ShowPicture(QStringLiteral("KY005"));
        Say(kHiroko, QStringLiteral("「あ、あの…はい、これ、ジュース…。」"));
        Say(boy, QStringLiteral("「あ…うん、ありがと…。」"));
        Say(boy, QStringLiteral("(一瞬、いいものが見えちゃったけど…見なかったことにしよう。な、神様？)"));
        Say(kGodsVoice, QStringLiteral("「(そうじゃな！)」"));
    } else {
        Say(kHiroko, QStringLiteral("「きゃっ！？だ、誰…！？」"));
        Say(kGod, QStringLiteral("「わしは神様じゃ。人の恋路にちょっかいを出すのが大好きな、おせっかいな神様じゃぞい。」"));
        Say(kHiroko, QStringLiteral("「か、神様…！？」"));
        Say(kGod, QStringLiteral("「これこれ、そう慌てるでない。お嬢さんがなかなか信心深そうじゃったから、"
                                 "ちょいと声をかけてみたんじゃよ。」"));
        Say(kHiroko, QStringLiteral("「もしかして…さっき神社でお参りしたから？」"));
        Say(kGod, QStringLiteral("「お嬢さん、今、恋をしておるじゃろ。ひとつ、アドバイスをしてやろうかの。」"));
        Say(kGod, QStringLiteral("「思い切って、大胆にいってみるんじゃ。今がチャンスじゃぞい。…おっと、わしはそろそろ"
                                 "消えねばならん。またツゲミに来たら、遊びに寄っておくれ。」"));
        ShowPicture(QStringLiteral("KY000"));
        Say(kHiroko, QStringLiteral("消えちゃった…。大胆に、かぁ…。"));
        Say(boy, QStringLiteral("「宏子ちゃ～ん！ジュース買ってきたよ～！」"));
        Say(kHiroko, boy + QStringLiteral("君が帰ってきた。よ～し…！"));
        ShowPicture(QStringLiteral("KY004"));
        Say(kHiroko, QStringLiteral("「") + boy + QStringLiteral("君、どうも…ありがとう…。」"));
        Say(boy, QStringLiteral("「え…？あ、このジュース、ストローついてないけど…？」"));
        ShowPicture(QStringLiteral("KY006"));
        Say(kHiroko, QStringLiteral("(…そういう意味じゃないのに…。)"));
        ShowPicture(QStringLiteral("KY005"));
        Say(kGodsVoice, QStringLiteral("「(それでよいのじゃ。きっとポイントが上がったぞい。)」"));
    }
}

// Costs 50 points; the event's closing +10 comes after.
void TheShrineIsClosed(const QString& boy) {
    AddTo(gs().lovePoints, -50);
    if (gs().playerGender == 1) {
        Say(boy, QStringLiteral("よく見ると、何か張り紙がしてある…。"));
        ShowPicture(QStringLiteral("KY007"));
        Say(boy, QStringLiteral("えっ…定休日…って…。"));
        Say(boy, QStringLiteral("こういう日って、ついてるのか、ついてないのか…。"));
        ShowPicture(QStringLiteral("KY002"));
        Say(kHiroko, QStringLiteral("「") + boy + QStringLiteral("くん、お待たせ！」"));
        Say(boy, QStringLiteral("「サンキュー、宏子ちゃん。…プシュッ！…うわっぷ！？炭酸が顔に～！」"));
        ShowPicture(QStringLiteral("KY008"));
        Say(kHiroko, QStringLiteral("「") + boy + QStringLiteral("くん、今日、ついてないのかな…。」"));
    } else {
        Say(kHiroko, QStringLiteral("よく見ると、何か張り紙がしてある…。"));
        ShowPicture(QStringLiteral("KY007"));
        Say(kHiroko, QStringLiteral("不在…こんなこともあるのね…神無月って言うのは聞いたことがあるけど…。"));
        Say(kHiroko, QStringLiteral("こういう日って、ついてるのかな、ついてないのかな…。"));
        ShowPicture(QStringLiteral("KY002"));
        Say(boy, QStringLiteral("「宏子ちゃん、お待たせ。」"));
        ShowPicture(QStringLiteral("KY008"));
        Say(kHiroko, QStringLiteral("「ありがとう。」(…このジュース、苦手なんだよね…。ついてないなぁ…。)"));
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
    const QString boy = g.boyName;
    if (g.playerGender == 1) {
        Say(boy, QStringLiteral("「せっかく来たんだから、お参りしていこう。」"));
        Say(kHiroko, QStringLiteral("「そうよね。そうすれば…いいことあるかもね！」"));
    } else {
        Say(kHiroko, QStringLiteral("「せっかく来たんだから、お参りしていこうっと！」"));
        Say(boy, QStringLiteral("「そうだよな。神社に来て、お参りせずに行っちゃったら、失礼だよな。」"));
    }
}

void ShrineGodEvent() {
    GameState& g = gs();
    g.prayState = 2;
    const QString boy = g.boyName;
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
    Narrate(QStringLiteral("しばらくして…"));
}
