// Where the game looks for its files. An installed game started from a
// directory with none of them goes to its data directory; one that holds
// any of them is used as it is, as always.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/asset_files.h"

class TestAssetDirectory : public QObject {
    Q_OBJECT
private slots:
    void gameFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isGameFile");
        QTest::newRow("a scene picture") << "KG301.dat" << true;
        QTest::newRow("a picture in other letters") << "kA004.dat" << true;
        QTest::newRow("a piece of music") << "so-dos.mid" << true;
        QTest::newRow("the bell") << "Tsugemi1.wav" << true;
        QTest::newRow("the manual") << "Tsugemihlp.html" << true;
        QTest::newRow("the day's plan is the player's, not the game's") << "TGDB.dat" << false;
        QTest::newRow("someone else's music") << "song.mid" << false;
        QTest::newRow("a picture-like name that is not one") << "KA01.dat" << false;
        QTest::newRow("a directory with a picture's name") << "KA001.dat/" << false;
    }
    void gameFiles() {
        QFETCH(QString, name);
        QFETCH(bool, isGameFile);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        QVERIFY(!HoldsGameFiles(dir));
        if (name.endsWith('/')) {
            QVERIFY(dir.mkdir(name.chopped(1)));
        } else {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
        QCOMPARE(HoldsGameFiles(dir), isGameFile);
    }

    // The test program is not installed: nothing lies where an installed
    // game keeps its data, so the current directory stays the only place.
    void notInstalled() { QVERIFY(InstalledDataDirectory().isEmpty()); }
};

QTEST_GUILESS_MAIN(TestAssetDirectory)
#include "test_asset_directory.moc"
