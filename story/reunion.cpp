// Miho's group, found at last. Where we meet them decides how it goes: at the
// day's lucky place we were just getting along, at the unlucky place they
// walk in at the worst moment, anywhere else it is simply a relief.
#include "platform/words.h"
#include "record/transcript.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/speakers.h"

namespace {
TSUGEMI_WORDS(ReunionLines);

// Shared by both branches of LuckyReunion, so Miho's greeting reads the same whichever script
// runs.
const Words kMihoLateGreeting =
    ReunionLines::tr("「ぃよう！君たち。遅かったじゃないか。なぁんてね。ごめんごめん。心配した？」");
// Shared in the same way by both branches of UnluckyReunion, where Miho's line is the interruption
// in each.
const Words kMihoInterrupts =
    ReunionLines::tr("「ぃよう！君たち。なぁんかいい雰囲気のところ、お邪魔しちゃったかな！？」");

// Both had the same hunch, and Miho's group is there.
void LuckyReunion(const Words& boy) {
    // A playerGender of 1 takes this script and any other value takes the else branch. Both reach
    // Miho's greeting, then share the closing lines below.
    if (gs().playerGender == 1) {
        Say(boy, ReunionLines::tr("「なんか…ここに美穂たちがいるような気がするんだよな。」"));
        Say(kHiroko, ReunionLines::tr("「えっ？%1くんもそう思う！？実は私も、そんな気がしてしょうがないの。」").arg(boy));
        Say(boy, ReunionLines::tr("「もし本当にいたら、俺たち、よっぽど気が合うってことだよな。」"));
        Say(kHiroko, ReunionLines::tr("「ふふっ、そうかもね。…あっ！！」"));
        // The picture changes before Miho speaks, so her group is on screen when the greeting
        // appears.
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoLateGreeting);
        Say(boy, ReunionLines::tr("「うわっ！？」"));
    } else {
        Say(kHiroko, ReunionLines::tr("「あの…あのね？%1くん。何かわたし、ここに美穂たちが来そうな気がするの。」").arg(boy));
        Say(boy, ReunionLines::tr("「えっ、宏子ちゃんも？実は俺も、さっきからそんな気がしてたんだ。」"));
        Say(kHiroko, ReunionLines::tr("「ほんとに美穂たちがいたら、私たち、すっごく気が合うってことだね。」"));
        Say(boy, ReunionLines::tr("「だな。…って、あっ！おーい、美穂～！！」"));
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoLateGreeting);
    }
    // From here the lines run whatever the value of playerGender.
    Say(kHiroko, ReunionLines::tr("「…くすっ。」"));
    Say(boy, ReunionLines::tr("「あははははっ！」"));
    Say(kMiho, ReunionLines::tr("「な、何よ～。何がそんなにおかしいの？」"));
    Say(boy, ReunionLines::tr("「いや、なんでもないよ。」"));
    Say(kHiroko, ReunionLines::tr("「なんだか、これからいいことがありそうな気がする！」"));
    Say(kMiho, ReunionLines::tr("「…変なの、君たち。」"));
}

