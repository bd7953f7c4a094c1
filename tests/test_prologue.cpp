// The prologue played through for both roles: every beat in order, the lines
// that must read exactly, the phone's date, the ringing during Miho's call,
// the absorbed first key release, and the state the day starts from.
#include <QTest>

#include "screen/form1.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/game_state.h"
#include "support/chapter_run.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
// begin() stores this as the boy's name, wholeChapter passes it to Beats and checks that Label4
// shows it when the chapter ends.
const QString kBoy = QStringLiteral("直人");

// The boy's expected beats in order: "pic:" entries are picture changes, "narrate" is a narration
// line, other entries are speakers with "B" in the boy's place, and the final "showline:B" is the
// one showline. The letters A to E mark stretches of the chapter, and the E stretch is the same in
// both paths.
QStringList BoyPath() {
    return {"pic:KA001", "B", "B", "pic:KA002", "B",                                 // A
            "B", "美穂", "B", "美穂", "B", "美穂", "B", "B", "美穂",                    // B
            "B",                                                                     // C
            "pic:KA003", "narrate", "美穂", "B", "宏子", "B", "美穂", "B", "宏子",     // D
            "美穂", "ミキオ", "B", "pic:kA004", "narrate", "B", "宏子", "B", "宏子",  // E
            "B", "宏子", "B", "宏子", "showline:B"};
}

// 宏子's path differs from the boy's in its opening speakers and in the middle, where KA013 takes
// the place of KA003 and more lines are said. It rejoins the boy's path at the same E stretch and
// ends on the same "kA004" picture.
QStringList HirokoPath() {
    return {"pic:KA001", "宏子", "宏子", "pic:KA002", "宏子",
            "宏子", "美穂", "宏子", "美穂", "宏子", "美穂", "宏子", "美穂", "宏子", "美穂",
            "宏子",
            "pic:KA013", "narrate", "宏子", "美穂", "B", "宏子", "美穂", "宏子", "ミキオ", "B", "宏子", "美穂",
            "B", "宏子",
            "美穂", "ミキオ", "B", "pic:kA004", "narrate", "B", "宏子", "B", "宏子",
            "B", "宏子", "B", "宏子", "showline:B"};
}

// The CRLF and the full-width space are part of the text, so both rows compare the two-line cry
// byte for byte.
const QString kTwoLineCry =
    QStringLiteral("「直人くん、大変！\r\n　美穂たちが先にバスに乗って、行っちゃったみたい！」");
// The caption left in Label1 when the prologue returns, the question the sightseeing day opens
// with.
const QString kLastQuestion = QStringLiteral("「うん、それがいいね。じゃぁ、どこに行くバスに乗ろうか。」");
}  // namespace

// Each test runs Prologue() on a fresh world and reads the results from the transcript, from
// Form1's controls and from gs().
class TestPrologue : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

    // Replaces any earlier world, so every row starts afresh. It then sets the role (1 for the
    // boy, 2 for 宏子, as the rows use) and the boy's name before the chapter runs.
    void begin(int gender) {
        world = std::make_unique<TestWorld>();
        gs().playerGender = static_cast<Integer>(gender);
        gs().boyName = kBoy;
    }

