// Miho's phone: the call at the first place that breaks off before she can
// say where her group is going, and the calls (or the evening talk) at every
// later place where we missed them.
#include "platform/words.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/speakers.h"
#include "story/wording.h"

namespace {
TSUGEMI_WORDS(PhoneCallLines);

// Miho's cut-off line, said the same way in both versions of the separation call.
const Words kHelloCutOff = PhoneCallLines::tr("「バスで～、…」(ブチッ)");
// Shared by both separation calls: the boy proposes searching for Miho's group while sightseeing.
const Words kLetsSearch =
    PhoneCallLines::tr("「これは…無謀かもしれないけど…こっちも適当に観光しながら回って、美穂たちを探すか！」");
const Words kNiceFeeling = PhoneCallLines::tr("「うん…なんかいい感じだった。」");

// The boy's phone rings; he does the talking.
void SeparationCallOnHisPhone(const Words& boy) {
    // SeparationCall has already started the ringing; StopRinging comes just before Miho's line
    // breaks off, so the ring ends with the call.
    Say(boy, PhoneCallLines::tr("「あっ！ケータイが鳴ってる。美穂だ！」"));
    Say(kMiho, PhoneCallLines::tr("「もしもし～？%1君？はぐれちゃったね～。」").arg(boy));
    Say(boy, PhoneCallLines::tr("「はぐれちゃったね～、じゃないだろ！今どこにいるんだよ？」"));
    Say(kMiho, PhoneCallLines::tr("「えっとね～、さっきまでいたとこ、名前忘れちゃった～。今はね、移動中なの。"
                              "あ、それとね、ケータイ充電してくるの忘れちゃって、電池がもうあんまりないんだ～。」"));
    Say(boy, PhoneCallLines::tr("「そういえば、さっきから声が途切れ途切れだな…。で、どこに向かってるんだ？」"));
    StopRinging();
    Say(kMiho, kHelloCutOff);
    Say(boy, PhoneCallLines::tr("「もしもし、もしもし！？…だめだ、切れた。電池がなくなったんだな…。」"));
    Say(kHiroko, PhoneCallLines::tr("「それに美穂って、自分がかけるときしかケータイの電源入れないのよね…。」"));
    Say(boy, kLetsSearch);
    Say(kHiroko, PhoneCallLines::tr("…"));
    Say(boy, PhoneCallLines::tr("(…今の言い方、なんか下心ありそうに聞こえちゃったかな…。)"));
    Say(kHiroko, PhoneCallLines::tr("「うん、それもいいかもね。そうしよ！」"));
    Say(boy, PhoneCallLines::tr("(おっ、ちょっとラッキー！)"));
}

// 宏子's phone rings; she does the talking.
void SeparationCallOnHerPhone(const Words& boy) {
    // Mirrors SeparationCallOnHisPhone with Hiroko holding the phone; both reach kHelloCutOff and
    // kLetsSearch.
    Say(kHiroko, PhoneCallLines::tr("「あっ！ケータイが鳴ってる。美穂だ！」"));
    Say(kMiho, PhoneCallLines::tr("「もしもし～？宏子～？いやぁ、はぐれちゃったね～。」"));
    Say(kHiroko, PhoneCallLines::tr("「もう、はぐれちゃったね～、じゃないでしょ！今どこにいるの？」"));
    Say(kMiho, PhoneCallLines::tr("「えっとね～、さっきまでいたとこ、名前忘れちゃった～。今はね、移動中なの。"
                              "あ、それとね、ケータイ充電してくるの忘れちゃって、電池がもうあんまりないんだ～。」"));
    Say(kHiroko, PhoneCallLines::tr("「美穂ってば、いっつもそうなんだから…。で、どこに向かってるの？」"));
    StopRinging();
    Say(kMiho, kHelloCutOff);
    Say(kHiroko, PhoneCallLines::tr("「もしもし！もしもし！？…あああ、切れちゃった。」"));
    Say(boy, PhoneCallLines::tr("「美穂、なんだって？」"));
    Say(kHiroko, PhoneCallLines::tr("「今どこにいるのかも、これからどこに行くのかもわかんない…。"
                                "美穂って自分がかけるときしか電源入れないから、こっちからはつながらないし…。」"));
    Say(boy, kLetsSearch);
    // %1 takes the boy's name in Hiroko's thought.
    Say(kHiroko, PhoneCallLines::tr("(これって、ひょっとして%1君ともっと仲良しになるチャンス！？)").arg(boy));
    Say(kHiroko, PhoneCallLines::tr("「うん…それもいいかもね。そうしよっか！」"));
}

// Visits 1 to 5: Miho calls from where her group is, and the line drops again.
void CallFrom(const Words& place) {
    const GameState& g = gs();
    const Words boy = BoyName();
    // visitNo 1 gives the first-time wording; visitNo 2 to 5 sets again, so visit 3, for example,
    // uses the repeated lines.
    const bool again = g.visitNo >= 2;
    StartRinging(kMiho);
    // playerGender 1 gives the boy the phone; any other value gives it to Hiroko.
    if (g.playerGender == 1) {
        Say(boy, PhoneCallLines::tr("「宏子ちゃん、美穂から電話だ！…もしもし！？」"));
        // %1 is the boy's name and %2 the place as a sentence says it.
        Say(kMiho, PhoneCallLines::tr("「もしもし？%1くん？ごめ～ん。今、%2に来てるの～。」").arg(boy).arg(place));
        Say(boy, PhoneCallLines::tr("「%1にいるんだな！？」").arg(place));
    } else {
        Say(kHiroko, PhoneCallLines::tr("「あっ、この電話、美穂だ！…もしもし！？」"));
        Say(kMiho, PhoneCallLines::tr("「もしもし？宏子？ごめ～ん。今、%1に来てるの～。」").arg(place));
        Say(kHiroko, PhoneCallLines::tr("「%1ね！？」").arg(place));
    }
    Say(kMiho, PhoneCallLines::tr("「ここにいる間、なかなか携帯がつながらなくて、やっとつながったんだ。今からまた移動しちゃ…」"));
    // The ringing started above stops before Miho's line breaks off, in either role.
    StopRinging();
    Say(kMiho, PhoneCallLines::tr("(ブチ…)"));
    if (g.playerGender == 1) {
        if (again) {
            Say(boy, PhoneCallLines::tr("「も…もしもし！…あああ、また切れちゃったよ。」"));
            // Visits 2 to 5: each gets its own wording.
            Say(kHiroko, ForThisVisit({PhoneCallLines::tr("「…これ、もう絶対わざとだよね(^^ゞ」"),
                                       PhoneCallLines::tr("「美穂ったら…わざとやってるとしか思えないよ(^^ゞ」"),
                                       PhoneCallLines::tr("「美穂ってば、もしかして、わざと切ってない？(^^ゞ」"),
                                       PhoneCallLines::tr("「ここまで来ると、美穂、わざとやってるんじゃないかって気がしてきた…(^^ゞ」")}));
        } else {
            Say(boy, PhoneCallLines::tr("「も…もしもし！…切れちゃったよ。」"));
            // Only the first missed call in the boy's role says Miho will not ring again soon;
            // later calls get the per-visit lines above.
            Say(kHiroko, PhoneCallLines::tr("「美穂のことだから、しばらくはかけてこないと思う…。こっちからかけても、つながらないしね。」"));
        }
    } else {
        // again chooses between the first-time and the repeated cut-off line.
        Say(kHiroko, again ? PhoneCallLines::tr("「も…もしもし！…あああ、また切れちゃった…。」")
                           : PhoneCallLines::tr("「も…もしもし！…どうしよう。切れちゃった。」"));
        // Three wordings here against four in the boy's branch above; which one a visit gets is up
        // to ForThisVisit.
        Say(boy, ForThisVisit({PhoneCallLines::tr("「これでまた当分、美穂からはかかってこないな。こっちからかけてもつながらないし、"
                                              "ミキオは『ケータイなんていらない』の一点張りだし…。」"),
                               PhoneCallLines::tr("「美穂のことだから、しばらくはかけてこないだろうな。こっちからはかけられないし、"
                                              "ミキオはケータイなんて持たない主義だしなぁ…。」"),
                               PhoneCallLines::tr("「美穂のやつ、またしばらくかけてこないぞ、きっと。こっちからは連絡のしようがないし、"
                                              "ミキオはケータイ持たない主義だし…。」")}));
    }
}

// Visit 6, still on our own: the evening, and back to the station.
void EveningTalk() {
    const GameState& g = gs();
    const Words boy = BoyName();
    // The two versions of the evening differ in what is said, not only in who says it;
    // playerGender 1 picks the boy's.
    if (g.playerGender == 1) {
        Say(boy, PhoneCallLines::tr("「宏子ちゃん、そろそろ駅に戻らないと。帰りの新幹線に乗り遅れちゃうよ。」"));
        Say(kHiroko, PhoneCallLines::tr("「そうね。切符、美穂たちが持ってるんだもんね。」"));
        Say(boy, PhoneCallLines::tr("「そうそう。切符がなきゃ、帰るに帰れないもんな(^^ゞ」"));
        Say(kHiroko, PhoneCallLines::tr("「ねぇ…%1くん…私ね…美穂たちに会えなくて…ちょっとよかったなって思ってる。」").arg(boy));
        Say(boy, PhoneCallLines::tr("「え？…なんで？」"));
        Say(kHiroko, PhoneCallLines::tr("「だって…ふたりで、こんなにいろんなところに行けたから…。」"));
        Say(boy, PhoneCallLines::tr("「！！！！」"));
        Say(kHiroko, PhoneCallLines::tr("「さ、急ご！早く行かないと、美穂たちとすれ違っちゃうよ！」"));
    } else {
        Say(kHiroko, PhoneCallLines::tr("「もう、夕方になっちゃったね…。」"));
        Say(boy, PhoneCallLines::tr("「そろそろ駅に戻らないと、帰りの新幹線に乗り遅れちゃうな。」"));
        Say(kHiroko, PhoneCallLines::tr("「切符、美穂たちが持ってるんだよね…。美穂に会えないと、帰れないよ。」"));
        Say(boy, PhoneCallLines::tr("「しかし、今日はすごい一日だったなぁ。」"));
        Say(kHiroko, PhoneCallLines::tr("「ほんとにね。ふふっ。」"));
        Say(boy, PhoneCallLines::tr("「でも、俺はすっごく楽しかったよ。美穂たちにジャマされなかったしさ…。」"));
        Say(kHiroko, PhoneCallLines::tr("「えっ…」"));
        Say(boy, PhoneCallLines::tr("「あっ、ご、ごめん。今の、深い意味はないから…。」"));
        Say(kHiroko, PhoneCallLines::tr("「ねぇ…駅まで、手、つないでもいい…？」"));
        Say(boy, PhoneCallLines::tr("「え、え、駅までだぞ！…きょ、今日のところは…な。」"));
        Say(kHiroko, PhoneCallLines::tr("「えへっ。」(嬉しい…)"));
    }
}
}  // namespace

