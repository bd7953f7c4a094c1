// The last scene: the paper fortune they drew and never read. What it says
// depends on how the day went (lovePoints).
#include "platform/words.h"
#include "platform/random.h"
#include "record/transcript.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/speakers.h"

namespace {
TSUGEMI_WORDS(FortuneLines);

// The fortunes from the lowest band of the score to the highest; both bounds
// belong to the band.
struct Band {
    int from;
    int to;
};
// Bands leave gaps: a score such as 35, 55, 75 or 95, or one below -100, lies in none of them.
constexpr Band kBands[] = {{-100, 30}, {40, 50}, {60, 70}, {80, 90}, {100, 1000}};

// Rank 1 ("末吉") to 5 ("大吉"): the first band that holds the score.
int FortuneRank(int lovePoints) {
    // Rank stays 0 when no band holds the score; the transcript then gets 0, and
    // TalkAboutTheFortune matches no case, so no talk follows.
    int rank = 0;
    // Example: lovePoints 65 fails band 1 (-100 to 30) and band 2 (40 to 50), lands in band 3 (60
    // to 70), and the loop stops with rank 3.
    for (int r = 1; r <= 5 && rank == 0; ++r)
        if (lovePoints >= kBands[r - 1].from && lovePoints <= kBands[r - 1].to) rank = r;
    return rank;
}

void TalkAboutTheFortune(int rank, const Words& boy) {
    switch (rank) {
        case 1:
            Say(boy, FortuneLines::tr("「末吉か…これって、そんなに悪くないんだよね。」"));
            Say(kHiroko, FortuneLines::tr("「うん。これから、だんだん良くなっていくってことだよね。」"));
            Say(boy, FortuneLines::tr("「宏子ちゃんは、何をお願いしたの？」"));
            Say(kHiroko, FortuneLines::tr("「えっ。それは、ないしょ！」"));
            break;
        case 2:
            Say(boy, FortuneLines::tr("「吉か…よかったじゃない。」"));
            Say(kHiroko, FortuneLines::tr("「うん。いいスタート、って感じかな。」"));
            Say(boy, FortuneLines::tr("「スタートって…何の？」"));
            Say(kHiroko, FortuneLines::tr("「えへへ…今日、楽しかったね…。」"));
            break;
        case 3:
            Say(boy, FortuneLines::tr("「小吉か…これって、吉よりもちょっといいんだよね。」"));
            Say(kHiroko, FortuneLines::tr("「じゃあ、お願いしたこと、かなうかもしれないね。」"));
            Say(boy, FortuneLines::tr("「お願いしたことって？」"));
            Say(kHiroko, FortuneLines::tr("「えへへ…それはね…。」"));
            break;
        case 4:
            Say(boy, FortuneLines::tr("「中吉か…これって、大吉の一歩手前なんだよね。」"));
            Say(kHiroko, FortuneLines::tr("「お願いしたこと、かなうかも…。」"));
            Say(boy, FortuneLines::tr("「宏子ちゃん、何をお願いしたの？」"));
            Say(kHiroko, FortuneLines::tr("「ううん。もう、かなっちゃったのかな？ふふふ。」"));
            break;
        case 5:
            Say(boy, FortuneLines::tr("「すごいや！大吉じゃない！」"));
            Say(kHiroko, FortuneLines::tr("「わぁ。このおみくじ、当たったよ。だって…」"));
            break;
    }
}
}  // namespace

void FortuneEpilogue() {
    Form1& f = form1();
    // The ten place buttons are hidden for the whole epilogue.
    for (int i = 0; i < kPlaceCount; ++i) f.Command1[i]->hide();
    // currentMusic is set before KeepMusicPlaying, which starts it only when nothing plays; the
    // main window's timer then keeps it going.
    currentMusic = QStringLiteral("yugure.mid");
    KeepMusicPlaying();
    ShowPicture(QStringLiteral("KB002"));
    f.Show();

    const Words boy = BoyName();
    Say(kHiroko, FortuneLines::tr("「そうだ！さっき、おみくじ引いてるとき、美穂から電話がかかってきて、結果を見てなかったんだった！」"));
    Say(boy, FortuneLines::tr("「じゃぁ、ここで開けてみようよ。ご利益は、きっと同じだって。」"));
    Say(kHiroko, FortuneLines::tr("「よぉし…開けるぞぉ。」"));

    const int rank = FortuneRank(gs().lovePoints);
    // The rank goes to the transcript as a plain decimal number before it is shown or talked
    // about.
    Record(QStringLiteral("fortune"), QString(), QString::number(rank));
    ShowPicture(QStringLiteral("KB10") + Hex(rank));
    TalkAboutTheFortune(rank, boy);

    // One of two closing pictures, picked by a single Rnd() draw compared with 0.3.
    ShowPicture(Rnd() < 0.3f ? QStringLiteral("KB005") : QStringLiteral("KB003"));
    // %1 takes the boy's name as BoyName gives it, in the language now chosen.
    Say(kHiroko, FortuneLines::tr("「%1くん、また…いっしょに行こうね。ツゲミ。」").arg(boy));
}
