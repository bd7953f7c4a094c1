// The main screen as the player first sees it: layout in twips, colours,
// fonts, stacking, the phone's colour by role, and centring on the screen.
#include <QTest>

#include "platform/random.h"
#include "screen/form1.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "window/twips.h"

// The TestWorld fixture is built once and shared by every slot. layout and windowAndInitialState
// inspect the shared form1(), while the later slots build their own Form1 each time.
class TestMainScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void initTestCase() {
        world = std::make_unique<TestWorld>();
        // Qt runs the slots in declaration order. phoneColourByRole later overwrites this value on
        // every data row, and leaves it at 0 after its last row.
        gs().playerGender = 1;
    }

    // Each row is the control's left, top, width and height in twips. The ten Command1 buttons sit
    // on a 360-twip pitch with height 300, so Command1(9) has top 120 + 3240 = 3360.
    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Image1") << "Image1" << QRect(1560, 120, 3810, 3810);
        QTest::newRow("Picture1") << "Picture1" << QRect(1560, 120, 3780, 3780);
        QTest::newRow("Command1(0)") << "Command1(0)" << QRect(5520, 120, 2175, 300);
        QTest::newRow("Command1(9)") << "Command1(9)" << QRect(5520, 120 + 360 * 9, 2175, 300);
        QTest::newRow("cmdMap") << "cmdMap" << QRect(120, 1440, 1335, 300);
        QTest::newRow("Shape1") << "Shape1" << QRect(120, 2040, 1335, 1575);
        QTest::newRow("Shape2") << "Shape2" << QRect(240, 1800, 135, 375);
        QTest::newRow("Shape3") << "Shape3" << QRect(180, 2520, 1215, 1095);
        QTest::newRow("Shape4") << "Shape4" << QRect(60, 3390, 1455, 255);
        QTest::newRow("Shape5") << "Shape5" << QRect(1080, 2040, 255, 255);
        QTest::newRow("Shape6") << "Shape6" << QRect(720, 2115, 45, 135);
        QTest::newRow("Label1") << "Label1" << QRect(120, 4080, 7575, 1695);
        QTest::newRow("Label3") << "Label3" << QRect(240, 2640, 1095, 255);
        QTest::newRow("Label4") << "Label4" << QRect(120, 3720, 1335, 255);
        QTest::newRow("Label5") << "Label5" << QRect(240, 3000, 1095, 255);
        QTest::newRow("miho(3)") << "miho(3)" << QRect(3110, 2600, 240, 240);
    }
    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        Form1& f = form1();
        // A row name that is missing from this map gives a null pointer from value(), and the
        // QVERIFY below stops that row.
        QMap<QString, QWidget*> byName = {
            {"Image1", f.Image1}, {"Picture1", f.Picture1}, {"Command1(0)", f.Command1[0]},
            {"Command1(9)", f.Command1[9]}, {"cmdMap", f.cmdMap}, {"Shape1", f.Shape1}, {"Shape2", f.Shape2},
            {"Shape3", f.Shape3}, {"Shape4", f.Shape4}, {"Shape5", f.Shape5}, {"Shape6", f.Shape6},
            {"Label1", f.Label1}, {"Label3", f.Label3}, {"Label4", f.Label4}, {"Label5", f.Label5},
            {"miho(3)", f.miho[3]}};
        QWidget* w = byName.value(control);
        QVERIFY(w);
        // The twips accessors and the real pixel geometry must both agree. Each component is
        // converted on its own, so the right edge is TwipsToPx(width) past TwipsToPx(x), not
        // TwipsToPx(x + width).
        QCOMPARE(QRect(LeftTw(w), TopTw(w), WidthTw(w), HeightTw(w)), twips);
        QCOMPARE(w->geometry(), QRect(TwipsToPx(twips.x()), TwipsToPx(twips.y()), TwipsToPx(twips.width()),
                                      TwipsToPx(twips.height())));
    }

    void windowAndInitialState() {
        Form1& f = form1();
        QCOMPARE(f.windowTitle(), QString("トワリコ"));
        // The size is in pixels, not twips.
        QCOMPARE(f.size(), QSize(521, 388));
        QCOMPARE(f.BackColor(), QColor(0xFE, 0xEF, 0xFC));
        // Equal minimum and maximum sizes keep the window from being resized.
        QVERIFY(f.minimumSize() == f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        // isVisibleTo(&f) judges visibility relative to the form, so these checks hold whether or
        // not the form has been shown.
        QVERIFY(!f.Picture1->isVisibleTo(&f));
        QVERIFY(!f.cmdMap->isVisibleTo(&f));
        QVERIFY(f.Command1[4]->isVisibleTo(&f));
        QCOMPARE(f.Command1[7]->text(), QString("下鴨神社"));
        QCOMPARE(f.Shape5->FillColor(), QColor(0x00, 0x80, 0x80));
        QCOMPARE(f.Timer1->Interval(), 0);
        QCOMPARE(f.Timer2->Interval(), 700);
        QCOMPARE(f.Timer3->Interval(), 1000);
        // Exactly one message background is shown, exactly where the message window is.
        int shown = 0;
        // Only visible Image2 entries are counted. The one that is shown must cover exactly
        // Label1's rectangle from layout_data.
        for (VbImage* bg : f.Image2)
            if (bg->isVisibleTo(&f)) {
                ++shown;
                QCOMPARE(QRect(LeftTw(bg), TopTw(bg), WidthTw(bg), HeightTw(bg)), QRect(120, 4080, 7575, 1695));
            }
        QCOMPARE(shown, 1);
        QVERIFY(!f.Image3->Picture().isNull());
        // Stacking, front to back: the map, the buttons, the bus, the badge, the phone, the message window, the picture.
        const QObjectList& kids = f.children();
        // Sibling widgets paint in children() order, with later ones on top, so a larger index
        // means nearer the front. indexOf gives -1 for a widget that is not a direct child, which
        // breaks the chain of comparisons.
        auto z = [&](QWidget* w) { return kids.indexOf(w); };
        QVERIFY(z(f.Picture1) > z(f.Command1[0]));
        QVERIFY(z(f.Command1[0]) > z(f.busg[0]));
        QVERIFY(z(f.busg[0]) > z(f.Image3));
        QVERIFY(z(f.Image3) > z(f.Label5));
        QVERIFY(z(f.Label5) > z(f.Label4) && z(f.Label4) > z(f.Shape6) && z(f.Shape6) > z(f.Shape5));
        QVERIFY(z(f.Shape5) > z(f.Label3) && z(f.Label3) > z(f.Shape4) && z(f.Shape4) > z(f.Shape3));
        QVERIFY(z(f.Shape3) > z(f.Shape1) && z(f.Shape1) > z(f.Shape2) && z(f.Shape2) > z(f.Label1));
        QVERIFY(z(f.Label1) > z(f.Image1) && z(f.Image1) > z(f.Image2[2]));
        QCOMPARE(f.Label1->font().pixelSize(), 16);
        QVERIFY(f.Label1->font().bold());
        QCOMPARE(f.Label4->font().pixelSize(), 13);
        // A screenshot is saved only when the variable names a directory. The form is shown first
        // so that grab() has something painted.
        const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            f.Show();
            f.grab().save(dir + "/main_screen.png");
        }
    }

    // Over many runs every background and every badge turns up.
    void backgroundsAndBadgesVary() {
        QSet<QString> backgrounds, badges;
        // Fixed seeds 0 to 59 make the run repeatable. A new Form1 for each seed lets Form_Load
        // draw its random picks again.
        for (int seed = 0; seed < 60; ++seed) {
            Randomize(seed);
            Form1 f;
            f.Form_Load();
            for (VbImage* bg : f.Image2)
                if (!bg->isHidden()) backgrounds << bg->PictureName();
            badges << f.Image3->PictureName();
        }
        QCOMPARE(backgrounds.size(), 3);
        QCOMPARE(badges.size(), 4);
    }

    void phoneColourByRole_data() {
        QTest::addColumn<int>("gender");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("boy") << 1 << QColor(0x00, 0x00, 0xC0);
        QTest::newRow("hiroko") << 2 << QColor(0xC0, 0x40, 0x00);
        // Any gender other than 1 gets the same colour as 2.
        QTest::newRow("anything else") << 0 << QColor(0xC0, 0x40, 0x00);
    }
    void phoneColourByRole() {
        QFETCH(int, gender);
        QFETCH(QColor, colour);
        gs().playerGender = Integer(gender);
        Form1 f;
        f.Form_Load();
        QCOMPARE(f.Shape1->FillColor(), colour);
    }

    // Centring: (screen - window) rounded half to even, then halved toward zero; no clamping.
    // The screen is given as the window's outer size plus a difference.
    void centring_data() {
        QTest::addColumn<QSize>("difference");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("room to spare") << QSize(7545, 5700) << QPoint(3772, 2850);
        QTest::newRow("200 taller than the screen") << QSize(0, -200) << QPoint(0, -100);
        QTest::newRow("odd difference drops the half") << QSize(1, 3) << QPoint(0, 1);
        QTest::newRow("smaller by 1 rounds toward zero") << QSize(-1, -1) << QPoint(0, 0);
        QTest::newRow("smaller by 3") << QSize(-3, -3) << QPoint(-1, -1);
    }
    void centring() {
        QFETCH(QSize, difference);
        QFETCH(QPoint, expected);
        Form1 f;
        SetFakeScreenSizeTw(f.OuterWidthTw() + difference.width(), f.OuterHeightTw() + difference.height());
        CenterForm(f);
        // The fake size is cleared before comparing, because a failed QCOMPARE returns from the
        // slot and would otherwise leave the fake screen in place for later tests.
        SetFakeScreenSizeTw(0, 0);
        QCOMPARE(QPoint(f.LeftTw(), f.TopTw()), expected);
    }
};

QTEST_MAIN(TestMainScreen)
#include "test_main_screen.moc"