void SeparationCall() {
    const GameState& g = gs();
    // The name is taken once, so every line of the scene names the boy the same way.
    const Words boy = BoyName();
    // The picture name is built from the current place: with Hex(3) as 3, place 3 gives KG301.
    ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) + QStringLiteral("01"));
    Say(kHiroko, PhoneCallLines::tr("「美穂たち…ここにはいないみたいね。」"));
    Say(boy, PhoneCallLines::tr("「せめて最初に行くとこくらい、決めとけばよかったなぁ…。」"));
    Say(kHiroko, PhoneCallLines::tr("「でも、ここまで来たんだもん、ちょっと観光していこうよ。」"));
    Say(boy, PhoneCallLines::tr("「そうだな。時間はたっぷりあるし、そうしよう。」"));
    // TimePasses separates the arrival talk from the lines about how the visit felt.
    TimePasses();
    if (g.playerGender == 1) {
        // Who speaks first about the visit depends on the role; kNiceFeeling is the reply in both.
        Say(kHiroko, PhoneCallLines::tr("「けっこう楽しかったね！」"));
        Say(boy, kNiceFeeling);
    } else {
        Say(boy, PhoneCallLines::tr("「楽しかったね～。いかにもツゲミって感じでさ。」"));
        Say(kHiroko, kNiceFeeling);
    }
    // Ringing starts here, before either version; each version stops it itself.
    StartRinging(kMiho);
    // playerGender 1 takes the boy's phone, anything else Hiroko's.
    if (g.playerGender == 1)
        SeparationCallOnHisPhone(boy);
    else
        SeparationCallOnHerPhone(boy);
}

void MissedMihoScene() {
    const GameState& g = gs();
    // Visits 1 to 5 name where Miho's group is on that same visit: visitNo 2 with mihoRoute[2]
    // equal to 4 names place 4. From visit 6 the evening talk plays instead.
    if (g.visitNo < 6)
        CallFrom(PlaceInSentence(g.mihoRoute[g.visitNo]));
    else
        EveningTalk();
}
