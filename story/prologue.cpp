// The opening chapter: the evening before the trip, Miho's call, the morning
// on the bullet-train platform, and the station where Miho's group is gone.
#include "platform/words.h"
#include "platform/clock.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "story/speakers.h"

namespace {
TSUGEMI_WORDS(PrologueLines);

// The phone's date: the year's last two digits, then month and day without
// leading zeros (1 July 2003 reads 03/7/1).
QString DateLine(const QDate& d) {
    // The year goes through QString::number and right(2), month and day through QString::number
    // alone, so 25 December 2004 reads 04/12/25.
    return QString::number(d.year()).right(2) + QLatin1Char('/') + QString::number(d.month()) + QLatin1Char('/') +
           QString::number(d.day());
}

// Segment A: alone at home, the evening before.
void EveningBefore(const Words& boy) {
    // playerGender 1 plays the boy's evening; any other value plays Hiroko's, which never names
    // the boy.
    if (gs().playerGender == 1) {
        Say(boy, PrologueLines::tr("俺は%1。彼女なし、明日の休みの予定もなし。…なんか、さみしいよなぁ～。").arg(boy));
        Say(boy, PrologueLines::tr("「ネットも飽きちゃったし…テレビでもつけるか。」"));
        // The picture changes when the television goes on, in either role.
        ShowPicture(QStringLiteral("KA002"));
        Say(boy, PrologueLines::tr("「お、ツゲミのCMだ。いいなぁ、行ってみたいなぁ…。でも、一人で行ってもむなしいだけだよな…。」"));
    } else {
        Say(kHiroko, PrologueLines::tr("私は宏子。どこにでもいる、普通の女の子。今、友達の美穂からの電話を待ってるところ。"
                                    "なんか、頼みたいことがあるんだって。"));
        Say(kHiroko, PrologueLines::tr("「電話が来るまで、テレビでも見てようっと。」"));
        ShowPicture(QStringLiteral("KA002"));
        Say(kHiroko, PrologueLines::tr("「あっ、ツゲミのCM！これ、大好きなんだよね～。いつか行ってみたいな…"
                                    "まだ見ぬ彼氏といっしょに、なんてね。」"));
    }
}

// Segment B: Miho rings with her plan for tomorrow.
void MihosCall(const Words& boy) {
    // One StartRinging before the role branch and one StopRinging after it, so the ring lasts the
    // whole call in either role.
    StartRinging(kMiho);
    if (gs().playerGender == 1) {
        Say(boy, PrologueLines::tr("(電話なんて珍しいな…って、美穂から？クラスメイトで、俺の親友ミキオの彼女だ。)"));
        Say(kMiho, PrologueLines::tr("「もしもし？%1くん？私、美穂。ねぇ、明日、暇？」").arg(boy));
        Say(boy, PrologueLines::tr("「いきなりそれかよ～。どうせ暇だってわかってて聞いてるだろ？…うん、暇だよ。」"));
        Say(kMiho, PrologueLines::tr("「よかった～！明日ね、ツゲミに日帰りで遊びに行くの。今、来られそうな人に片っ端から電話してるとこ。"
                                  "…で、もちろん来るよね？っていうか、もう決定！」"));
        Say(boy, PrologueLines::tr("「おいおい、勝手に決めるなよ～。…まぁ、バイト代も貯まってるし、ツゲミは行ってみたかったからいいけどさ。"
                                "で、他に誰が来るの？」"));
        Say(kMiho, PrologueLines::tr("「ミキオと宏子は来るって。…え、なに？まさか来ないつもり？」"));
        Say(boy, PrologueLines::tr("(宏子ちゃんも来るのか…！実は俺、宏子ちゃんのこと、ずっと気になってるんだよな…。)"));
        Say(boy, PrologueLines::tr("「行く行く！絶対行く！で、何時にどこ集合？」"));
        Say(kMiho, PrologueLines::tr("「なによ～、急にやる気出しちゃって。ふ～ん？…ま、いっか。朝９時に新幹線のホームに集合ね。"
                                  "格安チケット、もう買ってあるから！」"));
    } else {
        Say(kHiroko, PrologueLines::tr("「あ、電話！美穂からだ。」"));
        Say(kMiho, PrologueLines::tr("「もしもし、宏子？ごめんね～、待たせちゃって。」"));
        Say(kHiroko, PrologueLines::tr("「ううん、大丈夫。それで、頼みたいことって何？」"));
        Say(kMiho, PrologueLines::tr("「明日ね、ツゲミに日帰りで行こうと思って。今、みんなに電話かけまくってるとこなの。」"));
        Say(kHiroko, PrologueLines::tr("「わぁ、行きたい行きたい！他に誰が来るの？美穂の彼氏は当然来るよね？」"));
        // Here %1 is the boy, named by Miho in Hiroko's version.
        Say(kMiho, PrologueLines::tr("「うん、ミキオはもちろん強制参加。あと%1君が参加決定済み。」").arg(boy));
        // Both %1 markers in this line take the same name from a single arg call.
        Say(kHiroko, PrologueLines::tr("(えっ、%1君も…！？私が%1君のこと好きなの、美穂、気づいてるのかな…。)").arg(boy));
        Say(kMiho, PrologueLines::tr("「…宏子？どうしたの、急に黙っちゃって。」"));
        Say(kHiroko, PrologueLines::tr("「えっ！？う、ううん、なんでもない！で、待ち合わせはどこ？」"));
        Say(kMiho, PrologueLines::tr("「朝９時に新幹線のホームね。格安チケット、もう取ってあるから！」"));
    }
    StopRinging();
}

// Segment C: after the call.
void AfterTheCall(const Words& boy) {
    if (gs().playerGender == 1)
        Say(boy, PrologueLines::tr("「美穂とミキオ、仲いいよなぁ…ちょっとうらやましいな。でも、明日が楽しみになってきた！"
                                "今日は早く寝ようっと。」"));
    else
        Say(kHiroko, PrologueLines::tr("「明日、楽しみだな～。そうだ、新幹線で食べるお菓子、買いに行かなきゃ！」"));
}

// Segment D: the next morning on the platform.
void NextMorning(const Words& boy) {
    // The phone now shows today; Prologue set yesterday's date before the evening scenes.
    form1().Label3->SetCaption(DateLine(Now().date()));
    const bool playingBoy = gs().playerGender == 1;
    // The morning picture depends on the role; the narration that follows is shared.
    ShowPicture(playingBoy ? QStringLiteral("KA003") : QStringLiteral("KA013"));
    Narrate(PrologueLines::tr("そして次の日。"));
    if (playingBoy) {
        Say(kMiho, PrologueLines::tr("「%1く～ん！こっち、こっち！」").arg(boy));
        Say(boy, PrologueLines::tr("「あれ？早めに来たつもりだったのに、みんなもっと早いじゃん。」"));
        Say(kHiroko, PrologueLines::tr("「おはよう。%1くん。」").arg(boy));
        Say(boy, PrologueLines::tr("「あ、お、おはよう、宏子ちゃん！…って、今日はこの４人だけ？」"));
        Say(kMiho, PrologueLines::tr("「昨日の今日だもん、集まったのはこれだけ。ま、ダブルデートみたいなもんね！」"));
        Say(boy, PrologueLines::tr("「ダ、ダブルデートって…なに言ってんだよ、あはは…(^^ゞ」"));
        Say(kHiroko, PrologueLines::tr("「くすっ…。」"));
    } else {
        Say(kHiroko, PrologueLines::tr("「あ、美穂たち、もう来てる。」"));
        Say(kMiho, PrologueLines::tr("「宏子～！こっちこっち！おはよう！」"));
        Say(boy, PrologueLines::tr("「おはよう、宏子ちゃん。」"));
        Say(kHiroko, PrologueLines::tr("「あ。お、おはよう。%1くん…！」").arg(boy));
        Say(kMiho, PrologueLines::tr("「よし、これで全員そろったね！」"));
        Say(kHiroko, PrologueLines::tr("「え、これで全員なの？」"));
        Say(kMikio, PrologueLines::tr("「美穂が声かけたの、昨日だろ？暇なヤツしか来られないって。」"));
        Say(boy, PrologueLines::tr("「暇なヤツで悪かったな。…宏子ちゃんは、わざわざ予定空けてくれたんだろ？」"));
        Say(kHiroko, PrologueLines::tr("「ううん、全然。私も暇だったから。」"));
        Say(kMiho, PrologueLines::tr("「なんか、ダブルデートみたいだね～！」"));
        Say(boy, PrologueLines::tr("「デートって…そういうのはカップルがするもんだろ。」"));
        Say(kHiroko, PrologueLines::tr("(…そんなに、きっぱり否定しなくてもいいのに。)"));
    }
}

// Segment E: the bullet train, the station, and Miho's group gone ahead.
void ArrivalAtTheStation(const Words& boy) {
    // Segment E is the same in both roles: there is no playerGender test.
    Say(kMiho, PrologueLines::tr("「それじゃ、ツゲミに向けて出発～！」"));
    Say(kMikio, PrologueLines::tr("「いっけ～！新幹線、がんばれ～！」"));
    Say(boy, PrologueLines::tr("「あはは、二人とも朝からテンション高いなぁ。」"));
    // The picture switches to the station before its narration.
    ShowPicture(QStringLiteral("kA004"));
    Narrate(PrologueLines::tr("ツゲミ駅。"));
    Say(boy, PrologueLines::tr("「へぇ～、駅はずいぶん近代的だな。人も多いし、東京とあんまり変わらないや。」"));
    Say(kHiroko, PrologueLines::tr("「さっき通ってきた駅ビル、吹き抜けになってて、すっごくきれいだったね！」"));
    Say(boy, PrologueLines::tr("「ほんと、でっかいビルだよなぁ。ツゲミタワーがちっちゃく見えるよ。」"));
    Say(kHiroko, PrologueLines::tr("「ねぇ、美穂…って、あれ？美穂がいない…！？」"));
    Say(boy, PrologueLines::tr("「どうしたの？」"));
    // The embedded \r\n splits Hiroko's line in two.
    Say(kHiroko, PrologueLines::tr("「%1くん、大変！\r\n　美穂たちが先にバスに乗って、行っちゃったみたい！」").arg(boy));
    Say(boy, PrologueLines::tr("「えぇっ！？追いかけようにも…バスの行き先って、こんなにたくさんあるのかよ…。」"));
    Say(kHiroko, PrologueLines::tr("「じゃあ、今日行くつもりだった場所のどこかに、私たちも行ってみようよ。」"));
    ShowLine(boy, PrologueLines::tr("「うん、それがいいね。じゃぁ、どこに行くバスに乗ろうか。」"));
}
}  // namespace

