// A place seen with Miho's group, or a place where they are not.
#include "platform/words.h"
#include "platform/random.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/speakers.h"
#include "story/visit_scenes.h"
#include "story/wording.h"

namespace {
TSUGEMI_WORDS(VisitLines);

// A fair coin, from one fresh single-precision draw.
bool HalfChance() { return Rnd() < 0.5f; }
}  // namespace

// The sightseeing loop takes this after the first visit when Miho's group already travels with the
// pair. Fixed lines alternate with three-wording lists, and ForThisVisit picks from each list by
// visitNo modulo 3. At visit 4, for example, every list gives its second wording, so linked lines
// such as a tease and its reply stay matched.
void TogetherScene() {
    const GameState& g = gs();
    const Words boy = BoyName();
    Say(kHiroko, VisitLines::tr("「うわぁ、ここも素敵な場所ね！！」"));
    Say(boy, ForThisVisit({VisitLines::tr("「ああ、来てよかったな！」"), VisitLines::tr("「うん、来てよかった！」"),
                           VisitLines::tr("「ほんとだ。来て正解だったな！」")}));
    // One draw decides both Miho's boast and Hiroko's reply, so they are shown together or not at
    // all.
    if (HalfChance()) {
        Say(kMiho, ForThisVisit({VisitLines::tr("「ね～、いいとこでしょ～？ねっ、ねっ？」"),
                                 VisitLines::tr("「でしょでしょ～？ここ、ほんっといいとこなんだから！」"),
                                 VisitLines::tr("「ね～、すっごくいいでしょ～？ねっ？ねっ？」")}));
        Say(kHiroko, ForThisVisit({VisitLines::tr("「うん。…でも、なんで美穂がそんなに盛り上がってるの？(^^ゞ」"),
                                   VisitLines::tr("「うん。…でも美穂、なんでそんなにはしゃいでるの？(^^ゞ」"),
                                   VisitLines::tr("「う、うん。…美穂ってば、なんでそんなにテンション高いの？(^^ゞ」")}));
    }
    // Separates the arrival lines from the parting ones.
    TimePasses();
    // A playerGender of 1 gets the first script. Each branch makes exactly one more draw, so every
    // call spends two random numbers.
    if (g.playerGender == 1) {
        Say(kHiroko, VisitLines::tr("「楽しかったね！」"));
        if (HalfChance()) {
            // This wish and the denial below use the same index, so each denial answers its own
            // wording.
            Say(boy, ForThisVisit({VisitLines::tr("「うん。…また、いっしょに来たいな。」"),
                                   VisitLines::tr("「ああ。…いつか、また二人で来たいな。」"),
                                   VisitLines::tr("「うん。…今度また、いっしょに来ような。」")}));
            Say(kMiho, VisitLines::tr("「おおっ！？これは、愛の告白！？」"));
            Say(boy, ForThisVisit({VisitLines::tr("「ち、違うって！みんなで、ってことだよ！」"),
                                   VisitLines::tr("「い、いや、みんなで！みんなでって意味だよ！」"),
                                   VisitLines::tr("「ち、ちがっ…みんなで、って言ったんだよ！」")}));
            Say(kMiho, VisitLines::tr("「ふぅん？」"));
        } else {
            Say(boy, ForThisVisit({VisitLines::tr("「ああ。写真、いっぱい撮っちゃったよ。」"),
                                   VisitLines::tr("「うん。つい写真、撮りまくっちゃったよ。」"),
                                   VisitLines::tr("「ああ。気がついたら、写真ばっかり撮ってたよ。」")}));
        }
    } else {
        Say(boy, VisitLines::tr("「ここ、よかったね！」"));
        Say(kHiroko, VisitLines::tr("「うん…また…来ようね。」"));
        if (HalfChance()) {
            Say(kMiho, ForThisVisit({VisitLines::tr("「あれぇ～？宏子、なんで赤くなってんの～？」"),
                                     VisitLines::tr("「ん～？宏子、ほっぺ赤いよ～？」"),
                                     VisitLines::tr("「あれ～？宏子、なんか顔赤くない？」")}));
            Say(kHiroko, ForThisVisit({VisitLines::tr("「えっ！？な、なんでもないよ！」"),
                                       VisitLines::tr("「べ、別に、なんでもないってば！」"),
                                       VisitLines::tr("「そ、そんなことないよ！なんでもない！」")}));
        }
    }
}

// Taken after the first visit when the pair are still without Miho's group and her route for this
// visit is elsewhere. Unlike TogetherScene it draws no random numbers; only the visit number
// varies the wording.
void NotHereScene() {
    const GameState& g = gs();
    const Words boy = BoyName();
    Say(kHiroko, VisitLines::tr("「美穂たち…ここにもいないみたいね。」"));
    Say(boy, ForThisVisit({VisitLines::tr("「ってことは、こっちには来てなかったのか…。俺のカン、外れちゃったなぁ。」"),
                           VisitLines::tr("「こっちには向かってなかったのか…。絶対ここだと思ったんだけどなぁ。」"),
                           VisitLines::tr("「ここにも来てなかったか…。俺のカン、今日はさっぱりだなぁ。」")}));
    // Not "せっかく": the prayer at a shrine says that next.
    Say(kHiroko, ForThisVisit({VisitLines::tr("「ねぇ、ここまで来たんだから、ちょっと見て回ろうよ。」"),
                               VisitLines::tr("「まぁいいじゃない。来たついでに、ここも見ていこうよ。」"),
                               VisitLines::tr("「でも、来たからには、ここも見ていこうよ。」")}));
    Say(boy, VisitLines::tr("「そうしよう！」"));
    TimePasses();
    if (g.playerGender == 1) {
        Say(kHiroko, VisitLines::tr("「楽しかったね！」"));
        Say(boy, ForThisVisit({VisitLines::tr("「うん。また来たいな。」"), VisitLines::tr("「ああ。ここ、また来てみたいな。」"),
                               VisitLines::tr("「うん。いつかまた来たいね。」")}));
    } else {
        Say(boy, VisitLines::tr("「ここ、よかったね！」"));
        Say(kHiroko, VisitLines::tr("「うん…また…来ようね。」"));
    }
    // Comes last, after the parting lines, so the missed call closes the visit.
    MissedMihoScene();
}
