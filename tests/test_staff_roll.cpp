// The staff roll: its window, the cards in their order, the slides, and how
// the roll ends when the music does or when the window is closed.
#include <QElapsedTimer>
#include <QTest>

#include "app/game_main.h"
#include "credits/credits_platform.h"
#include "credits/form4_staff_roll.h"
#include "credits/staff_roll.h"
#include "record/waits.h"
#include "screen/form1.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "support/fixtures.h"
#include "window/twips.h"

namespace {
// Stands in for the sequencer and the pauses: records every call, lets the
// test say whether the music still plays, and pauses without sleeping.
struct FakeCredits {
    QStringList calls;
    std::function<bool()> playing = [] { return false; };
    std::function<void(int ms)> onPause = [](int) {};

    FakeCredits() {
        Credits().PlayMidi = [this](const QString& f) { calls << "PlayMidi " + f; };
        Credits().StopMidi = [this] { calls << "StopMidi"; };
        Credits().MidiPlaying = [this] { return playing(); };
        Credits().Pause = [this](int ms) {
            DoEvents();
            calls << QStringLiteral("Pause %1").arg(ms);
            onPause(ms);
            DoEvents();
        };
    }
    ~FakeCredits() { ResetCreditsPlatform(); }
    // The calls without the pauses of the slides.
    QStringList withoutSlides() const {
        QStringList out;
        for (const QString& c : calls)
            if (c != "Pause 10") out << c;
        return out;
    }
};

QStringList Repeat(const QString& s, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << s;
    return out;
}

// The last x of a slide from start down by step that is not below floor.
int SlideEnd(int start, int step, int floor) { return start - (start - floor) / step * step; }
}  // namespace

class TestStaffRoll : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<FakeCredits> fake;

    // A line wider than its label wraps and is cut off: every role and name must fit on one line.
    static bool FitsOneLine(const VbLabel* l) {
        return QFontMetrics(l->font()).horizontalAdvance(l->Caption()) <= l->width() - 2;
    }

