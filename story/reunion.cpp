// Miho's group, found at last. Where we meet them decides how it goes: at the
// day's lucky place we were just getting along, at the unlucky place they
// walk in at the worst moment, anywhere else it is simply a relief.
#include "record/transcript.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"

namespace {
const QString kHiroko = QStringLiteral("宏子");
const QString kMiho = QStringLiteral("美穂");
const QString kMikio = QStringLiteral("ミキオ");

const QString kMihoLateGreeting =
    QStringLiteral("「ぃよう！君たち。遅かったじゃないか。なぁんてね。ごめんごめん。心配した？」");
const QString kMihoInterrupts =
    QStringLiteral("「ぃよう！君たち。なぁんかいい雰囲気のところ、お邪魔しちゃったかな！？」");

// Both had the same hunch, and Miho's group is there.
void LuckyReunion(const QString& boy) {
    if (gs().playerGender == 1) {
        Say(boy, QStringLiteral("「なんか…ここに美穂たちがいるような気がするんだよな。」"));
        Say(kHiroko, QStringLiteral("「えっ？") + boy + QStringLiteral("くんもそう思う！？実は私も、そんな気がしてしょうがないの。」"));
        Say(boy, QStringLiteral("「もし本当にいたら、俺たち、よっぽど気が合うってことだよな。」"));
        Say(kHiroko, QStringLiteral("「ふふっ、そうかもね。…あっ！！」"));
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoLateGreeting);
        Say(boy, QStringLiteral("「うわっ！？」"));
    } else {
        Say(kHiroko, QStringLiteral("「あの…あのね？") + boy + QStringLiteral("くん。何かわたし、ここに美穂たちが来そうな気がするの。」"));
        Say(boy, QStringLiteral("「えっ、宏子ちゃんも？実は俺も、さっきからそんな気がしてたんだ。」"));
        Say(kHiroko, QStringLiteral("「ほんとに美穂たちがいたら、私たち、すっごく気が合うってことだね。」"));
        Say(boy, QStringLiteral("「だな。…って、あっ！おーい、美穂～！！」"));
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoLateGreeting);
    }
    Say(kHiroko, QStringLiteral("「…くすっ。」"));
    Say(boy, QStringLiteral("「あははははっ！」"));
    Say(kMiho, QStringLiteral("「な、何よ～。何がそんなにおかしいの？」"));
    Say(boy, QStringLiteral("「いや、なんでもないよ。」"));
    Say(kHiroko, QStringLiteral("「なんだか、これからいいことがありそうな気がする！」"));
    Say(kMiho, QStringLiteral("「…変なの、君たち。」"));
}

// Miho's group turns up just when it was getting interesting.
void UnluckyReunion(const QString& boy) {
    if (gs().playerGender == 1) {
        Say(boy, QStringLiteral("「ここ、すごくいい雰囲気だなぁ。」"));
        Say(kHiroko, QStringLiteral("「ツゲミって、ほんとに素敵なところね。」"));
        Say(boy, QStringLiteral("「ミキオと美穂がうらやましいよ。恋人同士で来たら、きっとまた違って見えるんだろうなぁ。」"));
        Say(kHiroko, QStringLiteral("「ふうん…") + boy + QStringLiteral("くんって、フリーな人なんだ。」"));
        Say(boy, QStringLiteral("「残念ながら、ね。」"));
        Say(kHiroko, QStringLiteral("「実はね…今日、腕組んで歩けたらいいなって、ちょっとだけ思ってたんだ…。」"));
        Say(boy, QStringLiteral("「えっ？今、なんて…？」"));
        Say(kHiroko, QStringLiteral("「だから…その…今日は…」"));
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoInterrupts);
        Say(boy, QStringLiteral("「うわっ！み、美穂！？」"));
        ShowPicture(QStringLiteral("KM001"));
        Say(kHiroko, QStringLiteral("「ち、違うの！なんでもないの！べ、別にそんなんじゃないんだから！」"));
        Say(kMiho, QStringLiteral("「あれぇ～？宏子、顔まっかだよ～？」"));
        Say(boy, QStringLiteral("「は、ははは…。(ちぇっ…。)」"));
    } else {
        Say(kHiroko, QStringLiteral("(あ…目に何か入っちゃった…。)"));
        Say(kHiroko, QStringLiteral("「") + boy + QStringLiteral("くん…なんか、目にゴミが入ったみたい…。」"));
        Say(boy, QStringLiteral("「えっ、大丈夫か！？」"));
        Say(kHiroko, QStringLiteral("(わ、すごく心配してくれてる…。ほんとはもう平気なんだけど…ちょっとだけ、いたずらしちゃおうかな。)"));
        Say(kHiroko, QStringLiteral("「ね、よ～く見てくれる…？」"));
        Say(boy, QStringLiteral("「よし、見せてみな。」"));
        Say(kHiroko, QStringLiteral("(…そっと、目を閉じちゃおう…。)"));
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoInterrupts);
        ShowPicture(QStringLiteral("KM001"));
        Say(kHiroko, QStringLiteral("「きゃっ！み、美穂！？」"));
        Say(boy, QStringLiteral("「やっと会えたなぁ！いや～、よかったよかった！」"));
        Say(kHiroko, QStringLiteral("(あ…あれっ？なんか") + boy + QStringLiteral("くん、私のことはもう忘れちゃったみたい…。あ痛たた…。)"));
    }
}

// Just found: everybody is relieved.
void OrdinaryReunion(const QString& boy) {
    Say(boy, QStringLiteral("「あっ！美穂たち、ここにいたぞ！」"));
    ShowPicture(QStringLiteral("KM000"));
    Say(kHiroko, QStringLiteral("「もう～、あちこち探したんだからね！」"));
    Say(kMiho, QStringLiteral("「ごめんごめん！でも、帰る前に会えてよかったよ～。」"));
    Say(kMikio, QStringLiteral("「ほんとだよ。帰りの切符、美穂が全部持ってるんだからな。会えなかったら大変なことになってたぞ。」"));
    Say(kMiho, QStringLiteral("「えへへ…(^^ゞ」"));
}
}  // namespace

void ReunionScene() {
    GameState& g = gs();
    g.withMiho = kTrue;
    if (g.currentPlace == g.luckyPlace) {
        AddTo(g.lovePoints, 30);
        Record(QStringLiteral("reunion"), QString(), QStringLiteral("lucky"));
        LuckyReunion(g.boyName);
    } else if (g.currentPlace == g.unluckyPlace) {
        AddTo(g.lovePoints, -10);
        Record(QStringLiteral("reunion"), QString(), QStringLiteral("unlucky"));
        UnluckyReunion(g.boyName);
    } else {
        Record(QStringLiteral("reunion"), QString(), QStringLiteral("ordinary"));
        OrdinaryReunion(g.boyName);
    }
    ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) + QStringLiteral("02"));
    // Miho's group now travels with us: they are at no later visit of their own.
    for (int i = g.visitNo + 1; i <= 6; ++i) g.mihoRoute[i] = -1;
}
