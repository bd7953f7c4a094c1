// A place seen with Miho's group, or a place where they are not.
#include "platform/random.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/visit_scenes.h"
#include "story/wording.h"

namespace {
const QString kHiroko = QStringLiteral("宏子");
const QString kMiho = QStringLiteral("美穂");

// A fair coin, from one fresh single-precision draw.
bool HalfChance() { return Rnd() < 0.5f; }
}  // namespace

void TogetherScene() {
    const GameState& g = gs();
    const QString& boy = g.boyName;
    Say(kHiroko, QStringLiteral("「うわぁ、ここも素敵な場所ね！！」"));
    Say(boy, ForThisVisit({QStringLiteral("「ああ、来てよかったな！」"), QStringLiteral("「うん、来てよかった！」"),
                           QStringLiteral("「ほんとだ。来て正解だったな！」")}));
    if (HalfChance()) {
        Say(kMiho, ForThisVisit({QStringLiteral("「ね～、いいとこでしょ～？ねっ、ねっ？」"),
                                 QStringLiteral("「でしょでしょ～？ここ、ほんっといいとこなんだから！」"),
                                 QStringLiteral("「ね～、すっごくいいでしょ～？ねっ？ねっ？」")}));
        Say(kHiroko, ForThisVisit({QStringLiteral("「うん。…でも、なんで美穂がそんなに盛り上がってるの？(^^ゞ」"),
                                   QStringLiteral("「うん。…でも美穂、なんでそんなにはしゃいでるの？(^^ゞ」"),
                                   QStringLiteral("「う、うん。…美穂ってば、なんでそんなにテンション高いの？(^^ゞ」")}));
    }
    TimePasses();
    if (g.playerGender == 1) {
        Say(kHiroko, QStringLiteral("「楽しかったね！」"));
        if (HalfChance()) {
            Say(boy, ForThisVisit({QStringLiteral("「うん。…また、いっしょに来たいな。」"),
                                   QStringLiteral("「ああ。…いつか、また二人で来たいな。」"),
                                   QStringLiteral("「うん。…今度また、いっしょに来ような。」")}));
            Say(kMiho, QStringLiteral("「おおっ！？これは、愛の告白！？」"));
            Say(boy, ForThisVisit({QStringLiteral("「ち、違うって！みんなで、ってことだよ！」"),
                                   QStringLiteral("「い、いや、みんなで！みんなでって意味だよ！」"),
                                   QStringLiteral("「ち、ちがっ…みんなで、って言ったんだよ！」")}));
            Say(kMiho, QStringLiteral("「ふぅん？」"));
        } else {
            Say(boy, ForThisVisit({QStringLiteral("「ああ。写真、いっぱい撮っちゃったよ。」"),
                                   QStringLiteral("「うん。つい写真、撮りまくっちゃったよ。」"),
                                   QStringLiteral("「ああ。気がついたら、写真ばっかり撮ってたよ。」")}));
        }
    } else {
        Say(boy, QStringLiteral("「ここ、よかったね！」"));
        Say(kHiroko, QStringLiteral("「うん…また…来ようね。」"));
        if (HalfChance()) {
            Say(kMiho, ForThisVisit({QStringLiteral("「あれぇ～？宏子、なんで赤くなってんの～？」"),
                                     QStringLiteral("「ん～？宏子、ほっぺ赤いよ～？」"),
                                     QStringLiteral("「あれ～？宏子、なんか顔赤くない？」")}));
            Say(kHiroko, ForThisVisit({QStringLiteral("「えっ！？な、なんでもないよ！」"),
                                       QStringLiteral("「べ、別に、なんでもないってば！」"),
                                       QStringLiteral("「そ、そんなことないよ！なんでもない！」")}));
        }
    }
}

void NotHereScene() {
    const GameState& g = gs();
    const QString& boy = g.boyName;
    Say(kHiroko, QStringLiteral("「美穂たち…ここにもいないみたいね。」"));
    Say(boy, ForThisVisit({QStringLiteral("「ってことは、こっちには来てなかったのか…。俺のカン、外れちゃったなぁ。」"),
                           QStringLiteral("「こっちには向かってなかったのか…。絶対ここだと思ったんだけどなぁ。」"),
                           QStringLiteral("「ここにも来てなかったか…。俺のカン、今日はさっぱりだなぁ。」")}));
    // Not "せっかく": the prayer at a shrine says that next.
    Say(kHiroko, ForThisVisit({QStringLiteral("「ねぇ、ここまで来たんだから、ちょっと見て回ろうよ。」"),
                               QStringLiteral("「まぁいいじゃない。来たついでに、ここも見ていこうよ。」"),
                               QStringLiteral("「でも、来たからには、ここも見ていこうよ。」")}));
    Say(boy, QStringLiteral("「そうしよう！」"));
    TimePasses();
    if (g.playerGender == 1) {
        Say(kHiroko, QStringLiteral("「楽しかったね！」"));
        Say(boy, ForThisVisit({QStringLiteral("「うん。また来たいな。」"), QStringLiteral("「ああ。ここ、また来てみたいな。」"),
                               QStringLiteral("「うん。いつかまた来たいね。」")}));
    } else {
        Say(boy, QStringLiteral("「ここ、よかったね！」"));
        Say(kHiroko, QStringLiteral("「うん…また…来ようね。」"));
    }
    MissedMihoScene();
}