// Miho's group turns up just when it was getting interesting.
void UnluckyReunion(const Words& boy) {
    // As in LuckyReunion, a value of 1 picks the first script. Both scripts end with Miho breaking
    // in just before the pair's moment, with KM001 shown after KM000.
    if (gs().playerGender == 1) {
        Say(boy, ReunionLines::tr("「ここ、すごくいい雰囲気だなぁ。」"));
        Say(kHiroko, ReunionLines::tr("「ツゲミって、ほんとに素敵なところね。」"));
        Say(boy, ReunionLines::tr("「ミキオと美穂がうらやましいよ。恋人同士で来たら、きっとまた違って見えるんだろうなぁ。」"));
        Say(kHiroko, ReunionLines::tr("「ふうん…%1くんって、フリーな人なんだ。」").arg(boy));
        Say(boy, ReunionLines::tr("「残念ながら、ね。」"));
        Say(kHiroko, ReunionLines::tr("「実はね…今日、腕組んで歩けたらいいなって、ちょっとだけ思ってたんだ…。」"));
        Say(boy, ReunionLines::tr("「えっ？今、なんて…？」"));
        Say(kHiroko, ReunionLines::tr("「だから…その…今日は…」"));
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoInterrupts);
        Say(boy, ReunionLines::tr("「うわっ！み、美穂！？」"));
        ShowPicture(QStringLiteral("KM001"));
        Say(kHiroko, ReunionLines::tr("「ち、違うの！なんでもないの！べ、別にそんなんじゃないんだから！」"));
        Say(kMiho, ReunionLines::tr("「あれぇ～？宏子、顔まっかだよ～？」"));
        Say(boy, ReunionLines::tr("「は、ははは…。(ちぇっ…。)」"));
    } else {
        Say(kHiroko, ReunionLines::tr("(あ…目に何か入っちゃった…。)"));
        Say(kHiroko, ReunionLines::tr("「%1くん…なんか、目にゴミが入ったみたい…。」").arg(boy));
        Say(boy, ReunionLines::tr("「えっ、大丈夫か！？」"));
        Say(kHiroko, ReunionLines::tr("(わ、すごく心配してくれてる…。ほんとはもう平気なんだけど…ちょっとだけ、いたずらしちゃおうかな。)"));
        Say(kHiroko, ReunionLines::tr("「ね、よ～く見てくれる…？」"));
        Say(boy, ReunionLines::tr("「よし、見せてみな。」"));
        Say(kHiroko, ReunionLines::tr("(…そっと、目を閉じちゃおう…。)"));
        ShowPicture(QStringLiteral("KM000"));
        Say(kMiho, kMihoInterrupts);
        ShowPicture(QStringLiteral("KM001"));
        Say(kHiroko, ReunionLines::tr("「きゃっ！み、美穂！？」"));
        Say(boy, ReunionLines::tr("「やっと会えたなぁ！いや～、よかったよかった！」"));
        Say(kHiroko, ReunionLines::tr("(あ…あれっ？なんか%1くん、私のことはもう忘れちゃったみたい…。あ痛たた…。)").arg(boy));
    }
}

// Just found: everybody is relieved.
void OrdinaryReunion(const Words& boy) {
    Say(boy, ReunionLines::tr("「あっ！美穂たち、ここにいたぞ！」"));
    ShowPicture(QStringLiteral("KM000"));
    Say(kHiroko, ReunionLines::tr("「もう～、あちこち探したんだからね！」"));
    Say(kMiho, ReunionLines::tr("「ごめんごめん！でも、帰る前に会えてよかったよ～。」"));
    Say(kMikio, ReunionLines::tr("「ほんとだよ。帰りの切符、美穂が全部持ってるんだからな。会えなかったら大変なことになってたぞ。」"));
    Say(kMiho, ReunionLines::tr("「えへへ…(^^ゞ」"));
}
}  // namespace

// Runs when Miho's route for this visit matches the place chosen. The lucky place is tested before
// the unlucky one, so if both were the same place the lucky branch would win. Lucky adds 30 love
// points, unlucky subtracts 10, and ordinary leaves them as they are. The points change before any
// line is shown.
void ReunionScene() {
    GameState& g = gs();
    // Set before the scene. From now on the sightseeing loop shows the "02" picture, asks the
    // with-Miho question and takes TogetherScene. Its revisit remarks then come only from Miho,
    // because the companion's remark needs withMiho to be zero.
    g.withMiho = kTrue;
    if (g.currentPlace == g.luckyPlace) {
        AddTo(g.lovePoints, 30);
        // Each branch records its outcome under the same kind before any of its lines are said.
        Record(QStringLiteral("reunion"), QString(), QStringLiteral("lucky"));
        LuckyReunion(BoyName());
    } else if (g.currentPlace == g.unluckyPlace) {
        AddTo(g.lovePoints, -10);
        Record(QStringLiteral("reunion"), QString(), QStringLiteral("unlucky"));
        UnluckyReunion(BoyName());
    } else {
        Record(QStringLiteral("reunion"), QString(), QStringLiteral("ordinary"));
        OrdinaryReunion(BoyName());
    }
    // Ends on the same background the loop builds for a visit with Miho's group: "KG", then the
    // place through Hex, then "02".
    ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) + QStringLiteral("02"));
    // Miho's group now travels with us: they are at no later visit of their own.
    for (int i = g.visitNo + 1; i <= 6; ++i) g.mihoRoute[i] = -1;
}
