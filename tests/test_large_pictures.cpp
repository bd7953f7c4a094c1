// Windows drawn larger than designed show their pictures from the large set:
// the scene picture, the title picture and the badge as shown carry detail
// that a smooth stretch of the design-size picture does not. At the design
// size every window is pixel for pixel what it was without the large set. A
// large painting that is missing or broken leaves the stretched picture, with
// one line on stderr.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

#include "app/form3_title.h"
#include "album/form6_album.h"
#include "credits/form4_staff_roll.h"
#include "platform/random.h"
#include "screen/form1.h"
#include "screen/scene.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "window/design_pictures.h"
#include "window/large_pictures.h"

namespace {
// How much fine detail a picture carries: the mean squared Laplacian of its
// brightness. A smooth stretch spreads every edge over several pixels and
// has little of it; a picture painted at the size it is shown has much more.
double Sharpness(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    int n = 0;
    for (int y = 1; y + 1 < img.height(); ++y) {
        const uchar* up = img.constScanLine(y - 1);
        const uchar* row = img.constScanLine(y);
        const uchar* down = img.constScanLine(y + 1);
        for (int x = 1; x + 1 < img.width(); ++x, ++n) {
            const double l = 4.0 * row[x] - row[x - 1] - row[x + 1] - up[x] - down[x];
            sum += l * l;
        }
    }
    return n ? sum / n : 0;
}

// What a control shows, in the device's pixels.
QImage Shown(QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The design-size picture smoothly stretched to the size shown: what a
// window drawn larger showed before there was a large set.
QImage Stretched(const QPixmap& picture, QSize size) {
    return picture.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// The windows that hold the pictures looked at here, opened at the window size in use.
struct Windows {
    std::unique_ptr<Form3> title = std::make_unique<Form3>();
    Form1& main = form1();
    explicit Windows(bool fullScreen) {
        ShowPicture("KG301");
        if (fullScreen) {
            main.SetFullScreen(true);
            main.show();
            main.resize(1920, 1080);  // the screen the platform gives it
        }
    }
    ~Windows() {
        main.SetFullScreen(false);
        main.Unload();  // made afresh next time, with the design directory of then
    }
    VbImage* Picture(const QString& which) {
        if (which == "scene picture") return main.Image1;
        if (which == "title picture") return title->Image1;
        return main.Image3;  // the badge
    }
};

// The large set out of reach (the scene pictures' large/ beside them, the
// design pictures' large/design beside their directory), or back in reach.
void ReachLargeSet(TestWorld& world, bool reach) {
    const QString assets = QStringLiteral(TSUGEMI_ASSETS);
    QFile::remove(world.path("large"));
    if (reach) QFile::link(assets + "/large", world.path("large"));
    const QString alone = world.path("design-alone/design");
    if (!reach && !QDir(alone).exists()) {
        QDir().mkpath(alone);
        const QDir real(assets + "/design");
        for (const QString& f : real.entryList(QDir::Files)) QFile::copy(real.filePath(f), alone + "/" + f);
    }
    SetDesignDirectory(reach ? assets + "/design" : alone);
    ForgetLargePictures();
}

QImage Filled(QSize size, const QColor& c) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
}  // namespace

class TestLargePictures : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;  // one for all cases: the real pictures take long to copy
private slots:
    void initTestCase() { world = std::make_unique<TestWorld>(TestWorld::RealAssets); }
    void cleanupTestCase() { world.reset(); }
    void init() {
        ReachLargeSet(*world, true);
        Randomize(12345);
        ResetGameState();
        gs().playerGender = 1;
    }
    void cleanup() {
        if (Form1Exists()) {
            form1().SetFullScreen(false);
            form1().Unload();
        }
        SetWindowScale(1.0);
    }

    // At 2x and in full screen on 1920x1080, the scene picture, the title
    // picture and the badge carry far more detail than the design-size
    // picture stretched; with the large set out of reach they are that
    // stretch again (and the measure tells the two apart).
    void sharperThanAStretch_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("fullScreen");  // the main window only; the title keeps the window size
        QTest::newRow("scene picture at 2x") << "scene picture" << 2.0 << false;
        QTest::newRow("scene picture in full screen") << "scene picture" << 1.5 << true;
        QTest::newRow("title picture at 2x") << "title picture" << 2.0 << false;
        QTest::newRow("title picture at 1.5x") << "title picture" << 1.5 << false;
        QTest::newRow("badge at 2x") << "badge" << 2.0 << false;
        QTest::newRow("badge in full screen") << "badge" << 1.5 << true;
    }
    void sharperThanAStretch() {
        QFETCH(QString, picture);
        QFETCH(double, scale);
        QFETCH(bool, fullScreen);
        SetWindowScale(scale);
        auto measure = [&](double* shownSharpness, double* stretchSharpness) {
            Windows windows(fullScreen);
            VbImage* control = windows.Picture(picture);
            const QImage shown = Shown(control);
            QVERIFY(shown.width() >= control->Picture().width() * 1.5);
            *shownSharpness = Sharpness(shown);
            *stretchSharpness = Sharpness(Stretched(control->Picture(), shown.size()));
        };
        double large = 0, stretch = 0, alone = 0, stretchAlone = 0;
        measure(&large, &stretch);
        ReachLargeSet(*world, false);
        {
            StderrCapture err;
            measure(&alone, &stretchAlone);
        }
        qInfo("%s: shown %.0f, without the large set %.0f, the stretch %.0f", qPrintable(picture), large, alone, stretch);
        QVERIFY2(large > 2.0 * stretch, qPrintable(QString("%1 against %2").arg(large).arg(stretch)));
        QVERIFY2(alone < 1.3 * stretchAlone, qPrintable(QString("%1 against %2").arg(alone).arg(stretchAlone)));
    }

