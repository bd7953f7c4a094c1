// The album: its file (read back as written, damaged ones set aside, facts
// merged with what is on disk), the title's album button, and the album
// window with its prints, fortunes and events.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "album/album_record.h"
#include "album/album_viewer.h"
#include "album/form6_album.h"
#include "app/form3_title.h"
#include "platform/player_files.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "window/design_pictures.h"

namespace {
QString AlbumPath() { return PlayerFilePath("album"); }

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

AlbumRecord SomeDays() {
    AlbumRecord a;
    a.daysFinished = 2;
    a.pictures = {"KA001", "kA004", "KG302", "KB105", "KE000"};
    a.fortunes[4][1] = true;  // 大吉, playing 宏子
    a.fortunes[0][0] = true;  // 末吉, playing the boy
    a.reunions[kUnluckyReunion] = true;
    a.godAppeared = true;
    return a;
}

QStringList ButtonsOf(const QWidget& w) {
    QStringList out;
    for (const QPushButton* b : w.findChildren<QPushButton*>()) out << b->text();
    return out;
}
}  // namespace

class TestAlbum : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        ForgetAlbumNotes();
    }
    void cleanup() {
        if (Form6Exists()) form6().Unload();
        world.reset();
    }

    // The file reads back as it was written, and a person can read it.
    void fileRoundTrip() {
        const AlbumRecord a = SomeDays();
        const QByteArray text = AlbumText(a);
        QVERIFY(text.startsWith("tsugemi-album 1\n"));
        QVERIFY(text.contains("\ndays 2\n"));
        QVERIFY(text.contains("\npicture kA004\n"));
        QVERIFY(text.contains(QStringLiteral("\nfortune 大吉 hiroko\n").toUtf8()));
        QVERIFY(text.contains("\nreunion unlucky\nshrine god\n"));
        QString why;
        QCOMPARE(ParseAlbum(text, &why), std::optional<AlbumRecord>(a));
        // Comments, blank lines, CR LF and any letter case of a picture name are taken as well.
        const QByteArray byHand = "tsugemi-album 1\r\n# mine\r\n\r\ndays 1\r\npicture ka004\r\nshrine closed\r\n";
        const std::optional<AlbumRecord> b = ParseAlbum(byHand, &why);
        QVERIFY2(b, qPrintable(why));
        QCOMPARE(b->daysFinished, 1);
        QCOMPARE(b->pictures, QSet<QString>{"kA004"});
        QVERIFY(b->shrineClosed && !b->godAppeared);
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another format") << QByteArray("days 3\n");
        QTest::newRow("a later version") << QByteArray("tsugemi-album 2\ndays 3\n");
        QTest::newRow("cut off in a line") << QByteArray("tsugemi-album 1\ndays 3\npict");
        QTest::newRow("no such picture") << QByteArray("tsugemi-album 1\npicture KX001\n");
        QTest::newRow("negative days") << QByteArray("tsugemi-album 1\ndays -1\n");
        QTest::newRow("days not a number") << QByteArray("tsugemi-album 1\ndays many\n");
        QTest::newRow("no such fortune") << QStringLiteral("tsugemi-album 1\nfortune 凶 boy\n").toUtf8();
        QTest::newRow("no such role") << QStringLiteral("tsugemi-album 1\nfortune 吉 miho\n").toUtf8();
        QTest::newRow("no such reunion") << QByteArray("tsugemi-album 1\nreunion happy\n");
        QTest::newRow("not text") << QByteArray("tsugemi-album 1\npicture KA\xff\xfe\n");
    }
    // A damaged album is set aside, kept under another name, and a new one begins.
    void damagedFiles() {
        QFETCH(QByteArray, text);
        QString why;
        QVERIFY(!ParseAlbum(text, &why));
        QVERIFY(!why.isEmpty());

        QVERIFY(WritePlayerFile("album", text));
        QCOMPARE(ReadAlbum(), AlbumRecord{});
        QVERIFY(!QFile::exists(AlbumPath()));
        QCOMPARE(FileBytes(AlbumPath() + ".damaged"), text);
        NoteInAlbum([](AlbumRecord& a) { a.pictures.insert("KA002"); });
        QCOMPARE(ReadAlbum().pictures, QSet<QString>{"KA002"});
    }

    // What another run wrote meanwhile is kept; something known already is not written again.
    void notesMergeWithTheFile() {
        NoteInAlbum([](AlbumRecord& a) { a.pictures.insert("KA001"); });
        AlbumRecord other = ReadAlbum();
        other.pictures.insert("KY007");
        other.shrineClosed = true;
        other.daysFinished = 4;
        QVERIFY(WritePlayerFile("album", AlbumText(other)));
        NoteInAlbum([](AlbumRecord& a) { a.fortunes[2][0] = true; });
        NoteInAlbum([](AlbumRecord& a) { ++a.daysFinished; });
        const AlbumRecord now = ReadAlbum();
        QCOMPARE(now.pictures, (QSet<QString>{"KA001", "KY007"}));
        QVERIFY(now.shrineClosed && now.fortunes[2][0]);
        QCOMPARE(now.daysFinished, 5);

        QVERIFY(QFile::remove(AlbumPath()));
        NoteInAlbum([](AlbumRecord& a) { a.pictures.insert("KA001"); });
        QVERIFY(!QFile::exists(AlbumPath()));
    }

    // The title window gets its album button only once a day has been finished.
    void titleAlbumButton_data() {
        QTest::addColumn<QByteArray>("album");
        QTest::addColumn<bool>("button");
        QTest::newRow("no album yet") << QByteArray() << false;
        QTest::newRow("a day broken off") << QByteArray("tsugemi-album 1\ndays 0\npicture KA001\n") << false;
        QTest::newRow("damaged") << QByteArray("tsugemi-album 1\ndays x\n") << false;
        QTest::newRow("one day finished") << QByteArray("tsugemi-album 1\ndays 1\n") << true;
    }
    void titleAlbumButton() {
        QFETCH(QByteArray, album);
        QFETCH(bool, button);
        if (!album.isEmpty()) QVERIFY(WritePlayerFile("album", album));
        SetDesignDirectory(QStringLiteral(TSUGEMI_ASSETS) + "/design");  // the real title picture, to look at
        Form3 f;
        f.Form_Load();
        const QString shots = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
        if (!shots.isEmpty()) f.grab().save(shots + "/title-" + QTest::currentDataTag() + ".png");
        if (!button) {
            QVERIFY(!f.Command3);
            QCOMPARE(ButtonsOf(f), (QStringList{"Start", "?"}));
            return;
        }
        QCOMPARE(ButtonsOf(f), (QStringList{"Start", "?", "アルバム"}));
        // Inside the window, clear of the help button and of Start's row, where
        // more buttons may join Start.
        const QRect start = f.Command1->geometry();
        const QRect album3 = f.Command3->geometry();
        QVERIFY(f.rect().contains(album3));
        QVERIFY(!album3.intersects(f.Command2->geometry()));
        QVERIFY(album3.bottom() < start.top() || album3.top() > start.bottom());
    }

    // Opening the album leaves the title, its music and its closing rule alone;
    // Start takes the album away with the title.
    void albumFromTheTitle() {
        QVERIFY(WritePlayerFile("album", AlbumText(SomeDays())));
        Form3& title = form3();
        title.Show();
        ClickWidget(title.Command3);
        QVERIFY(Form6Exists() && form6().isVisible());
        QVERIFY(title.isVisible());
        form6().close();  // the close box
        QVERIFY(!form6().isVisible());
        QVERIFY(title.isVisible() && !title.Unloaded());
        ClickWidget(title.Command3);
        QVERIFY(Form6Exists() && form6().isVisible());
        ClickWidget(title.Command1);
        QVERIFY(!Form6Exists());
        QVERIFY(title.Unloaded());
    }

    // Every one of the 62 pictures has its print, in the story's order; seen ones
    // in colour and openable, the others blank.
    void albumWindow() {
        world.reset();  // the stand-ins make a dull picture
        world = std::make_unique<TestWorld>(TestWorld::RealAssets);
        const AlbumRecord days = SomeDays();
        QVERIFY(WritePlayerFile("album", AlbumText(days)));
        Form6& f = form6();
        f.Show();
        QStringList order;
        for (int i = 0; i < kAlbumPictureCount; ++i) order << f.PictureAt(i).name;
        const QStringList all = AllScenePictureNames();
        QCOMPARE(QSet<QString>(order.begin(), order.end()), QSet<QString>(all.begin(), all.end()));
        QCOMPARE(order.mid(0, 6), (QStringList{"KA001", "KA002", "KA003", "KA013", "kA004", "KG001"}));
        QCOMPARE(order.mid(49), (QStringList{"KB001", "KB004", "KB002", "KB003", "KB005", "KB101", "KB102", "KB103",
                                             "KB104", "KB105", "KE000", "KE001", "KE002"}));
        for (int i = 0; i < kAlbumPictureCount; ++i) {
            const bool seen = days.pictures.contains(order[i]);
            QCOMPARE(f.Seen(i), seen);
            QCOMPARE(f.Image1[i]->PictureName(), seen ? order[i] : QString());
        }
        QCOMPARE(f.Label2->Caption(), QString("旅を終えた日　2日"));
        QCOMPARE(f.Label3->Caption(), QString("見た絵　5 / 62"));
        // Under each fortune the roles that drew it in their colours, the others faint.
        for (int rank = 1; rank <= 5; ++rank)
            for (int role = 0; role < 2; ++role) {
                VbLabel* tag = f.Label4[rank - 1][role];
                QCOMPARE(tag->Caption(), QString(role == 0 ? "おとこのこ" : "おんなのこ"));
                const QColor inside = tag->grab().toImage().pixelColor(3, 3);
                const QColor lit = role == 0 ? QColor(192, 255, 255) : QColor(248, 171, 224);
                QCOMPARE(inside == lit, days.fortunes[rank - 1][role]);
            }
        QCOMPARE(f.Label5[1]->Caption(), QString("アンラッキー"));
        QCOMPARE(f.Label5[0]->Caption(), QString("？？？"));
        QCOMPARE(f.Label5[3]->Caption(), QString("神様"));
        QCOMPARE(f.Label5[4]->Caption(), QString("？？？"));
        // Every print lies inside the window, none over another.
        for (int i = 0; i < kAlbumPictureCount; ++i) {
            QVERIFY(f.rect().contains(f.Image1[i]->geometry()));
            for (int j = i + 1; j < kAlbumPictureCount; ++j)
                QVERIFY(!f.Image1[i]->geometry().intersects(f.Image1[j]->geometry()));
        }
        const QString shots = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
        if (!shots.isEmpty()) f.grab().save(shots + "/album.png");

        // A seen print opens at full size; a click puts it away; an unseen one stays shut.
        const int kg302 = int(order.indexOf("KG302"));
        ClickWidget(f.Image1[kg302]);
        QVERIFY(f.Picture1->isVisible());
        QCOMPARE(f.Picture1->Image1->PictureName(), QString("KG302"));
        QCOMPARE(f.Picture1->Image1->size(), QSize(254, 254));
        QCOMPARE(f.Picture1->Label1->Caption(), QString("清水寺　みんなで"));
        if (!shots.isEmpty()) f.grab().save(shots + "/album-print.png");
        ClickWidget(f.Picture1);
        QVERIFY(!f.Picture1->isVisible());
        // A double click on a print: its first click opens it, and the rest of
        // it (the double-click and its release) lands on the opened print and
        // does not put it away.
        ClickWidget(f.Image1[kg302]);
        const QPoint middle = f.Picture1->rect().center();
        QTest::mouseEvent(QTest::MouseDClick, f.Picture1, Qt::LeftButton, {}, middle);
        QTest::mouseRelease(f.Picture1, Qt::LeftButton, {}, middle);
        QVERIFY(f.Picture1->isVisible());
        ClickWidget(f.Picture1);
        QVERIFY(!f.Picture1->isVisible());
        ClickWidget(f.Image1[order.indexOf("KA002")]);
        QVERIFY(!f.Picture1->isVisible());
    }
};

QTEST_MAIN(TestAlbum)
#include "test_album.moc"
