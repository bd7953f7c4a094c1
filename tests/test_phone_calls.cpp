// Miho's calls: the one that breaks off at the first place, the ones from
// wherever her group is at later visits, and the evening without a call.
#include <QSet>
#include <QTest>

#include "day_fixture.h"
#include "platform/random.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "support/fixtures.h"

namespace {
// The boy's name for both tests; the quoted lines expect it wherever he speaks or is spoken to.
const QString kBoy = QStringLiteral("悠斗");

// What the scenes may not touch.
struct Snapshot {
    // The defaulted operator== compares every field here, so a scene that changes any one of them
    // fails, down to a single entry of either eleven-entry route.
    Integer lovePoints, currentPlace, visitNo, luckyPlace, unluckyPlace;
    Flag withMiho;
    std::array<Integer, 11> mihoRoute, playerRoute;
    // The brace list follows the members' declaration order, so a field added above must be added
    // here at the same place.
    static Snapshot take() {
        const GameState& g = gs();
        return {g.lovePoints, g.currentPlace, g.visitNo, g.luckyPlace, g.unluckyPlace, g.withMiho, g.mihoRoute, g.playerRoute};
    }
    bool operator==(const Snapshot&) const = default;
};

// Plays a scene; returns what the phone's display said while the scene was on.
QSet<QString> PlayWatchingThePhone(const std::function<void()>& scene) {
    // A set, so each caption the phone showed counts once; how often and in which order it was
    // shown is lost.
    QSet<QString> display;
    ScriptedPlayer player;
    // Called once for each line the scene shows, so a caption set and cleared again between two
    // lines is never seen.
    player.onLine = [&](const QString&, const QString&) {
        display << form1().Label5->Caption();
        return true;
    };
    // The player is started before the scene and stopped after it returns, so every line of the
    // scene falls in between.
    player.start();
    scene();
    player.stop();
    return display;
}

// After a call the phone must be back as it was: Timer1 stopped at interval 0, no caption, and
// both shapes at these fill colours.
void VerifyPhoneIdle() {
    Form1& f = form1();
    QCOMPARE(f.Timer1->Interval(), 0);
    QCOMPARE(f.Label5->Caption(), QString());
    QCOMPARE(f.Shape3->FillColor(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(f.Shape5->FillColor(), QColor(0x00, 0x80, 0x80));
}

// Each quoted line need only appear somewhere in the log, in any order; the failure message lists
// the whole log.
void VerifyQuoted(const DayLog& log, const QStringList& quoted) {
    for (const QString& q : quoted) QVERIFY2(log.lines().contains(q), qPrintable(q + "\nnot in:\n" + log.lines().join('\n')));
}
}  // namespace

class TestPhoneCalls : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    // A fresh TestWorld for every test function and every data row, so nothing one row leaves in
    // the game state reaches the next.
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    void separationCall_data() {
        QTest::addColumn<int>("gender");
        // The shape strings are compared whole, so any line added or dropped in the scene changes
        // them.
        QTest::addColumn<QString>("shape");  // DayLog::shape; lower case while the phone rings
        QTest::addColumn<QStringList>("quoted");
        QTest::newRow("the boy's phone")
            << 1 << "[KG601]HBHB[KG600]N[KG601]HBbmbmbMBHBHBHB"
            << QStringList{"宏子: 「美穂たち…ここにはいないみたいね。」", "悠斗: 「うん…なんかいい感じだった。」",
                           "悠斗: 「あっ！ケータイが鳴ってる。美穂だ！」", "美穂: 「もしもし～？悠斗君？はぐれちゃったね～。」",
                           "美穂: 「バスで～、…」(ブチッ)",
                           "悠斗: 「これは…無謀かもしれないけど…こっちも適当に観光しながら回って、美穂たちを探すか！」",
                           "宏子: …"};
        QTest::newRow("宏子's phone")
            << 2 << "[KG601]HBHB[KG600]N[KG601]BHhmhmhMHBHBHH"
            << QStringList{"宏子: 「うん…なんかいい感じだった。」", "宏子: 「あっ！ケータイが鳴ってる。美穂だ！」",
                           "美穂: 「もしもし～？宏子～？いやぁ、はぐれちゃったね～。」", "美穂: 「バスで～、…」(ブチッ)",
                           "宏子: 「もしもし！もしもし！？…あああ、切れちゃった。」",
                           "悠斗: 「これは…無謀かもしれないけど…こっちも適当に観光しながら回って、美穂たちを探すか！」",
                           "宏子: (これって、ひょっとして悠斗君ともっと仲良しになるチャンス！？)"};
    }
    void separationCall() {
        QFETCH(int, gender);
        QFETCH(QString, shape);
        QFETCH(QStringList, quoted);
        StartOfDay(gender, kBoy);
        FixPlan({4, 3, 7, 1, 9, 0, 2}, 7, 9);
        gs().currentPlace = 6;
        const Snapshot before = Snapshot::take();
        // The scene starts from seed 99; the check at the end reseeds with 99 and compares the
        // first Rnd, which differs only if the scene drew numbers.
        Randomize(99);
        DayLog log;
        const QSet<QString> display = PlayWatchingThePhone(SeparationCall);

        QCOMPARE(log.shape(), shape);
        VerifyQuoted(log, quoted);
        // Only two captions are allowed while the scene runs: none, and the incoming call from 美穂.
        QCOMPARE(display, (QSet<QString>{QString(), QStringLiteral("着信:美穂")}));
        VerifyPhoneIdle();
        // The scene may show lines but leaves love points, places, visit number, the lucky and
        // unlucky places, withMiho and both routes untouched.
        QVERIFY(before == Snapshot::take());
        const float next = Rnd();
        Randomize(99);
        QCOMPARE(next, Rnd());  // no random number drawn
    }

    void missedMiho_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("visit");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("quoted");
        // Miho's group: 嵐山 at 0, 清水寺 at 1, 下鴨神社 at 2, 八坂神社 at 3, 東寺 at 4, 金閣寺 at 5, 鴨川 at 6.
        QTest::newRow("boy, visit 1: cut off") << 1 << 1 << "bmbmMBH"
            << QStringList{"悠斗: 「宏子ちゃん、美穂から電話だ！…もしもし！？」",
                           "美穂: 「もしもし？悠斗くん？ごめ～ん。今、清水寺に来てるの～。」", "悠斗: 「清水寺にいるんだな！？」",
                           "美穂: 「ここにいる間、なかなか携帯がつながらなくて、やっとつながったんだ。今からまた移動しちゃ…」",
                           "美穂: (ブチ…)", "悠斗: 「も…もしもし！…切れちゃったよ。」"};
        QTest::newRow("boy, visit 2: cut off again") << 1 << 2 << "bmbmMBH"
            << QStringList{"美穂: 「もしもし？悠斗くん？ごめ～ん。今、下鴨神社に来てるの～。」", "悠斗: 「下鴨神社にいるんだな！？」",
                           "悠斗: 「も…もしもし！…あああ、また切れちゃったよ。」"};
        QTest::newRow("boy, visit 5: cut off again") << 1 << 5 << "bmbmMBH"
            << QStringList{"美穂: 「もしもし？悠斗くん？ごめ～ん。今、金閣寺に来てるの～。」",
                           "悠斗: 「も…もしもし！…あああ、また切れちゃったよ。」"};
        QTest::newRow("宏子, visit 1: cut off") << 2 << 1 << "hmhmMHB"
            << QStringList{"宏子: 「あっ、この電話、美穂だ！…もしもし！？」",
                           "美穂: 「もしもし？宏子？ごめ～ん。今、清水寺に来てるの～。」", "宏子: 「清水寺ね！？」",
                           "美穂: (ブチ…)", "宏子: 「も…もしもし！…どうしよう。切れちゃった。」"};
        QTest::newRow("宏子, visit 3: cut off again") << 2 << 3 << "hmhmMHB"
            << QStringList{"美穂: 「もしもし？宏子？ごめ～ん。今、八坂神社に来てるの～。」", "宏子: 「八坂神社ね！？」",
                           "宏子: 「も…もしもし！…あああ、また切れちゃった…。」"};
        QTest::newRow("boy, visit 6: the evening") << 1 << 6 << "BHBHBHBH"
            << QStringList{"宏子: 「ねぇ…悠斗くん…私ね…美穂たちに会えなくて…ちょっとよかったなって思ってる。」",
                           "悠斗: 「！！！！」"};
        QTest::newRow("宏子, visit 6: the evening") << 2 << 6 << "HBHBHBHBHBH"
            << QStringList{"宏子: 「えっ…」", "宏子: 「えへっ。」(嬉しい…)"};
    }
    void missedMiho() {
        QFETCH(int, gender);
        QFETCH(int, visit);
        QFETCH(QString, shape);
        QFETCH(QStringList, quoted);
        StartOfDay(gender, kBoy);
        // The plan differs from separationCall's only in its first entry.
        FixPlan({0, 3, 7, 1, 9, 4, 2}, 7, 9);
        GameState& g = gs();
        g.visitNo = static_cast<Integer>(visit);
        g.currentPlace = 8;  // 哲学の道: never where Miho's group is
        const Snapshot before = Snapshot::take();
        Randomize(99);
        DayLog log;
        const QSet<QString> display = PlayWatchingThePhone(MissedMihoScene);

        QCOMPARE(log.shape(), shape);
        VerifyQuoted(log, quoted);
        // No line may name the current place.
        for (const QString& line : log.lines()) QVERIFY(!line.contains(QStringLiteral("哲学の道")));
        // Before visit 6 the phone rings, so the ringing caption must appear; at visit 6 only the
        // empty caption may.
        const QSet<QString> expectedDisplay = visit < 6 ? QSet<QString>{QString(), QStringLiteral("着信:美穂")}
                                                        : QSet<QString>{QString()};
        QCOMPARE(display, expectedDisplay);
        VerifyPhoneIdle();
        QVERIFY(before == Snapshot::take());
        const float next = Rnd();
        Randomize(99);
        QCOMPARE(next, Rnd());
    }
};

// Runs every private slot in turn, with init before and cleanup after each one and each data row.
QTEST_MAIN(TestPhoneCalls)
#include "test_phone_calls.moc"