private slots:
    void initTestCase() { PrepareProcess({"test"}); }  // the game's font substitution
    void init() {
        world = std::make_unique<TestWorld>();
        fake = std::make_unique<FakeCredits>();
        form1().Show();
    }
    void cleanup() {
        if (Form4Exists()) form4().Unload();
        fake.reset();
        world.reset();
        SetFakeScreenSizeTw(0, 0);
    }

    void windowLayout() {
        SetFakeScreenSizeTw(15360, 11520);
        Form4& f = form4();
        QCOMPARE(f.windowTitle(), QString("トワリコ -スタッフ-"));
        QCOMPARE(f.size(), QSize(497, 249));
        QCOMPARE(f.BackColor(), QColor(128, 0, 0));
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(f.Timer1->Interval(), 4700);
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(QRect(LeftTw(f.Image1), TopTw(f.Image1), WidthTw(f.Image1), HeightTw(f.Image1)),
                 QRect(3720, 0, 3750, 3750));
        for (VbImage* backdrop : f.Image2) {
            QVERIFY(backdrop->isHidden());
            QCOMPARE(backdrop->Picture().size(), QSize(250, 250));
        }
        QCOMPARE(QSize(WidthTw(f.Label1[0]), HeightTw(f.Label1[0])), QSize(2775, 375));
        QCOMPARE(TopTw(f.Label1[0]), 840);
        QCOMPARE(QSize(WidthTw(f.Label1[1]), HeightTw(f.Label1[1])), QSize(3015, 495));
        QCOMPARE(TopTw(f.Label1[1]), 1680);
        QCOMPARE(FontSizePt(f.Label1[0]), 18.0);
        QCOMPARE(FontSizePt(f.Label1[1]), 21.75);
        QVERIFY(f.Label1[0]->font().bold() && f.Label1[1]->font().bold());
        // Centred on the screen by its outer size.
        QCOMPARE(f.LeftTw(), (15360 - f.OuterWidthTw()) / 2);
        QCOMPARE(f.TopTw(), (11520 - f.OuterHeightTw()) / 2);
    }

    // Creating the window prepares card 1 out of sight: both lines in place, the first backdrop up.
    void loadPreparesCardOneHidden() {
        const int w = form1().OuterWidthTw();
        LoadStaffRollWindow();
        Form4& f = form4();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.cardNo, Integer(1));
        QCOMPARE(f.Label1[0]->Caption(), QString("トワリコ"));
        QCOMPARE(f.Label1[1]->Caption(), QString("スタッフ"));
        QCOMPARE(LeftTw(f.Label1[0]), SlideEnd(w + 120, w / 100, 120));
        QCOMPARE(LeftTw(f.Label1[1]), SlideEnd(w + 400, w / 100, 400));
        QCOMPARE(f.Picture().cacheKey(), f.Image2[0]->Picture().cacheKey());
        QVERIFY(f.Image1->Picture().isNull());
        QVERIFY(FitsOneLine(f.Label1[0]) && FitsOneLine(f.Label1[1]));
        QVERIFY(fake->withoutSlides().isEmpty());  // no music is touched while preparing
    }

    // Every further tick shows the next card; from card 8 on nothing changes.
    void cardSequence() {
        Form4& f = form4();
        struct Expect {
            const char* role;
            const char* name;
            int backdrop;         // window picture: Image2 index
            const char* picture;  // Image1's file picture, "" when none yet
            double namePt;
        };
        const Expect cards[] = {
            {"CG・アクリル画", "楓坂\u3000ツゲ丸", 0, "KE000", 21.75},
            {"プログラム・BGM", "石畳\u3000ぴぴお", 1, "KE000", 21.75},
            {"ツゲミロケ班", "ゆず (Yuzu)", 1, "KE001", 21.75},
            {"ツゲミロケ班", "くま吉", 2, "KE001", 21.75},
            {"作成協力", "ちくわ/こまめ", 2, "KE002", 17.75},
            {"企画・総指揮", "楓坂\u3000ツゲ丸", 3, "KE002", 21.75},
            {"企画・総指揮", "楓坂\u3000ツゲ丸", 3, "KE002", 21.75},  // card 8: no change
            {"企画・総指揮", "楓坂\u3000ツゲ丸", 3, "KE002", 21.75},  // card 9: no change
        };
        int card = 2;
        for (const Expect& e : cards) {
            const int pausesBefore = fake->calls.size();
            f.Timer1_Timer();
            const QString where = QStringLiteral("card %1").arg(card);
            QCOMPARE(f.cardNo, Integer(card));
            QVERIFY2(f.Label1[0]->Caption() == QString::fromUtf8(e.role), qPrintable(where));
            QVERIFY2(f.Label1[1]->Caption() == QString::fromUtf8(e.name), qPrintable(where));
            QVERIFY2(f.Picture().cacheKey() == f.Image2[e.backdrop]->Picture().cacheKey(), qPrintable(where));
            QVERIFY2(f.Image1->PictureName() == QString::fromLatin1(e.picture), qPrintable(where));
            QVERIFY2(f.Image1->Picture().toImage() == LoadPictureFile(e.picture).convertToFormat(
                                                              f.Image1->Picture().toImage().format()),
                     qPrintable(where));
            QVERIFY2(FontSizePt(f.Label1[1]) == e.namePt, qPrintable(where));
            QVERIFY2(FitsOneLine(f.Label1[0]) && FitsOneLine(f.Label1[1]), qPrintable(where));
            // Cards 2 to 7 slide; later ticks do not even pause.
            QCOMPARE(fake->calls.size() > pausesBefore, card <= 7);
            ++card;
        }
    }

    // Where the lines stand at each pause of one slide, for several widths of the main window.
    void slidePositions_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("roleLast");
        QTest::addColumn<int>("nameLast");
        QTest::newRow("W 7905") << 7905 << 79 << 125 << 405;
        QTest::newRow("W 7500, a multiple of 100") << 7500 << 75 << 120 << 400;
        QTest::newRow("W 7950, stops short of 120") << 7950 << 79 << 170 << 450;
    }
    void slidePositions() {
        QFETCH(int, w);
        QFETCH(int, step);
        QFETCH(int, roleLast);
        QFETCH(int, nameLast);
        Form1& main = form1();
        const int frameTw = main.OuterWidthTw() - PxToTwips(main.width());
        main.setFixedWidth((w - frameTw) / kTwipsPerPixel);
        QCOMPARE(main.OuterWidthTw(), w);
        Form4& f = form4();
        fake->calls.clear();  // card 1's slides
        QList<int> role, name;
        QStringList nameCaption;
        fake->onPause = [&](int) {
            role << LeftTw(f.Label1[0]);
            name << LeftTw(f.Label1[1]);
            nameCaption << f.Label1[1]->Caption();
        };
        f.ApearString("役", "名前");
        main.SetClientSizeTw(7815, 5820);

        QCOMPARE(fake->calls, Repeat("Pause 10", 101 + 5 + 101));
        for (int i = 0; i < 101; ++i) {  // the role line slides while the name line waits out of sight
            QCOMPARE(role[i], w + 120 - i * step);
            QCOMPARE(name[i], w);
            QCOMPARE(nameCaption[i], QString("スタッフ"));  // the old name, hidden beyond the edge
        }
        QCOMPARE(role[100], roleLast);
        for (int i = 101; i < 106; ++i) QCOMPARE(QPair(role[i], name[i]), QPair(roleLast, w));
        for (int i = 0; i < 101; ++i) {
            QCOMPARE(name[106 + i], w + 400 - i * step);
            QCOMPARE(role[106 + i], roleLast);
            QCOMPARE(nameCaption[106 + i], QString("名前"));
        }
        QCOMPARE(name.last(), nameLast);
        QCOMPARE(f.Label1[0]->Caption(), QString("役"));
    }

    // With the real 10 ms pauses a card's two slides take a little over two seconds, well inside
    // the 4700 ms between two cards.
    void slidesFitBetweenTwoCards() {
        Credits().Pause = [](int ms) { PauseWithEvents(ms); };
        QElapsedTimer t;
        t.start();
        LoadStaffRollWindow();  // card 1
        QVERIFY2(t.elapsed() >= 207 * 10 && t.elapsed() < 4700, qPrintable(QString::number(t.elapsed())));
    }

    // The music ends on its own: hide the main window, show the roll, play, wait, two more seconds, close.
    void rollInItsOrder() {
        currentMusic = "so-dos.mid";
        Form4& f = form4();
        QString stateAtPlay;
        Credits().PlayMidi = [&](const QString& file) {
            fake->calls << "PlayMidi " + file;
            stateAtPlay = QStringLiteral("main %1, roll %2, timer %3, music '%4'")
                              .arg(form1().isVisible()).arg(f.isVisible()).arg(f.Timer1->Enabled()).arg(currentMusic);
        };
        StaffRoll();
        QCOMPARE(fake->withoutSlides(),
                 QStringList({"StopMidi", "PlayMidi matakitai.mid"}) + Repeat("Pause 100", 20) + QStringList{"StopMidi"});
        QCOMPARE(stateAtPlay, QString("main 0, roll 1, timer 1, music ''"));
        QVERIFY(f.Unloaded() && !f.isVisible());
        QVERIFY(Form1Exists() && !form1().isVisible());  // the epilogue shows it again
        QCOMPARE(f.cardNo, Integer(1));
    }

    // A short piece that ends while card 2 slides in: the slide finishes, two seconds follow, the window closes.
    void shortPieceEndsTheRollEarly() {
        Form4& f = form4();
        f.Timer1->SetInterval(200);
        bool musicOver = false;
        int card2Pauses = 0;
        QString nameAtFirstLongPause;
        fake->playing = [&] { return !musicOver; };
        fake->onPause = [&](int ms) {
            if (ms == 10 && f.cardNo == 2 && ++card2Pauses == 50) musicOver = true;
            if (ms == 100 && nameAtFirstLongPause.isEmpty())
                nameAtFirstLongPause = QStringLiteral("%1 at %2").arg(f.Label1[1]->Caption()).arg(LeftTw(f.Label1[1]));
        };
        const int w = form1().OuterWidthTw();
        StaffRoll();
        QVERIFY(musicOver);
        QCOMPARE(card2Pauses, 207);  // the slide that was running went to its end
        QCOMPARE(nameAtFirstLongPause,
                 QStringLiteral("楓坂\u3000ツゲ丸 at %1").arg(SlideEnd(w + 400, w / 100, 400)));
        QCOMPARE(fake->withoutSlides(),
                 QStringList({"StopMidi", "PlayMidi matakitai.mid"}) + Repeat("Pause 100", 20) + QStringList{"StopMidi"});
        QVERIFY(f.Unloaded());
    }

    // Closed from outside in the middle of a slide: the music stops, the slide stops, no closing pause,
    // and the window does not come back.
    void closeFromOutsideMidSlide() {
        Form4& f = form4();
        f.Timer1->SetInterval(100);
        fake->playing = [] { return true; };
        int card2Pauses = 0;
        int pausesAfterClose = 0;
        QElapsedTimer sinceClose;
        QPoint linesAtClose;
        fake->onPause = [&](int) {
            if (f.Unloaded()) ++pausesAfterClose;
            if (f.cardNo == 2 && ++card2Pauses == 40) {
                QTimer::singleShot(0, [&] {
                    linesAtClose = QPoint(LeftTw(f.Label1[0]), LeftTw(f.Label1[1]));
                    sinceClose.start();
                    f.close();  // the close box: not our own code
                });
            }
        };
        StaffRoll();
        QVERIFY(sinceClose.isValid());
        QVERIFY2(sinceClose.elapsed() < 500, qPrintable(QString::number(sinceClose.elapsed())));
        QCOMPARE(fake->withoutSlides(), QStringList({"StopMidi", "PlayMidi matakitai.mid", "StopMidi"}));
        QCOMPARE(pausesAfterClose, 0);
        QCOMPARE(QPoint(LeftTw(f.Label1[0]), LeftTw(f.Label1[1])), linesAtClose);
        QVERIFY(f.Unloaded());
        // Time passes: no timer tick and no slide brings it back.
        QElapsedTimer later;
        later.start();
        while (later.elapsed() < 300) PauseWithEvents(10);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.cardNo, Integer(2));
        QVERIFY(!form1().isVisible());
    }

    // What the player sees: backdrop at the top left, file picture on the right, the lines in their colours.
    void cardOnScreen() {
        Form4& f = form4();
        f.Show();
        QImage one = f.grab().toImage();
        QCOMPARE(one.pixelColor(10, 10), f.Image2[0]->Picture().toImage().pixelColor(10, 10));
        QCOMPARE(one.pixelColor(400, 100), QColor(128, 0, 0));  // right of the 250-pixel backdrop
        QCOMPARE(one.pixelColor(f.Label1[0]->geometry().topLeft() + QPoint(3, 3)), QColor(192, 255, 192));
        QCOMPARE(one.pixelColor(f.Label1[1]->geometry().topLeft() + QPoint(3, 3)), QColor(255, 255, 192));
        f.Timer1_Timer();
        QImage two = f.grab().toImage();
        const QPoint inPicture(400, 100);
        QCOMPARE(two.pixelColor(inPicture), LoadPictureFile("KE000").pixelColor(inPicture - f.Image1->pos()));
        const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
        if (!dir.isEmpty()) two.save(dir + "/staff_roll_card2.png");
    }
};

QTEST_MAIN(TestStaffRoll)
#include "test_staff_roll.moc"
