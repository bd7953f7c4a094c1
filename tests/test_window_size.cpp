// The player's window size: every window of the game drawn 1, 1.5, 2 or 3
// times as large, each control at its twips times the scale and its text at
// its points times the scale; the main window in full screen, scaled to fit
// and centred on black; the choice from the menu, remembered in the settings.
#include <QActionGroup>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <functional>

#include "album/form6_album.h"
#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "credits/form4_staff_roll.h"
#include "credits/form5_end_card.h"
#include "platform/settings_store.h"
#include "reader/backlog.h"
#include "reader/help_window.h"
#include "reader/window_size_menu.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "screen/window_size.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "window/twips.h"

namespace {
std::unique_ptr<VbForm> MakeWindow(const QString& kind) {
    if (kind == "title") return std::make_unique<Form3>();
    if (kind == "setup") return std::make_unique<Form2>();
    if (kind == "main") {
        auto f = std::make_unique<Form1>();
        f->Form_Load();
        return f;
    }
    if (kind == "staff roll") return std::make_unique<Form4>();
    if (kind == "album") return std::make_unique<Form6>();
    return std::make_unique<Form5>();
}

// What a control was given, as read back through the window layer.
struct Placed {
    QWidget* w;
    QRect twips;
    double points;  // 0: no font of the designs
};

// The controls of a window: its children and the markers on the map.
std::vector<Placed> Controls(VbForm& form) {
    std::vector<Placed> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->parentWidget() != &form && !dynamic_cast<VbPicturePanel*>(w->parentWidget())) continue;
        out.push_back({w, QRect(LeftTw(w), TopTw(w), WidthTw(w), HeightTw(w)),
                       w->font().pixelSize() > 0 ? FontSizePt(w) : 0.0});
    }
    return out;
}

QRect PxAt(const QRect& tw, double s, QPoint origin = {}) {
    return QRect(origin.x() + TwipsToPx(tw.x(), s), origin.y() + TwipsToPx(tw.y(), s), TwipsToPx(tw.width(), s),
                 TwipsToPx(tw.height(), s));
}

// Every control where its twips say, at the window's scale, with its text at its points.
void CheckPlaced(const std::vector<Placed>& controls, double s, QPoint origin, const QString& where) {
    for (const Placed& c : controls) {
        const QString name = where + " " + c.w->metaObject()->className() + " at " +
                             QString("%1,%2").arg(c.twips.x()).arg(c.twips.y());
        const QPoint o = c.w->parentWidget() == c.w->window() ? origin : QPoint();
        if (dynamic_cast<VbLine*>(c.w)) {  // a line keeps a pen's width however short it is
            QCOMPARE(c.w->pos(), PxAt(c.twips, s, o).topLeft());
            QCOMPARE(c.w->width(), PxAt(c.twips, s).width());
            continue;
        }
        QVERIFY2(QRect(LeftTw(c.w), TopTw(c.w), WidthTw(c.w), HeightTw(c.w)) == c.twips, qPrintable(name));
        QVERIFY2(c.w->geometry() == PxAt(c.twips, s, o),
                 qPrintable(name + QString(": %1,%2 %3x%4").arg(c.w->x()).arg(c.w->y()).arg(c.w->width()).arg(c.w->height())));
        if (c.points > 0) {
            QVERIFY2(FontSizePt(c.w) == c.points, qPrintable(name));
            QVERIFY2(c.w->font().pixelSize() == PointsToPx(c.points, s), qPrintable(name));
        }
    }
}

QList<QAction*> Choices(QMenu* menu) {
    QList<QAction*> out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) out << a;
    return out;
}

QAction* Choice(QMenu* menu, const QString& text) {
    for (QAction* a : Choices(menu))
        if (a->text() == text) return a;
    return nullptr;
}

bool IsBlack(const QImage& img, int x, int y) { return img.pixelColor(x, y) == QColor(Qt::black); }
}  // namespace