void Prologue() {
    // The prologue's piece is set as currentMusic before KeepMusicPlaying, which starts it when
    // nothing plays.
    currentMusic = QStringLiteral("So-Dos.mid");
    KeepMusicPlaying();
    GameState& g = gs();
    // Flags use kTrue (-1) and kFalse (0), not 1 and 0.
    g.swallowKeyUp = kTrue;
    g.prayState = 0;
    // The day's counters start over: visit 0 is the first destination, and currentPlace -1 lies
    // outside the place indexes 0 to 9.
    g.visitNo = 0;
    g.currentPlace = -1;
    g.withMiho = kFalse;
    Form1& f = form1();
    f.Show();
    // The evening scenes happen the day before, so the phone shows yesterday's date until
    // NextMorning sets today's.
    f.Label3->SetCaption(DateLine(Now().addDays(-1).date()));
    f.Label5->SetCaption(QString());
    // One pass over the ten places hides each button, fills placeNames and resets each Miho
    // picture.
    for (int i = 0; i < kPlaceCount; ++i) {
        f.Command1[i]->hide();
        g.placeNames[i] = QString::fromUtf8(kPlaceCaptions[i]);  // the plan file writes them so, in any language
        // Every miho[i], miho[0] included, takes the picture miho[0] shows.
        f.miho[i]->ShowPictureOf(*f.miho[0]);
    }
    ShowPicture(QStringLiteral("KA001"));

    // The boy's name is read once from gs().boyName and passed to every segment, so each says it
    // the same way.
    const Words boy = BoyName();
    // Segments run in story order; NextMorning must come after the evening so that its date
    // replaces yesterday's.
    EveningBefore(boy);
    MihosCall(boy);
    AfterTheCall(boy);
    NextMorning(boy);
    ArrivalAtTheStation(boy);
    // The prologue's music stops once the station scene ends.
    StopMidi();
}
