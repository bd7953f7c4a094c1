// Miho's phone: the call at the first place that breaks off before she can
// say where her group is going, and the calls (or the evening talk) at every
// later place where we missed them.
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/wording.h"

namespace {
const QString kHiroko = QStringLiteral("宏子");
const QString kMiho = QStringLiteral("美穂");

const QString kHelloCutOff = QStringLiteral("「バスで～、…」(ブチッ)");
const QString kLetsSearch =
    QStringLiteral("「これは…無謀かもしれないけど…こっちも適当に観光しながら回って、美穂たちを探すか！」");
const QString kNiceFeeling = QStringLiteral("「うん…なんかいい感じだった。」");

// The boy's phone rings; he does the talking.
void SeparationCallOnHisPhone(const QString& boy) {
    Say(boy, QStringLiteral("「あっ！ケータイが鳴ってる。美穂だ！」"));
    Say(kMiho, QStringLiteral("「もしもし～？") + boy + QStringLiteral("君？はぐれちゃったね～。」"));
    Say(boy, QStringLiteral("「はぐれちゃったね～、じゃないだろ！今どこにいるんだよ？」"));
    Say(kMiho, QStringLiteral("「えっとね～、さっきまでいたとこ、名前忘れちゃった～。今はね、移動中なの。"
                              "あ、それとね、ケータイ充電してくるの忘れちゃって、電池がもうあんまりないんだ～。」"));
    Say(boy, QStringLiteral("「そういえば、さっきから声が途切れ途切れだな…。で、どこに向かってるんだ？」"));
    StopRinging();
    Say(kMiho, kHelloCutOff);
    Say(boy, QStringLiteral("「もしもし、もしもし！？…だめだ、切れた。電池がなくなったんだな…。」"));
    Say(kHiroko, QStringLiteral("「それに美穂って、自分がかけるときしかケータイの電源入れないのよね…。」"));
    Say(boy, kLetsSearch);
    Say(kHiroko, QStringLiteral("…"));
    Say(boy, QStringLiteral("(…今の言い方、なんか下心ありそうに聞こえちゃったかな…。)"));
    Say(kHiroko, QStringLiteral("「うん、それもいいかもね。そうしよ！」"));
    Say(boy, QStringLiteral("(おっ、ちょっとラッキー！)"));
}

// 宏子's phone rings; she does the talking.
void SeparationCallOnHerPhone(const QString& boy) {
    Say(kHiroko, QStringLiteral("「あっ！ケータイが鳴ってる。美穂だ！」"));
    Say(kMiho, QStringLiteral("「もしもし～？宏子～？いやぁ、はぐれちゃったね～。」"));
    Say(kHiroko, QStringLiteral("「もう、はぐれちゃったね～、じゃないでしょ！今どこにいるの？」"));
    Say(kMiho, QStringLiteral("「えっとね～、さっきまでいたとこ、名前忘れちゃった～。今はね、移動中なの。"
                              "あ、それとね、ケータイ充電してくるの忘れちゃって、電池がもうあんまりないんだ～。」"));
    Say(kHiroko, QStringLiteral("「美穂ってば、いっつもそうなんだから…。で、どこに向かってるの？」"));
    StopRinging();
    Say(kMiho, kHelloCutOff);
    Say(kHiroko, QStringLiteral("「もしもし！もしもし！？…あああ、切れちゃった。」"));
    Say(boy, QStringLiteral("「美穂、なんだって？」"));
    Say(kHiroko, QStringLiteral("「今どこにいるのかも、これからどこに行くのかもわかんない…。"
                                "美穂って自分がかけるときしか電源入れないから、こっちからはつながらないし…。」"));
    Say(boy, kLetsSearch);
    Say(kHiroko, QStringLiteral("(これって、ひょっとして") + boy + QStringLiteral("君ともっと仲良しになるチャンス！？)"));
    Say(kHiroko, QStringLiteral("「うん…それもいいかもね。そうしよっか！」"));
}

// Visits 1 to 5: Miho calls from where her group is, and the line drops again.
void CallFrom(const QString& place) {
    const GameState& g = gs();
    const QString& boy = g.boyName;
    const bool again = g.visitNo >= 2;
    StartRinging(kMiho);
    if (g.playerGender == 1) {
        Say(boy, QStringLiteral("「宏子ちゃん、美穂から電話だ！…もしもし！？」"));
        Say(kMiho, QStringLiteral("「もしもし？") + boy + QStringLiteral("くん？ごめ～ん。今、") + place +
                       QStringLiteral("に来てるの～。」"));
        Say(boy, QStringLiteral("「") + place + QStringLiteral("にいるんだな！？」"));
    } else {
        Say(kHiroko, QStringLiteral("「あっ、この電話、美穂だ！…もしもし！？」"));
        Say(kMiho, QStringLiteral("「もしもし？宏子？ごめ～ん。今、") + place + QStringLiteral("に来てるの～。」"));
        Say(kHiroko, QStringLiteral("「") + place + QStringLiteral("ね！？」"));
    }
    Say(kMiho, QStringLiteral("「ここにいる間、なかなか携帯がつながらなくて、やっとつながったんだ。今からまた移動しちゃ…」"));
    StopRinging();
    Say(kMiho, QStringLiteral("(ブチ…)"));
    if (g.playerGender == 1) {
        if (again) {
            Say(boy, QStringLiteral("「も…もしもし！…あああ、また切れちゃったよ。」"));
            // Visits 2 to 5: each gets its own wording.
            Say(kHiroko, ForThisVisit({QStringLiteral("「…これ、もう絶対わざとだよね(^^ゞ」"),
                                       QStringLiteral("「美穂ったら…わざとやってるとしか思えないよ(^^ゞ」"),
                                       QStringLiteral("「美穂ってば、もしかして、わざと切ってない？(^^ゞ」"),
                                       QStringLiteral("「ここまで来ると、美穂、わざとやってるんじゃないかって気がしてきた…(^^ゞ」")}));
        } else {
            Say(boy, QStringLiteral("「も…もしもし！…切れちゃったよ。」"));
            Say(kHiroko, QStringLiteral("「美穂のことだから、しばらくはかけてこないと思う…。こっちからかけても、つながらないしね。」"));
        }
    } else {
        Say(kHiroko, again ? QStringLiteral("「も…もしもし！…あああ、また切れちゃった…。」")
                           : QStringLiteral("「も…もしもし！…どうしよう。切れちゃった。」"));
        Say(boy, ForThisVisit({QStringLiteral("「これでまた当分、美穂からはかかってこないな。こっちからかけてもつながらないし、"
                                              "ミキオは『ケータイなんていらない』の一点張りだし…。」"),
                               QStringLiteral("「美穂のことだから、しばらくはかけてこないだろうな。こっちからはかけられないし、"
                                              "ミキオはケータイなんて持たない主義だしなぁ…。」"),
                               QStringLiteral("「美穂のやつ、またしばらくかけてこないぞ、きっと。こっちからは連絡のしようがないし、"
                                              "ミキオはケータイ持たない主義だし…。」")}));
    }
}

// Visit 6, still on our own: the evening, and back to the station.
void EveningTalk() {
    const GameState& g = gs();
    const QString& boy = g.boyName;
    if (g.playerGender == 1) {
        Say(boy, QStringLiteral("「宏子ちゃん、そろそろ駅に戻らないと。帰りの新幹線に乗り遅れちゃうよ。」"));
        Say(kHiroko, QStringLiteral("「そうね。切符、美穂たちが持ってるんだもんね。」"));
        Say(boy, QStringLiteral("「そうそう。切符がなきゃ、帰るに帰れないもんな(^^ゞ」"));
        Say(kHiroko, QStringLiteral("「ねぇ…") + boy +
                         QStringLiteral("くん…私ね…美穂たちに会えなくて…ちょっとよかったなって思ってる。」"));
        Say(boy, QStringLiteral("「え？…なんで？」"));
        Say(kHiroko, QStringLiteral("「だって…ふたりで、こんなにいろんなところに行けたから…。」"));
        Say(boy, QStringLiteral("「！！！！」"));
        Say(kHiroko, QStringLiteral("「さ、急ご！早く行かないと、美穂たちとすれ違っちゃうよ！」"));
    } else {
        Say(kHiroko, QStringLiteral("「もう、夕方になっちゃったね…。」"));
        Say(boy, QStringLiteral("「そろそろ駅に戻らないと、帰りの新幹線に乗り遅れちゃうな。」"));
        Say(kHiroko, QStringLiteral("「切符、美穂たちが持ってるんだよね…。美穂に会えないと、帰れないよ。」"));
        Say(boy, QStringLiteral("「しかし、今日はすごい一日だったなぁ。」"));
        Say(kHiroko, QStringLiteral("「ほんとにね。ふふっ。」"));
        Say(boy, QStringLiteral("「でも、俺はすっごく楽しかったよ。美穂たちにジャマされなかったしさ…。」"));
        Say(kHiroko, QStringLiteral("「えっ…」"));
        Say(boy, QStringLiteral("「あっ、ご、ごめん。今の、深い意味はないから…。」"));
        Say(kHiroko, QStringLiteral("「ねぇ…駅まで、手、つないでもいい…？」"));
        Say(boy, QStringLiteral("「え、え、駅までだぞ！…きょ、今日のところは…な。」"));
        Say(kHiroko, QStringLiteral("「えへっ。」(嬉しい…)"));
    }
}
}  // namespace

