// A place seen with Miho's group, or a place where they are not.
#include "app/random.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/visit_scenes.h"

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
    Say(boy, QStringLiteral("「ああ、来てよかったな！」"));
    if (HalfChance()) {
        Say(kMiho, QStringLiteral("「ね～、いいとこでしょ～？ねっ、ねっ？」"));
        Say(kHiroko, QStringLiteral("「うん。…でも、なんで美穂がそんなに盛り上がってるの？(^^ゞ」"));
    }
    TimePasses();
    if (g.playerGender == 1) {
        Say(kHiroko, QStringLiteral("「楽しかったね！」"));
        if (HalfChance()) {
            Say(boy, QStringLiteral("「うん。…また一緒に来たいな。」"));
            Say(kMiho, QStringLiteral("「おおっ！？これは、愛の告白！？」"));
            Say(boy, QStringLiteral("「ち、違うって！みんなで、ってことだよ！」"));
            Say(kMiho, QStringLiteral("「ふぅん？」"));
        } else {
            Say(boy, QStringLiteral("「ああ。写真、いっぱい撮っちゃったよ。」"));
        }
    } else {
        Say(boy, QStringLiteral("「ここ、よかったね！」"));
        Say(kHiroko, QStringLiteral("「うん…また…来ようね。」"));
        if (HalfChance()) {
            Say(kMiho, QStringLiteral("「あれぇ～？宏子、なんで赤くなってんの～？」"));
            Say(kHiroko, QStringLiteral("「えっ！？な、なんでもないよ！」"));
        }
    }
}

void NotHereScene() {
    const GameState& g = gs();
    const QString& boy = g.boyName;
    Say(kHiroko, QStringLiteral("「美穂たち…ここにもいないみたいね。」"));
    Say(boy, QStringLiteral("「ってことは、こっちには来てないのか…。俺のカン、外れちゃったなぁ。」"));
    Say(kHiroko, QStringLiteral("「でも、せっかく来たんだし、ここも見ていこうよ。」"));
    Say(boy, QStringLiteral("「そうしよう！」"));
    TimePasses();
    if (g.playerGender == 1) {
        Say(kHiroko, QStringLiteral("「楽しかったね！」"));
        Say(boy, QStringLiteral("「うん。また来たいな。」"));
    } else {
        Say(boy, QStringLiteral("「ここ、よかったね！」"));
        Say(kHiroko, QStringLiteral("「うん…また…来ようね。」"));
    }
    MissedMihoScene();
}