class TestWindowSize : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        gs().playerGender = 1;
    }
    void cleanup() {
        if (Form1Exists()) form1().SetFullScreen(false);
        ChooseFullScreen(false);
        SetWindowScale(1.0);
        world.reset();
    }

    // Each window, drawn at each size and back: every control at its twips
    // times the scale, read back as the same twips, with no drift on return.
    void everyControlAtItsTwipsTimesTheScale_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("scale");
        for (const char* window : {"title", "setup", "main", "staff roll", "end card", "album"})
            for (double s : kWindowScales) QTest::addRow("%s x%g", window, s) << QString(window) << s;
    }
    void everyControlAtItsTwipsTimesTheScale() {
        QFETCH(QString, window);
        QFETCH(double, scale);
        auto form = MakeWindow(window);
        const QSize client = form->size() * kTwipsPerPixel;
        const std::vector<Placed> controls = Controls(*form);
        QVERIFY(controls.size() >= 3);
        QList<QRect> designed;
        for (const Placed& c : controls) designed << c.w->geometry();

        SetWindowScale(scale);  // the open window follows at once
        QCOMPARE(form->size(), QSize(TwipsToPx(client.width(), scale), TwipsToPx(client.height(), scale)));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        CheckPlaced(controls, scale, QPoint(), "changed to");

        auto fresh = MakeWindow(window);  // a window opened at this size looks the same
        CheckPlaced(Controls(*fresh), scale, QPoint(), "opened at");

        SetWindowScale(1.0);
        for (size_t i = 0; i < controls.size(); ++i) QCOMPARE(controls[i].w->geometry(), designed[int(i)]);
    }

    // Pictures at their natural size grow with the window: the scene picture
    // and the bus take the picture's size times the scale, in the same twips.
    void naturalSizePicturesGrow() {
        SetWindowScale(2.0);
        Form1 f;
        f.Image1->SetPicture(QPixmap(254, 254));
        QCOMPARE(f.Image1->size(), QSize(508, 508));
        QCOMPARE(WidthTw(f.Image1), 254 * 15);
        f.busg[0]->SetPicture(f.busg[1]->Picture());
        QCOMPARE(f.busg[0]->size(), f.busg[1]->Picture().size() * 2);
    }

    // Full screen: the window takes the screen, the design is scaled to fit
    // and centred, black all around (nothing placed below the design shows).
    void fullScreenFitsAndCentres_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("wide screen: black left and right") << QSize(1920, 1080);
        QTest::newRow("tall screen: black above and below") << QSize(800, 1000);
    }
    void fullScreenFitsAndCentres() {
        QFETCH(QSize, screen);
        SetWindowScale(1.5);
        Form1 f;
        f.Form_Load();
        const std::vector<Placed> controls = Controls(f);
        f.SetFullScreen(true);
        f.show();
        QVERIFY(f.windowState() & Qt::WindowFullScreen);
        f.resize(screen);  // the screen the platform gives it
        QCOMPARE(f.size(), screen);

        const double s = std::min(screen.width() / 521.0, screen.height() / 388.0);
        QCOMPARE(f.Scale(), s);
        const QSize content(TwipsToPx(7815, s), TwipsToPx(5820, s));
        const QPoint origin((screen.width() - content.width()) / 2, (screen.height() - content.height()) / 2);
        QCOMPARE(f.ContentOrigin(), origin);
        QVERIFY(origin.x() > 10 || origin.y() > 10);
        CheckPlaced(controls, s, origin, "full screen");

        const QImage shot = f.grab().toImage();
        const QRect inside(origin, content);
        for (QPoint p : {QPoint(2, 2), QPoint(screen.width() - 3, screen.height() - 3),
                         f.busg[1]->geometry().center(), f.busg[2]->geometry().topLeft()})
            if (!inside.contains(p) && shot.rect().contains(p)) QVERIFY2(IsBlack(shot, p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(shot.pixelColor(inside.topLeft() + QPoint(3, TwipsToPx(1600, s))), QColor(0xFE, 0xEF, 0xFC));

        // Back to a window at the size chosen before.
        f.SetFullScreen(false);
        QVERIFY(!(f.windowState() & Qt::WindowFullScreen));
        QCOMPARE(f.size(), QSize(782, 582));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        CheckPlaced(controls, 1.5, QPoint(), "after full screen");
        QVERIFY(!IsBlack(f.grab().toImage(), 2, 2));
    }

    // The menu: its five choices in Japanese, the current one checked, each
    // acting at once on the open windows and remembered for the next start.
    // Full screen chosen on an earlier day: the main window is made in full
    // screen and shows its first line before the screen's size has reached
    // it, or on a screen the design fills exactly. No black covers the design.
    void fullScreenFromTheStart_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("before the screen's size arrives") << QSize();
        QTest::newRow("a screen the design fills exactly") << QSize(1042, 776);
    }
    void fullScreenFromTheStart() {
        QFETCH(QSize, screen);
        SetWindowScale(1.5);
        ChooseFullScreen(true);
        Form1 f;
        f.Form_Load();
        f.show();
        if (screen.isValid()) f.resize(screen);
        QVERIFY(f.FullScreen());
        const QImage shot = f.grab().toImage();
        const QPoint paper = f.ContentOrigin() + QPoint(3, TwipsToPx(1600, f.Scale()));
        QCOMPARE(shot.pixelColor(paper), QColor(0xFE, 0xEF, 0xFC));
    }

    void menuActsAtOnceAndIsRemembered() {
        SetWindowScale(1.0);
        Form1& f = form1();
        f.Show();
        std::unique_ptr<QMenu> menu(WindowSizeMenu(nullptr));
        QCOMPARE(menu->title(), QString("画面サイズ"));
        QStringList texts;
        for (QAction* a : Choices(menu.get())) texts << a->text();
        QCOMPARE(texts, QStringList({"等倍", "1.5倍", "2倍", "3倍", "フルスクリーン"}));
        QVERIFY(Choice(menu.get(), "等倍")->isChecked());
        QVERIFY(!Choice(menu.get(), "フルスクリーン")->isChecked());

        Choice(menu.get(), "2倍")->trigger();
        QCOMPARE(f.size(), QSize(1042, 776));
        QCOMPARE(f.Label1->geometry(), PxAt(QRect(120, 4080, 7575, 1695), 2));
        QCOMPARE(GetSetting("WindowScale"), QString("2"));
        QVERIFY(Choice(menu.get(), "2倍")->isChecked() && !Choice(menu.get(), "等倍")->isChecked());

        Choice(menu.get(), "フルスクリーン")->trigger();
        QVERIFY(f.FullScreen());
        QCOMPARE(GetSetting("WindowFullScreen"), QString("1"));

        // Choosing a size leaves full screen; the menu shows it when it opens again.
        Choice(menu.get(), "1.5倍")->trigger();
        QVERIFY(!f.FullScreen());
        QCOMPARE(f.size(), QSize(782, 582));
        QCOMPARE(GetSetting("WindowFullScreen"), QString("0"));
        emit menu->aboutToShow();
        QVERIFY(!Choice(menu.get(), "フルスクリーン")->isChecked());
        QVERIFY(Choice(menu.get(), "1.5倍")->isChecked());

        // The next start reads both back.
        ChooseFullScreen(true);
        SetWindowScale(1.0);
        LoadWindowSizeSettings();
        QCOMPARE(WindowScale(), 1.5);
        QVERIFY(MainWindowFullScreen());
    }

    // The size changes while a line waits: the line stays, and a click on the
    // message window where it now is goes on with the story.
    void storyGoesOnAtTheNewSize() {
        Form1& f = form1();
        f.Show();
        QTimer::singleShot(0, [&f] {
            ChooseWindowScale(3.0);
            QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.Label1->geometry().center());
        });
        Say("宏子", "「大きくなったね。」");
        QCOMPARE(f.size(), QSize(1563, 1164));
        QVERIFY(f.Label1->Caption().startsWith("「大きくなったね。」"));
        QCOMPARE(f.Label4->Caption(), QString("宏子"));
    }

    // Settings written by hand or by another version: anything that is not one
    // of the choices gives the default.
    void storedSizeSurvivesJunk_data() {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("fullScreen");
        QTest::addColumn<double>("expectedScale");  // 0: the default for this screen
        QTest::addColumn<bool>("expectedFull");
        QTest::newRow("nothing stored") << "" << "" << 0.0 << false;
        QTest::newRow("2, full") << "2" << "1" << 2.0 << true;
        QTest::newRow("1.5 with spaces") << " 1.5 " << "0" << 1.5 << false;
        QTest::newRow("3") << "3" << "" << 3.0 << false;
        QTest::newRow("not a size") << "2.5" << "yes" << 0.0 << false;
        QTest::newRow("zero") << "0" << "2" << 0.0 << false;
        QTest::newRow("negative") << "-2" << "-1" << 0.0 << false;
        QTest::newRow("words") << "大きい" << "true" << 0.0 << false;
    }
    void storedSizeSurvivesJunk() {
        QFETCH(QString, scale);
        QFETCH(QString, fullScreen);
        QFETCH(double, expectedScale);
        QFETCH(bool, expectedFull);
        SaveSetting("WindowScale", scale);
        SaveSetting("WindowFullScreen", fullScreen);
        LoadWindowSizeSettings();
        const double fallback = DefaultWindowScale(QGuiApplication::primaryScreen()->availableGeometry().height());
        QCOMPARE(WindowScale(), expectedScale == 0 ? fallback : expectedScale);
        QCOMPARE(MainWindowFullScreen(), expectedFull);
    }

    // A first start picks the largest size at which the main window and its
    // title bar fit in two thirds of the screen's height.
    void defaultSizeFromTheScreen_data() {
        QTest::addColumn<int>("availableHeight");
        QTest::addColumn<double>("scale");
        QTest::newRow("600: not even x1 fits, x1 all the same") << 600 << 1.0;
        QTest::newRow("768 laptop") << 728 << 1.0;
        QTest::newRow("800: the headless screen the tests run on") << 800 << 1.0;
        QTest::newRow("1080p") << 1040 << 1.5;
        QTest::newRow("1200") << 1160 << 1.5;
        QTest::newRow("1440p") << 1400 << 2.0;
        QTest::newRow("4K") << 2120 << 3.0;
        QTest::newRow("8K") << 4280 << 3.0;
    }
    void defaultSizeFromTheScreen() {
        QFETCH(int, availableHeight);
        QFETCH(double, scale);
        QCOMPARE(DefaultWindowScale(availableHeight), scale);
    }

    // The history is drawn at the window's size: at 2x it is the 1x picture
    // twice as large (margins, columns and letters alike), not 1x margins
    // around large letters.
    void historyGrowsWithTheWindow() {
        auto shot = [](double scale) {
            SetWindowScale(scale);
            auto form = MakeWindow("main");
            Backlog history(form.get());
            history.Add({"美穂", "「もしもし？私、美穂。ねぇ、明日、暇？」", false});
            history.Add({"", "しばらく時間が経って…", true});
            history.Add({"宏子", "「うん。…でも美穂、なんでそんなにはしゃいでるの？」", false});
            history.Open();
            return history.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage one = shot(1.0);
        const QImage two = shot(2.0);
        if (const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR"); !dir.isEmpty()) two.save(dir + "/x2_history.png");
        QCOMPARE(two.size(), one.size() * 2);
        // Seen from afar (an eighth of the size), where letters are grey blots
        // and only where things stand counts.
        const QSize far = one.size() / 8;
        const QImage a = one.scaled(far, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = two.scaled(far, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qint64 difference = 0;
        for (int y = 0; y < far.height(); ++y)
            for (int x = 0; x < far.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        const double perPixel = double(difference) / (far.width() * far.height());
        qInfo("mean difference per pixel: %.2f", perPixel);
        QVERIFY2(perPixel < 10.0, qPrintable(QString::number(perPixel)));
    }

    // For the eyes: TSUGEMI_SCREENSHOT_DIR=dir saves every window at x2 and
    // the main window in full screen.
    void screenshots() {
        const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
        if (dir.isEmpty()) QSKIP("TSUGEMI_SCREENSHOT_DIR not set");
        world.reset();
        world = std::make_unique<TestWorld>(TestWorld::RealAssets);
        SetWindowScale(2.0);
        for (const QString& kind : {"title", "setup", "main", "staff roll", "end card", "album"}) {
            auto form = MakeWindow(kind);
            if (auto* main = dynamic_cast<Form1*>(form.get())) {
                main->Image1->SetPicture(QPixmap::fromImage(LoadPictureFile("KG400")), LargePictureFile("KG400"));
                main->Label4->SetCaption("宏子");
                main->Label1->SetCaption("「ねえ、あれ見て！　大きな門だよ。」\r\n" + QString(80, ' ') + "▼");
                main->Label3->SetCaption("12/13");
                main->Label5->SetCaption("");
            }
            if (auto* roll = dynamic_cast<Form4*>(form.get())) {
                roll->SetPicture(roll->Image2[0]->Picture(), roll->Image2[0]->LargeFile());
                roll->Image1->SetPicture(QPixmap::fromImage(LoadPictureFile("KE000")), LargePictureFile("KE000"));
                roll->Label1[0]->SetCaption("CG・アクリル画");
                roll->Label1[1]->SetCaption("楓坂\u3000ツゲ丸");
                SetLeftTw(roll->Label1[0], 120);
                SetLeftTw(roll->Label1[1], 400);
            }
            if (auto* card = dynamic_cast<Form5*>(form.get())) card->SetBackColor(QColor(240, 240, 240));
            if (auto* album = dynamic_cast<Form6*>(form.get())) {
                AlbumRecord seen;
                seen.daysFinished = 2;
                seen.pictures = {"KA001", "KA002", "KB001", "KG400", "KG401", "KG100", "KY003"};
                seen.fortunes[0][1] = true;
                album->ShowAlbum(seen);
            }
            form->show();
            QVERIFY(form->grab().save(QString("%1/x2_%2.png").arg(dir, QString(kind).replace(' ', '_'))));
            if (kind == "main") {
                form->SetFullScreen(true);
                form->resize(1920, 1080);
                QVERIFY(form->grab().save(dir + "/fullscreen_1920x1080.png"));
            }
        }
        std::unique_ptr<QWidget> help(OpenHelpWindow());
        QVERIFY(help && help->grab().save(dir + "/x2_help.png"));
    }
};

QTEST_MAIN(TestWindowSize)
#include "test_window_size.moc"