void SeparationCall() {
    const GameState& g = gs();
    const QString& boy = g.boyName;
    ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) + QStringLiteral("01"));
    Say(kHiroko, QStringLiteral("「美穂たち…ここにはいないみたいね。」"));
    Say(boy, QStringLiteral("「せめて最初に行くとこくらい、決めとけばよかったなぁ…。」"));
    Say(kHiroko, QStringLiteral("「でも、ここまで来たんだもん、ちょっと観光していこうよ。」"));
    Say(boy, QStringLiteral("「そうだな。時間はたっぷりあるし、そうしよう。」"));
    TimePasses();
    if (g.playerGender == 1) {
        Say(kHiroko, QStringLiteral("「けっこう楽しかったね！」"));
        Say(boy, kNiceFeeling);
    } else {
        Say(boy, QStringLiteral("「楽しかったね～。いかにもツゲミって感じでさ。」"));
        Say(kHiroko, kNiceFeeling);
    }
    StartRinging(kMiho);
    if (g.playerGender == 1)
        SeparationCallOnHisPhone(boy);
    else
        SeparationCallOnHerPhone(boy);
}

void MissedMihoScene() {
    const GameState& g = gs();
    if (g.visitNo < 6)
        CallFrom(g.placeNames[g.mihoRoute[g.visitNo]]);
    else
        EveningTalk();
}
