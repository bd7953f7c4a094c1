// The end card: a black borderless card that fades up to light grey, stays,
// and fades back to black while the closing piece plays on.
#include <QTest>

#include "app/game_main.h"
#include "credits/credits_platform.h"
#include "credits/end_card.h"
#include "credits/form5_end_card.h"
#include "record/waits.h"
#include "screen/form1.h"
#include "sound/vk_midi.h"
#include "support/fixtures.h"

namespace {
// Records what the card looks like at every pause and when it is shown.
class CardWatcher : public QObject {
public:
    QStringList shownWith;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* card = static_cast<Form5*>(watched);
            shownWith << QStringLiteral("background %1, main window open %2")
                             .arg(card->BackColor().name())
                             .arg(Form1Exists());
        }
        return false;
    }
};
}  // namespace

class TestEndCard : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
    QStringList calls;

private slots:
    void initTestCase() { PrepareProcess({"test"}); }  // the game's font substitution
    void init() {
        world = std::make_unique<TestWorld>();
        calls.clear();
        Credits().PlayMidi = [this](const QString& f) { calls << "PlayMidi " + f; };
        Credits().StopMidi = [this] { calls << "StopMidi"; };
        Credits().MidiPlaying = [] { return true; };
    }
    void cleanup() {
        ResetCreditsPlatform();
        world.reset();
        SetFakeScreenSizeTw(0, 0);
    }

    void cardLayout() {
        Form5& card = form5();
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(card.size(), QSize(289, 87));
        QCOMPARE(card.BackColor(), QColor(Qt::white));  // as designed; never seen
        const QRect where[3] = {{120, 0, 1695, 375}, {360, 480, 3495, 375}, {2280, 960, 1935, 375}};
        for (int i = 0; i < 3; ++i) {
            VbLabel* l = card.Label1[i];
            QCOMPARE(QRect(LeftTw(l), TopTw(l), WidthTw(l), HeightTw(l)), where[i]);
            QCOMPARE(FontSizePt(l), 14.25);
            QVERIFY(l->font().bold());
        }
        QCOMPARE(card.Label1[0]->Caption(), QString("著作・製作"));
        QVERIFY(!card.Label1[1]->Caption().isEmpty());
        QVERIFY(QRegularExpression("^©\\d{4}-\\d{4}$").match(card.Label1[2]->Caption()).hasMatch());
        // Each line fits its label on one line: nothing wraps out of sight.
        for (VbLabel* l : card.Label1)
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->Caption()) <= l->width() - 2, qPrintable(l->Caption()));
    }

    // Black when it appears, 0 to 240 in 100 ms steps, 21 holds of 200 ms, back down to black.
    void fadeSequence() {
        SetFakeScreenSizeTw(15360, 11520);
        form1().Show();
        currentMusic = "yugure.mid";
        Form5& card = form5();
        CardWatcher watcher;
        card.installEventFilter(&watcher);
        QStringList steps;
        Credits().Pause = [&](int ms) {
            DoEvents();
            const QColor c = card.BackColor();
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
            steps << QStringLiteral("%1/%2").arg(c.red()).arg(ms);
            DoEvents();
        };
        EndCard();

        QStringList expected;
        for (int v = 0; v <= 240; v += 15) expected << QStringLiteral("%1/100").arg(v);
        for (int i = 0; i < 21; ++i) expected << "240/200";
        for (int v = 240; v >= 0; v -= 15) expected << QStringLiteral("%1/100").arg(v);
        QCOMPARE(steps, expected);
        QCOMPARE(watcher.shownWith, QStringList{"background #000000, main window open 0"});
        QCOMPARE(calls, QStringList{"PlayMidi sorerashi.mid"});  // and never stopped here
        QVERIFY(currentMusic.isEmpty());
        QVERIFY(card.isVisible());  // it stays, black, until the program ends
        QCOMPARE(card.BackColor(), QColor(0, 0, 0));
        QCOMPARE(card.LeftTw(), (15360 - card.OuterWidthTw()) / 2);
        QCOMPARE(card.TopTw(), (11520 - card.OuterHeightTw()) / 2);
    }

    // The labels are transparent: the grey shows around black letters.
    void cardOnScreen() {
        Form5& card = form5();
        card.SetBackColor(QColor(240, 240, 240));
        card.Show();
        const QImage shot = card.grab().toImage();
        for (VbLabel* l : card.Label1) {
            const QRect r = l->geometry() & card.rect();
            QCOMPARE(shot.pixelColor(r.bottomRight() - QPoint(1, 1)), QColor(240, 240, 240));
            bool dark = false;
            for (int x = r.left(); x < r.right() && !dark; ++x)
                for (int y = r.top(); y < r.bottom() && !dark; ++y) dark = shot.pixelColor(x, y).value() < 60;
            QVERIFY2(dark, qPrintable(l->Caption()));
        }
        const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
        if (!dir.isEmpty()) shot.save(dir + "/end_card.png");
    }
};

QTEST_MAIN(TestEndCard)
#include "test_end_card.moc"