    // On a screen of pixel ratio 2 (QT_SCALE_FACTOR=2) a window at 1x is
    // drawn in twice as many pixels: the large painting fills them.
    void sharpOnADenseScreen() {
        Form1& f = form1();
        ShowPicture("KG301");
        QPixmap dense(f.Image1->size() * 2);
        dense.setDevicePixelRatio(2);
        f.Image1->render(&dense);
        const QImage shown = dense.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(508, 508));
        QVERIFY(Sharpness(shown) > 2.0 * Sharpness(Stretched(f.Image1->Picture(), shown.size())));
    }

    // At the design size each window shows exactly what it showed before
    // there was a large set, and the scene picture exactly its file.
    void designSizeUnchanged_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"title", "main", "map", "staff roll", "album"}) QTest::newRow(w) << QString(w);
    }
    void designSizeUnchanged() {
        QFETCH(QString, window);
        auto shot = [&window]() {
            ForgetLargePictures();
            Randomize(12345);  // the same paper and badge each time
            std::unique_ptr<VbForm> own;
            VbForm* form = nullptr;
            if (window == "title") {
                form = (own = std::make_unique<Form3>()).get();
            } else if (window == "staff roll") {
                auto roll = std::make_unique<Form4>();
                roll->SetPicture(roll->Image2[1]->Picture(), roll->Image2[1]->LargeFile());
                roll->Image1->SetPicture(QPixmap::fromImage(LoadPictureFile("KE001")), LargePictureFile("KE001"));
                form = (own = std::move(roll)).get();
            } else if (window == "album") {
                auto album = std::make_unique<Form6>();
                AlbumRecord seen;
                seen.pictures = {"KA001", "KG400", "KY003"};
                album->ShowAlbum(seen);
                album->Image1_Click(0);
                form = (own = std::move(album)).get();
            } else {
                Form1& f = form1();
                ShowPicture("KG301");
                if (window == "map") f.Picture1->show();
                form = &f;
            }
            form->show();
            QImage img = form->grab().toImage();
            if (Form1Exists()) form1().Unload();
            return img;
        };
        const QImage with = shot();
        ReachLargeSet(*world, false);
        const QImage without = shot();
        QCOMPARE(with.size(), without.size());
        QVERIFY(with == without);
        if (window == "main") {
            const QImage file = LoadPictureFile("KG301").convertToFormat(QImage::Format_RGB32);
            Form1& f = form1();
            ShowPicture("KG301");
            f.show();
            QVERIFY(Shown(f.Image1) == file);
        }
    }

    // The large painting missing, not a picture, or cut off: the picture is
    // drawn stretched as before, and stderr gets one line naming the file,
    // however often it is drawn. A good one is what is shown.
    void missingOrBrokenLargePainting_data() {
        QTest::addColumn<QByteArray>("large");  // the file's bytes; "none": no file
        QTest::addColumn<bool>("used");
        QByteArray jpeg;
        {
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            Filled(QSize(120, 90), Qt::blue).save(&b, "JPEG");
        }
        QTest::newRow("missing") << QByteArray("none") << false;
        QTest::newRow("not a picture") << QByteArray("this is no picture at all") << false;
        QTest::newRow("cut off") << jpeg.left(jpeg.size() / 2) << false;
        QTest::newRow("a good one") << jpeg << true;
    }
    void missingOrBrokenLargePainting() {
        QFETCH(QByteArray, large);
        QFETCH(bool, used);
        const QString file = world->path("large-painting.jpg");
        QFile::remove(file);
        if (large != "none") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(large) == large.size());
        }
        SetWindowScale(2.0);
        VbForm form;
        form.SetClientSizeTw(3000, 3000);
        QImage design = Filled(QSize(40, 30), Qt::red);
        QPainter(&design).fillRect(0, 0, 20, 30, Qt::yellow);  // an edge a stretch softens
        auto* picture = new VbImage(&form);
        auto* before = new VbImage(&form);  // the same picture as it was drawn without a large set
        picture->SetPicture(QPixmap::fromImage(design), file);
        before->SetPicture(QPixmap::fromImage(design));
        SetTopTw(before, 1500);
        form.show();
        QCOMPARE(picture->size(), QSize(80, 60));

        StderrCapture err;
        const QImage first = Shown(picture);
        picture->update();
        const QImage again = Shown(picture);
        QCOMPARE(first, again);
        const QStringList lines = err.text().split('\n', Qt::SkipEmptyParts);
        if (used) {
            QVERIFY2(lines.isEmpty(), qPrintable(err.text()));
            const QColor c = first.pixelColor(10, 10);  // the large painting's blue, not the red one
            QVERIFY2(c.blue() > 200 && c.red() < 50, qPrintable(c.name()));
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].contains(file), qPrintable(lines[0]));
            QVERIFY(first == Shown(before));
        }
    }

    // A picture at one size is reduced once: asked again, the same pixels
    // come back; at another size, others.
    void reducedOncePerSize() {
        const QString title = LargeDesignFile("title.jpg");
        const QPixmap a = LargePicture(title, QSize(800, 800), 1.0);
        QVERIFY(!a.isNull());
        QCOMPARE(LargePicture(title, QSize(800, 800), 1.0).cacheKey(), a.cacheKey());
        const QPixmap b = LargePicture(title, QSize(600, 600), 1.0);
        QCOMPARE(b.size(), QSize(600, 600));
        QVERIFY(b.cacheKey() != a.cacheKey());
        const QPixmap dense = LargePicture(title, QSize(800, 800), 2.0);
        QCOMPARE(dense.devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(TestLargePictures)
#include "test_large_pictures.moc"