private slots:
    // Form1 is unloaded only if it exists, and before the world goes, so no row inherits the last
    // row's screen.
    void cleanup() {
        if (Form1Exists()) form1().Unload();
        world.reset();
    }

    // The rows give each role's beat path, the count of say lines, how many lines are said while
    // the phone rings, and lines that must appear word for word.
    void wholeChapter_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<QStringList>("beats");
        QTest::addColumn<int>("sayLines");
        QTest::addColumn<int>("ringingLines");
        QTest::addColumn<QStringList>("exactLines");
        QTest::newRow("the boy") << 1 << BoyPath() << 31 << 9
                                 << QStringList{"「もしもし？直人くん？私、美穂。ねぇ、明日、暇？」",
                                                "「直人く～ん！こっち、こっち！」", "「おはよう。直人くん。」",
                                                kTwoLineCry};
        QTest::newRow("宏子") << 2 << HirokoPath() << 37 << 10
                              << QStringList{"「うん、ミキオはもちろん強制参加。あと直人君が参加決定済み。」",
                                             "「あ。お、おはよう。直人くん…！」", kTwoLineCry};
    }
    // The buttons are shown and miho[5] gets a different picture first. The checks at the end then
    // prove that the prologue itself hides every button and gives each miho picture the same name.
    void wholeChapter() {
        QFETCH(int, gender);
        QFETCH(QStringList, beats);
        QFETCH(int, sayLines);
        QFETCH(int, ringingLines);
        QFETCH(QStringList, exactLines);
        begin(gender);
        Form1& f = form1();
        for (VbButton* b : f.Command1) b->show();
        f.miho[5]->SetPictureName(QStringLiteral("marker5"));

        Transcript t;
        ScriptedPlayer player;
        QStringList ringing;  // the lines said while the phone rings, in order
        // Label5 is non-empty only during Miho's call, so this collects exactly the captions shown
        // while it rings. Returning true lets the player move on.
        player.onLine = [&](const QString&, const QString& caption) {
            if (!form1().Label5->Caption().isEmpty()) ringing << caption;
            return true;
        };
        PlayChapter(QStringLiteral("prologue-%1").arg(gender), [] { Prologue(); }, player, t);

        QCOMPARE(Beats(t, kBoy), beats);
        QCOMPARE(t.count("say"), sayLines);
        QCOMPARE(t.count("narrate"), 2);
        QCOMPARE(t.count("showline"), 1);
        QVERIFY(t.contains("narrate", "そして次の日。"));
        QVERIFY(t.contains("narrate", "ツゲミ駅。"));
        for (const QString& line : exactLines) QVERIFY2(t.contains("say", line), qPrintable(line));
        // For the boy his first say line introduces him, while for 宏子 the tenth say line (index 9)
        // is her reaction to his name.
        if (gender == 1) QVERIFY(t.only("say").front().text.startsWith("俺は直人。"));
        else QVERIFY(t.only("say")[9].text.startsWith("(えっ、直人"));
        QCOMPARE(ringing.size(), ringingLines);
        // An empty Label5 shows the call has ended, the same condition that stopped ringing lines
        // being counted.
        QCOMPARE(f.Label5->Caption(), QString());  // the call has ended

        // Where the day starts from.
        QCOMPARE(f.Label1->Caption(), kLastQuestion);
        QCOMPARE(f.Label4->Caption(), kBoy);
        QCOMPARE(gs().waitingForClick, kFalse);
        QCOMPARE(f.Image1->PictureName(), QString("kA004"));
        const GameState& g = gs();
        QCOMPARE(g.visitNo, Integer(0));
        QCOMPARE(g.currentPlace, Integer(-1));
        QCOMPARE(g.withMiho, kFalse);
        QCOMPARE(int(g.prayState), 0);
        QCOMPARE(g.lovePoints, Integer(0));
        QCOMPARE(currentMusic, QString("So-Dos.mid"));
        // placeNames must match the button texts for every place. Indexes 7 and 10 are checked
        // directly, and index 10 is past the places and left empty.
        for (int i = 0; i < kPlaceCount; ++i) {
            QVERIFY(!f.Command1[i]->isVisible());
            QCOMPARE(g.placeNames[i], f.Command1[i]->text());
            QCOMPARE(f.miho[i]->PictureName(), f.miho[0]->PictureName());
        }
        QCOMPARE(g.placeNames[7], QString("下鴨神社"));
        QCOMPARE(g.placeNames[10], QString());
    }

    // The phone shows yesterday through the evening and today from "そして次の日。" on.
    void dateLine_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("evening");
        QTest::addColumn<QString>("morning");
        QTest::newRow("mid-year") << QDateTime(QDate(2003, 7, 2), QTime(9, 0)) << "03/7/1" << "03/7/2";
        QTest::newRow("new year's day") << QDateTime(QDate(2003, 1, 1), QTime(8, 0)) << "02/12/31" << "03/1/1";
        QTest::newRow("leap year, 1 March") << QDateTime(QDate(2024, 3, 1), QTime(0, 5)) << "24/2/29" << "24/3/1";
        QTest::newRow("1 March, no leap year") << QDateTime(QDate(2023, 3, 1), QTime(23, 59)) << "23/2/28" << "23/3/1";
        QTest::newRow("year 2000") << QDateTime(QDate(2000, 10, 10), QTime(12, 0)) << "00/10/9" << "00/10/10";
        QTest::newRow("into 2100") << QDateTime(QDate(2100, 1, 1), QTime(12, 0)) << "99/12/31" << "00/1/1";
    }
    // Role 2 is used, so 37 say lines plus the 2 narrations give 39 captions. The first 14 show
    // the evening date and the rest the morning date. For example, the 2100-01-01 row expects
    // "99/12/31" and then "00/1/1", because the year has two digits and month and day have no
    // leading zero.
    void dateLine() {
        QFETCH(QDateTime, now);
        QFETCH(QString, evening);
        QFETCH(QString, morning);
        begin(2);
        world->setClock(now);
        QStringList seen;  // the date on the phone while each line is up
        Transcript t;
        ScriptedPlayer player;
        player.onLine = [&](const QString&, const QString&) {
            seen << form1().Label3->Caption();
            return true;
        };
        PlayChapter(QStringLiteral("prologue-date"), [] { Prologue(); }, player, t);
        const int eveningLines = 14;  // 宏子's evening, the call and after it
        QCOMPARE(seen.size(), 37 + 2);
        QCOMPARE(seen.mid(0, eveningLines), QStringList(eveningLines, evening));
        QCOMPARE(seen.mid(eveningLines), QStringList(seen.size() - eveningLines, morning));
    }

    // The first release of Esc, Space or Enter belongs to the setup dialog and is absorbed.
    void firstKeyReleaseAbsorbed_data() {
        // releasesToDismiss is how many key releases had been sent when the second line appeared.
        // With Esc, Space or Enter the first release is absorbed and the second dismisses, which
        // clears swallowKeyUp. A letter or an arrow dismisses on its first release and leaves
        // swallowing on.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("releasesToDismiss");
        QTest::addColumn<bool>("stillSwallowing");
        QTest::newRow("enter, enter") << QList<int>{Qt::Key_Return, Qt::Key_Return} << 2 << false;
        QTest::newRow("space, space") << QList<int>{Qt::Key_Space, Qt::Key_Space} << 2 << false;
        QTest::newRow("esc, enter") << QList<int>{Qt::Key_Escape, Qt::Key_Enter} << 2 << false;
        QTest::newRow("a letter") << QList<int>{Qt::Key_X} << 1 << true;
        QTest::newRow("an arrow, then enter") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 1 << true;
    }
    void firstKeyReleaseAbsorbed() {
        QFETCH(QList<int>, keys);
        QFETCH(int, releasesToDismiss);
        QFETCH(bool, stillSwallowing);
        begin(1);
        // Clearing the flag here means a true value can only have come from Prologue() setting it.
        gs().swallowKeyUp = kFalse;  // whatever came before, the prologue starts swallowing
        int released = 0;
        int releasedWhenDismissed = -1;
        bool swallowingAfter = false;
        QString firstLine;
        // Every 5 ms the timer releases the next key, but only while the first line is still
        // waiting.
        QTimer keys_;
        connect(&keys_, &QTimer::timeout, [&] {
            // Only while the first line still waits: on a busy machine the
            // player may notice the second line later than this timer fires.
            const bool firstStillUp = gs().waitingForClick != 0 && form1().Label1->Caption() == firstLine;
            if (firstStillUp && released < keys.size()) ReleaseKeyOnMainScreen(keys[released++]);
        });
        Transcript t;
        ScriptedPlayer player;
        int lines = 0;
        player.onLine = [&](const QString&, const QString& text) {
            // Returning false keeps the scripted player from dismissing the first line, so only
            // the released keys can move it on.
            if (++lines == 1) {  // the first line: the keys act, the player waits
                firstLine = text;
                keys_.start(5);
                return false;
            }
            if (lines == 2) {
                keys_.stop();
                releasedWhenDismissed = released;
                swallowingAfter = gs().swallowKeyUp != 0;
            }
            return true;
        };
        PlayChapter(QStringLiteral("prologue-keys"), [] { Prologue(); }, player, t);
        QCOMPARE(releasedWhenDismissed, releasesToDismiss);
        QCOMPARE(swallowingAfter, stillSwallowing);
        // 31 say lines, as in the boy's row, show that the keys changed nothing else in the
        // chapter.
        QCOMPARE(t.count("say"), 31);
    }
};

QTEST_MAIN(TestPrologue)
#include "test_prologue.moc"
