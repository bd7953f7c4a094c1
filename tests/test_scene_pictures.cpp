// Scene pictures from files, the interlude while time passes, and the phone.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTest>

#include "screen/form1.h"
#include "screen/scene.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"

class TestScenePictures : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        gs().playerGender = 1;
        form1().Show();
    }
    void cleanup() {
        StopRinging();
        world.reset();
    }

    // Every picture the story asks for loads from the generated assets.
    void everyGeneratedPictureLoads() {
        TestWorld real(TestWorld::RealAssets);
        const QStringList names = AllScenePictureNames();
        QCOMPARE(names.size(), 62);
        for (const QString& n : names) {
            const QImage img = LoadPictureFile(n);
            QVERIFY2(!img.isNull(), qPrintable(n));
            QVERIFY2(img.width() >= 200 && img.height() >= 200, qPrintable(n));
        }
    }

    // The file is found whatever the letter case of the name or of the file.
    void letterCase_data() {
        QTest::addColumn<QString>("fileOnDisk");
        QTest::addColumn<QString>("asked");
        QTest::newRow("kA004 finds KA004.dat") << "KA004.dat" << "kA004";
        QTest::newRow("KG301 finds kg301.DAT") << "kg301.DAT" << "KG301";
    }
    void letterCase() {
        QFETCH(QString, fileOnDisk);
        QFETCH(QString, asked);
        for (const QString& n : AllScenePictureNames()) QFile::remove(world->path(n.toUpper() + ".dat"));
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::green);
        QVERIFY(img.save(world->path(fileOnDisk), "JPEG"));
        ShowPicture(asked);
        QCOMPARE(form1().Image1->Picture().size(), QSize(30, 20));
    }

    // The content decides the format: a BMP under a .dat name shows at its natural size.
    void bmpUnderDatName() {
        QImage img(120, 90, QImage::Format_RGB32);
        img.fill(QColor(10, 200, 30));
        QVERIFY(img.save(world->path("KM001.dat"), "BMP"));
        ShowPicture("KM001");
        Form1& f = form1();
        QCOMPARE(f.Image1->Picture().size(), QSize(120, 90));
        QCOMPARE(f.Image1->size(), QSize(120, 90));
        QCOMPARE(QPoint(LeftTw(f.Image1), TopTw(f.Image1)), QPoint(1560, 120));
        QCOMPARE(f.Image1->Picture().toImage().pixelColor(5, 5), QColor(10, 200, 30));
    }

    // A JPEG is whole once its end-of-image marker is there; what a camera or a
    // copy puts after it does not make it "cut off".
    void jpegWithBytesAfterItsEnd_data() {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("zero padding") << false << QByteArray(700, '\0');
        QTest::newRow("a trailer with marker-like bytes") << false << QByteArray("\xFF\xD8\xFF\xDA trailer \xFF\x00\xFF");
        QTest::newRow("progressive, then text") << true << QByteArray("\r\nsaved by a camera\r\n");
    }
    void jpegWithBytesAfterItsEnd() {
        QFETCH(bool, progressive);
        QFETCH(QByteArray, after);
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(QColor(200, 40, 90));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        QVERIFY(writer.write(img));
        QFile f(world->path("KM001.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes + after);
        f.close();
        ShowPicture("KM001");
        QCOMPARE(form1().Image1->Picture().size(), QSize(64, 48));
    }

    // The interlude: which picture when, and the bell only during the narration at a shrine.
    void timePasses_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("withMiho");
        QTest::addColumn<int>("prayState");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("bellDuring");
        QTest::newRow("place 3 alone") << 3 << 0 << 0 << "KG301" << false;
        QTest::newRow("place 3 with the group") << 3 << -1 << 0 << "KG302" << false;
        QTest::newRow("shrine 1 before praying") << 1 << 0 << 0 << "KG101" << true;
        QTest::newRow("shrine 7 before praying") << 7 << 0 << 0 << "KG701" << true;
        QTest::newRow("shrine 7 with the group") << 7 << -1 << 0 << "KG702" << false;
        QTest::newRow("shrine 1 after praying") << 1 << 0 << 1 << "KG101" << false;
        QTest::newRow("shrine 1 after the god") << 1 << 0 << 2 << "KG101" << false;
    }
    void timePasses() {
        QFETCH(int, place);
        QFETCH(int, withMiho);
        QFETCH(int, prayState);
        QFETCH(QString, last);
        QFETCH(bool, bellDuring);
        GameState& g = gs();
        g.currentPlace = Integer(place);
        g.withMiho = Flag(withMiho);
        g.prayState = std::uint8_t(prayState);
        g.shrineBellEnabled = kTrue;  // whatever it was, the interlude decides
        Transcript t;
        bool bellSeen = false;
        QString pictureDuring;
        QTimer::singleShot(0, [&] {
            bellSeen = g.shrineBellEnabled != 0;
            pictureDuring = form1().Image1->PictureName();
            form1().Label1_Click();
        });
        TimePasses();
        QCOMPARE(bellSeen, bellDuring);
        QCOMPARE(pictureDuring, "KG" + QString::number(place) + "00");
        QCOMPARE(g.shrineBellEnabled, Flag(0));
        QCOMPARE(form1().Image1->PictureName(), last);
        QVERIFY(t.contains("narrate", "しばらく時間が経って…"));
    }

    // The phone: idle, ringing with the caller's name and a flashing lamp, idle again.
    void ringing() {
        Form1& f = form1();
        QCOMPARE(f.Timer1->Interval(), 0);
        StartRinging("美穂");
        StartRinging("美穂");  // a second call in a row keeps ringing
        QCOMPARE(f.Label5->Caption(), QString("着信:美穂"));
        QCOMPARE(f.Shape3->FillColor(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(f.Timer1->Interval(), 220);
        QSet<QRgb> lamp;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 800) {
            QTest::qWait(20);
            lamp.insert(f.Shape5->FillColor().rgb());
        }
        QCOMPARE(lamp, (QSet<QRgb>{QColor(0x00, 0x80, 0x80).rgb(), QColor(0x00, 0xFF, 0xFF).rgb()}));
        StopRinging();
        QCOMPARE(f.Label5->Caption(), QString());
        QCOMPARE(f.Shape3->FillColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(f.Shape5->FillColor(), QColor(0x00, 0x80, 0x80));
        QCOMPARE(f.Timer1->Interval(), 0);
        QVERIFY(!f.Timer1->Enabled());
        StopRinging();  // when nothing rings it stays idle
        QCOMPARE(f.Shape3->FillColor(), QColor(0xC0, 0xC0, 0xC0));
    }

    // A lamp of any other colour becomes teal at the next flash.
    void lampOfAnotherColour() {
        form1().Shape5->SetFillColor(Qt::red);
        Timer1_Timer();
        QCOMPARE(form1().Shape5->FillColor(), QColor(0x00, 0x80, 0x80));
        Timer1_Timer();
        QCOMPARE(form1().Shape5->FillColor(), QColor(0x00, 0xFF, 0xFF));
    }
};

QTEST_MAIN(TestScenePictures)
#include "test_scene_pictures.moc"
