// The player's own files: where they live, atomic replacement, damaged files
// set aside, and the append-only log surviving a reopen.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/player_files.h"

class TestPlayerFiles : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    QString dataDir() const { return home.filePath("data/Velkora/Tsugemi"); }

private slots:
    void init() {
        qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
        QDir(home.filePath("data")).removeRecursively();
    }

    void directoryFollowsXdgRule() {
        QCOMPARE(PlayerDataDirectory(), dataDir());
        // A relative XDG_DATA_HOME is ignored, as the XDG rule says.
        qputenv("XDG_DATA_HOME", "relative/dir");
        QCOMPARE(PlayerDataDirectory(), QDir::homePath() + "/.local/share/Velkora/Tsugemi");
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(PlayerDataDirectory(), QDir::homePath() + "/.local/share/Velkora/Tsugemi");
    }

    void writeReplacesWholeFileAndReadsBack() {
        QVERIFY(!ReadPlayerFile("album").has_value());
        QVERIFY(WritePlayerFile("album", "first version, rather long\n"));
        QVERIFY(WritePlayerFile("album", "second\n"));
        QCOMPARE(ReadPlayerFile("album").value(), QByteArray("second\n"));
        // Nothing but the file itself is left behind in the directory.
        QCOMPARE(QDir(dataDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"album"});
    }

    void writeFailureIsReportedNotFatal() {
        // A plain file where the directory should be: nothing can be created below it.
        QDir().mkpath(home.filePath("data/Velkora"));
        QFile blocker(dataDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!WritePlayerFile("album", "x"));
        PlayerAppendFile log;
        QVERIFY(!log.Open("day.log", false));
        QVERIFY(!log.Append("record\n"));
    }

    // Damaged files go aside under a new name each time, so earlier ones stay.
    void setAsideKeepsEveryDamagedCopy() {
        for (const QByteArray& junk : {QByteArray("junk 1"), QByteArray("junk 2"), QByteArray("junk 3")}) {
            QVERIFY(WritePlayerFile("read-lines", junk));
            const QString moved = SetAsidePlayerFile("read-lines", "test");
            QVERIFY(!moved.isEmpty());
            QFile f(moved);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), junk);
        }
        QCOMPARE(QDir(dataDir()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"read-lines.damaged", "read-lines.damaged-2", "read-lines.damaged-3"}));
        QVERIFY(!ReadPlayerFile("read-lines").has_value());
    }

    void unreadableFileIsSetAside() {
        QDir().mkpath(dataDir() + "/album");  // a directory in the file's place
        QVERIFY(!ReadPlayerFile("album").has_value());
        QVERIFY(QFileInfo(dataDir() + "/album.damaged").isDir());
        QVERIFY(!QFileInfo::exists(dataDir() + "/album"));
    }

    void appendKeepsRecordsAcrossReopen() {
        {
            PlayerAppendFile log;
            QVERIFY(log.Open("day.log", true));
            QVERIFY(log.Append("one\n"));
            QVERIFY(log.Append("two\n"));
            QVERIFY(log.Sync());
        }
        {
            PlayerAppendFile log;
            QVERIFY(log.Open("day.log", false));
            QVERIFY(log.Append("three\n"));
        }
        QCOMPARE(ReadPlayerFile("day.log").value(), QByteArray("one\ntwo\nthree\n"));
        PlayerAppendFile fresh;
        QVERIFY(fresh.Open("day.log", true));
        fresh.Close();
        QCOMPARE(ReadPlayerFile("day.log").value(), QByteArray());
        QVERIFY(RemovePlayerFile("day.log"));
        QVERIFY(RemovePlayerFile("day.log"));  // gone already: still true
    }
};

QTEST_GUILESS_MAIN(TestPlayerFiles)
#include "test_player_files.moc"
