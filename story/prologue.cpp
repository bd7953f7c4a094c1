// The opening chapter: the evening before the trip, Miho's call, the morning
// on the bullet-train platform, and the station where Miho's group is gone.
#include "platform/clock.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"

namespace {
const QString kHiroko = QStringLiteral("宏子");
const QString kMiho = QStringLiteral("美穂");
const QString kMikio = QStringLiteral("ミキオ");

// The phone's date: the year's last two digits, then month and day without
// leading zeros (1 July 2003 reads 03/7/1).
QString DateLine(const QDate& d) {
    return QString::number(d.year()).right(2) + QLatin1Char('/') + QString::number(d.month()) + QLatin1Char('/') +
           QString::number(d.day());
}

// Segment A: alone at home, the evening before.
void EveningBefore(const QString& boy) {
    if (gs().playerGender == 1) {
        Say(boy, QStringLiteral("俺は") + boy +
                     QStringLiteral("。彼女なし、明日の休みの予定もなし。…なんか、さみしいよなぁ～。"));
        Say(boy, QStringLiteral("「ネットも飽きちゃったし…テレビでもつけるか。」"));
        ShowPicture(QStringLiteral("KA002"));
        Say(boy, QStringLiteral("「お、ツゲミのCMだ。いいなぁ、行ってみたいなぁ…。でも、一人で行ってもむなしいだけだよな…。」"));
    } else {
        Say(kHiroko, QStringLiteral("私は宏子。どこにでもいる、普通の女の子。今、友達の美穂からの電話を待ってるところ。"
                                    "なんか、頼みたいことがあるんだって。"));
        Say(kHiroko, QStringLiteral("「電話が来るまで、テレビでも見てようっと。」"));
        ShowPicture(QStringLiteral("KA002"));
        Say(kHiroko, QStringLiteral("「あっ、ツゲミのCM！これ、大好きなんだよね～。いつか行ってみたいな…"
                                    "まだ見ぬ彼氏といっしょに、なんてね。」"));
    }
}

// Segment B: Miho rings with her plan for tomorrow.
void MihosCall(const QString& boy) {
    StartRinging(kMiho);
    if (gs().playerGender == 1) {
        Say(boy, QStringLiteral("(電話なんて珍しいな…って、美穂から？クラスメイトで、俺の親友ミキオの彼女だ。)"));
        Say(kMiho, QStringLiteral("「もしもし？") + boy + QStringLiteral("くん？私、美穂。ねぇ、明日、暇？」"));
        Say(boy, QStringLiteral("「いきなりそれかよ～。どうせ暇だってわかってて聞いてるだろ？…うん、暇だよ。」"));
        Say(kMiho, QStringLiteral("「よかった～！明日ね、ツゲミに日帰りで遊びに行くの。今、来られそうな人に片っ端から電話してるとこ。"
                                  "…で、もちろん来るよね？っていうか、もう決定！」"));
        Say(boy, QStringLiteral("「おいおい、勝手に決めるなよ～。…まぁ、バイト代も貯まってるし、ツゲミは行ってみたかったからいいけどさ。"
                                "で、他に誰が来るの？」"));
        Say(kMiho, QStringLiteral("「ミキオと宏子は来るって。…え、なに？まさか来ないつもり？」"));
        Say(boy, QStringLiteral("(宏子ちゃんも来るのか…！実は俺、宏子ちゃんのこと、ずっと気になってるんだよな…。)"));
        Say(boy, QStringLiteral("「行く行く！絶対行く！で、何時にどこ集合？」"));
        Say(kMiho, QStringLiteral("「なによ～、急にやる気出しちゃって。ふ～ん？…ま、いっか。朝９時に新幹線のホームに集合ね。"
                                  "格安チケット、もう買ってあるから！」"));
    } else {
        Say(kHiroko, QStringLiteral("「あ、電話！美穂からだ。」"));
        Say(kMiho, QStringLiteral("「もしもし、宏子？ごめんね～、待たせちゃって。」"));
        Say(kHiroko, QStringLiteral("「ううん、大丈夫。それで、頼みたいことって何？」"));
        Say(kMiho, QStringLiteral("「明日ね、ツゲミに日帰りで行こうと思って。今、みんなに電話かけまくってるとこなの。」"));
        Say(kHiroko, QStringLiteral("「わぁ、行きたい行きたい！他に誰が来るの？美穂の彼氏は当然来るよね？」"));
        Say(kMiho, QStringLiteral("「うん、ミキオはもちろん強制参加。あと") + boy + QStringLiteral("君が参加決定済み。」"));
        Say(kHiroko, QStringLiteral("(えっ、") + boy + QStringLiteral("君も…！？私が") + boy +
                         QStringLiteral("君のこと好きなの、美穂、気づいてるのかな…。)"));
        Say(kMiho, QStringLiteral("「…宏子？どうしたの、急に黙っちゃって。」"));
        Say(kHiroko, QStringLiteral("「えっ！？う、ううん、なんでもない！で、待ち合わせはどこ？」"));
        Say(kMiho, QStringLiteral("「朝９時に新幹線のホームね。格安チケット、もう取ってあるから！」"));
    }
    StopRinging();
}

// Segment C: after the call.
void AfterTheCall(const QString& boy) {
    if (gs().playerGender == 1)
        Say(boy, QStringLiteral("「美穂とミキオ、仲いいよなぁ…ちょっとうらやましいな。でも、明日が楽しみになってきた！"
                                "今日は早く寝ようっと。」"));
    else
        Say(kHiroko, QStringLiteral("「明日、楽しみだな～。そうだ、新幹線で食べるお菓子、買いに行かなきゃ！」"));
}

// Segment D: the next morning on the platform.
void NextMorning(const QString& boy) {
    form1().Label3->SetCaption(DateLine(Now().date()));
    const bool playingBoy = gs().playerGender == 1;
    ShowPicture(playingBoy ? QStringLiteral("KA003") : QStringLiteral("KA013"));
    Narrate(QStringLiteral("そして次の日。"));
    if (playingBoy) {
        Say(kMiho, QStringLiteral("「") + boy + QStringLiteral("く～ん！こっち、こっち！」"));
        Say(boy, QStringLiteral("「あれ？早めに来たつもりだったのに、みんなもっと早いじゃん。」"));
        Say(kHiroko, QStringLiteral("「おはよう。") + boy + QStringLiteral("くん。」"));
        Say(boy, QStringLiteral("「あ、お、おはよう、宏子ちゃん！…って、今日はこの４人だけ？」"));
        Say(kMiho, QStringLiteral("「昨日の今日だもん、集まったのはこれだけ。ま、ダブルデートみたいなもんね！」"));
        Say(boy, QStringLiteral("「ダ、ダブルデートって…なに言ってんだよ、あはは…(^^ゞ」"));
        Say(kHiroko, QStringLiteral("「くすっ…。」"));
    } else {
        Say(kHiroko, QStringLiteral("「あ、美穂たち、もう来てる。」"));
        Say(kMiho, QStringLiteral("「宏子～！こっちこっち！おはよう！」"));
        Say(boy, QStringLiteral("「おはよう、宏子ちゃん。」"));
        Say(kHiroko, QStringLiteral("「あ。お、おはよう。") + boy + QStringLiteral("くん…！」"));
        Say(kMiho, QStringLiteral("「よし、これで全員そろったね！」"));
        Say(kHiroko, QStringLiteral("「え、これで全員なの？」"));
        Say(kMikio, QStringLiteral("「美穂が声かけたの、昨日だろ？暇なヤツしか来られないって。」"));
        Say(boy, QStringLiteral("「暇なヤツで悪かったな。…宏子ちゃんは、わざわざ予定空けてくれたんだろ？」"));
        Say(kHiroko, QStringLiteral("「ううん、全然。私も暇だったから。」"));
        Say(kMiho, QStringLiteral("「なんか、ダブルデートみたいだね～！」"));
        Say(boy, QStringLiteral("「デートって…そういうのはカップルがするもんだろ。」"));
        Say(kHiroko, QStringLiteral("(…そんなに、きっぱり否定しなくてもいいのに。)"));
    }
}

// Segment E: the bullet train, the station, and Miho's group gone ahead.
void ArrivalAtTheStation(const QString& boy) {
    Say(kMiho, QStringLiteral("「それじゃ、ツゲミに向けて出発～！」"));
    Say(kMikio, QStringLiteral("「いっけ～！新幹線、がんばれ～！」"));
    Say(boy, QStringLiteral("「あはは、二人とも朝からテンション高いなぁ。」"));
    ShowPicture(QStringLiteral("kA004"));
    Narrate(QStringLiteral("ツゲミ駅。"));
    Say(boy, QStringLiteral("「へぇ～、駅はずいぶん近代的だな。人も多いし、東京とあんまり変わらないや。」"));
    Say(kHiroko, QStringLiteral("「さっき通ってきた駅ビル、吹き抜けになってて、すっごくきれいだったね！」"));
    Say(boy, QStringLiteral("「ほんと、でっかいビルだよなぁ。ツゲミタワーがちっちゃく見えるよ。」"));
    Say(kHiroko, QStringLiteral("「ねぇ、美穂…って、あれ？美穂がいない…！？」"));
    Say(boy, QStringLiteral("「どうしたの？」"));
    Say(kHiroko, QStringLiteral("「") + boy + QStringLiteral("くん、大変！\r\n　美穂たちが先にバスに乗って、行っちゃったみたい！」"));
    Say(boy, QStringLiteral("「えぇっ！？追いかけようにも…バスの行き先って、こんなにたくさんあるのかよ…。」"));
    Say(kHiroko, QStringLiteral("「じゃあ、今日行くつもりだった場所のどこかに、私たちも行ってみようよ。」"));
    ShowLine(boy, QStringLiteral("「うん、それがいいね。じゃぁ、どこに行くバスに乗ろうか。」"));
}
}  // namespace

void Prologue() {
    currentMusic = QStringLiteral("So-Dos.mid");
    KeepMusicPlaying();
    GameState& g = gs();
    g.swallowKeyUp = kTrue;
    g.prayState = 0;
    g.visitNo = 0;
    g.currentPlace = -1;
    g.withMiho = kFalse;
    Form1& f = form1();
    f.Show();
    f.Label3->SetCaption(DateLine(Now().addDays(-1).date()));
    f.Label5->SetCaption(QString());
    for (int i = 0; i < kPlaceCount; ++i) {
        f.Command1[i]->hide();
        g.placeNames[i] = f.Command1[i]->text();
        f.miho[i]->ShowPictureOf(*f.miho[0]);
    }
    ShowPicture(QStringLiteral("KA001"));

    const QString boy = g.boyName;
    EveningBefore(boy);
    MihosCall(boy);
    AfterTheCall(boy);
    NextMorning(boy);
    ArrivalAtTheStation(boy);
    StopMidi();
}
