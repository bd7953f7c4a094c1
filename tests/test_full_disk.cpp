// A disk that fills up, an error of the disk, a file larger than the system
// allows: the game plays on, says so once for each file it could not write,
// keeps the last whole copy of every file it writes whole (the settings, the
// day's plan, the album, the lines read), and a day's log cut off by the
// failure continues up to its last whole record. The disk is the test's
// (tests/full_disk, preloaded): every write to the play-through's directory
// but the transcript counts, and after so many bytes the disk is full. Every
// day is a child process; all of them run at once.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "album/album_record.h"
#include "reader/read_lines.h"
#include "record/day_log.h"
#include "support/play_through.h"

namespace {
const QStringList kDay = {"--role", "2", "--name", "健太", "--seed", "31", "--strategy", "meet=first,pray"};
const QStringList kAllChapters = {"Title", "Setup", "Prologue", "SightseeingLoop", "StationEnding",
                                  "StaffRoll", "FortuneEpilogue", "EndCard", "End"};
const QMap<QString, QString> kClock = {{"TSUGEMI_CLOCK", "2026-05-05T12:00:30"}};
const QByteArray kEarlierSettings = "[Tsugemi]\nSeibetsu=1\nNamae=明博\nWindowScale=1\n";

// The player's files as the game names them: those in the data directory, the
// settings and the plan beside the program.
const QStringList kWholeFiles = {"data/Velkora/Tsugemi/album", "data/Velkora/Tsugemi/read_lines.dat",
                                 "config/Velkora.conf", "TGDB.dat"};

QMap<QString, QString> FullDisk(const PlayThrough& p, const QString& error, qint64 room) {
    QMap<QString, QString> env = kClock;
    env["LD_PRELOAD"] = TSUGEMI_FULL_DISK;
    env["TSUGEMI_FULL_DISK_PATHS"] = p.programDir();
    env["TSUGEMI_FULL_DISK_SPARE"] = p.programDir() + "/transcript.tsv";
    env["TSUGEMI_FULL_DISK_ROOM"] = QString::number(room);
    env["TSUGEMI_FULL_DISK_ERRNO"] = error;
    // Under AddressSanitizer its runtime would insist on being loaded first.
    env["ASAN_OPTIONS"] = qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0";
    return env;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// The game's warnings, one a line.
QStringList Warnings(const PlayThrough& p) {
    return p.err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^tsugemi: "));
}

// The lines read that a store holds, if it is a whole store.
std::optional<int> LinesRead(const PlayThrough& p) {
    const auto hashes = ReadLines::Parse(ReadAll(p.playerFile("read_lines.dat")), nullptr);
    if (!hashes) return std::nullopt;
    return int(hashes->size());
}

struct Day {
    QString name;
    QString error;
    qint64 room;
    QStringList how;  // how the day is left, if it is
    std::unique_ptr<PlayThrough> play;
    QMap<QString, QByteArray> before;  // the whole files as they were before the day
    std::vector<Shown> firstRun;
    QString firstErr;
    QByteArray logLeft;
};
}  // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
    std::vector<Day> days;
    // A day under a limit on the size of files (ulimit -f), the system's own.
    // Its transcript goes to a pipe, which no such limit holds back.
    PlayThrough limitedLayout;
    QProcess limited;
    static constexpr rlim_t kSizeLimit = 4096;
    // Settings on a disk with room for the lock QSettings takes beside them,
    // and for ten bytes more.
    PlayThrough settingsDisk;

    Day& day(const QString& n) {
        for (Day& d : days)
            if (d.name == n) return d;
        qFatal("no day %s", qPrintable(n));
    }

private slots:
    void initTestCase() {
        days.push_back({"full from the start", "ENOSPC", 0, {}, nullptr, {}, {}, {}, {}});
        days.push_back({"a disk error in the middle of the day", "EIO", 12000, {}, nullptr, {}, {}, {}, {}});
        days.push_back({"a file too large, the day left and continued", "EFBIG", 12000, {"--kill-at", "line:150"},
                        nullptr, {}, {}, {}, {}});
        for (Day& d : days) {
            d.play = std::make_unique<PlayThrough>();
            PlayThrough& p = *d.play;
            p.shortCredits();
            if (d.room == 0) {  // what an earlier day left
                WriteFile(p.programDir() + "/config/Velkora.conf", kEarlierSettings);
                WriteFile(p.programDir() + "/TGDB.dat", "an earlier day's plan\r\n");
                AlbumRecord album;
                album.daysFinished = 4;
                album.pictures = {"KA001", "KA002"};
                WriteFile(p.playerFile("album"), AlbumText(album));
                qputenv("XDG_DATA_HOME", (p.programDir() + "/data").toLocal8Bit());
                ReadLines read;
                read.MarkRead("宏子", "「おはよう」");
                QVERIFY(read.Save());
                qunsetenv("XDG_DATA_HOME");
                for (const QString& f : kWholeFiles) d.before[f] = ReadAll(p.programDir() + "/" + f);
            }
            p.start(kDay + d.how, FullDisk(p, d.error, d.room));
        }
        WriteFile(settingsDisk.programDir() + "/config/Velkora.conf", kEarlierSettings);
        QMap<QString, QString> roomForTheLock = FullDisk(settingsDisk, "ENOSPC", 10);
        roomForTheLock["TSUGEMI_FULL_DISK_PATHS"] = settingsDisk.programDir() + "/config";
        roomForTheLock["TSUGEMI_FULL_DISK_SPARE"] = settingsDisk.programDir() + "/config/Velkora.conf.lock";
        settingsDisk.start(kDay + QStringList{"--kill-at", "line:1"}, roomForTheLock);

        limitedLayout.shortCredits();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("XDG_CONFIG_HOME", limitedLayout.programDir() + "/config");
        e.insert("XDG_DATA_HOME", limitedLayout.programDir() + "/data");
        e.insert("TSUGEMI_DESIGN_DIR", limitedLayout.assets() + "/design");
        e.insert("TSUGEMI_CLOCK", kClock["TSUGEMI_CLOCK"]);
        limited.setProcessEnvironment(e);
        limited.setWorkingDirectory(limitedLayout.assets());
        limited.setChildProcessModifier([] {
            const rlimit r{kSizeLimit, kSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &r);
            std::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it (this test's own writes ignore it)
        });
        limited.start(limitedLayout.programDir() + "/tsugemi_autoplay", QStringList{"--transcript", "/dev/stdout"} + kDay);

        for (Day& d : days) {
            QVERIFY2(d.play->finish(300000), qPrintable(d.name + ": timed out"));
            if (d.how.isEmpty()) continue;
            // Left, and continued on a disk with room again.
            d.firstRun = d.play->transcript;
            d.firstErr = d.play->err;
            d.logLeft = ReadAll(d.play->playerFile("day.log"));
            d.play->start({"--continue", "--strategy", "meet=first,pray"}, kClock);
        }
        for (Day& d : days)
            if (!d.how.isEmpty()) QVERIFY2(d.play->finish(300000), qPrintable(d.name + ": timed out when continued"));
        QVERIFY2(limited.waitForFinished(300000), "the day under a limit on the size of files timed out");
        QVERIFY(settingsDisk.finish(60000));
    }

    // The settings stay whole (QSettings itself would keep their first ten
    // bytes and call that a success).
    void settingsKeptWhole() {
        QCOMPARE(settingsDisk.chapters().last(), QString("Prologue"));  // the setup was done
        QCOMPARE(ReadAll(settingsDisk.programDir() + "/config/Velkora.conf"), kEarlierSettings);
        QCOMPARE(Warnings(settingsDisk), QStringList{"tsugemi: could not write " + settingsDisk.programDir() +
                                                     "/config/Velkora.conf: No space left on device; its last copy is kept"});
    }

    // Past the limit the system would stop the game (SIGXFSZ); it plays on
    // instead, and its day's log, the one file that grows past the limit,
    // is named once.
    void fileSizeLimit() {
        const QString err = QString::fromUtf8(limited.readAllStandardError());
        QCOMPARE(limited.exitStatus(), QProcess::NormalExit);
        QVERIFY2(limited.exitCode() == 0, qPrintable(err));
        QVERIFY(limited.readAllStandardOutput().endsWith("chapter\t\tEnd\n"));
        const QStringList warnings = err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^tsugemi: "));
        QCOMPARE(warnings, QStringList{"tsugemi: could not write to " + limitedLayout.playerFile("day.log") +
                                       ": File too large; it keeps what was written before"});
    }

    // Whatever could not be written, the day plays to its end card, and each
    // file that failed is named once, with the system's reason.
    void playsOnAndSaysSoOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full from the start") << "full from the start" << "No space left on device";
        QTest::newRow("a disk error in the middle of the day") << "a disk error in the middle of the day"
                                                               << "Input/output error";
    }
    void playsOnAndSaysSoOnce() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        PlayThrough& p = *day(name).play;
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QCOMPARE(p.chapters(), kAllChapters);
        const QStringList warnings = Warnings(p);
        QVERIFY2(!warnings.isEmpty(), "nothing was said");
        for (const QString& w : warnings) QVERIFY2(w.contains(reason), qPrintable(w));
        for (const QString& f : kWholeFiles + QStringList{"data/Velkora/Tsugemi/day.log"})
            QVERIFY2(warnings.filter(p.programDir() + "/" + f).size() <= 1, qPrintable(p.err));
        // No temporary file is left behind, and the finished day leaves no log.
        QCOMPARE(QDir(p.programDir() + "/data/Velkora/Tsugemi").entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"album", "game.lock", "read_lines.dat"}));
        QCOMPARE(QDir(p.programDir() + "/config").entryList(QDir::Files | QDir::Hidden), QStringList{"Velkora.conf"});
    }

    // A disk full from the start: every file the day writes is named, once,
    // and every one written whole before is as it was, byte for byte.
    void fullFromTheStartKeepsTheLastCopies() {
        const Day& d = day("full from the start");
        const PlayThrough& p = *d.play;
        const QStringList warnings = Warnings(p);
        for (const QString& f : kWholeFiles) {
            QCOMPARE(warnings.filter(p.programDir() + "/" + f).size(), 1);
            QVERIFY2(ReadAll(p.programDir() + "/" + f) == d.before[f], qPrintable(f));
        }
        QCOMPARE(warnings.filter(p.playerFile("day.log.new")).size(), 1);
        QCOMPARE(warnings.size(), kWholeFiles.size() + 1);
    }

    // A disk error in the middle of the day: the album and the lines read
    // that were written before it are whole, and hold less than the day saw.
    void failingInTheMiddleKeepsWholeCopies() {
        const PlayThrough& p = *day("a disk error in the middle of the day").play;
        const std::optional<AlbumRecord> album = ParseAlbum(ReadAll(p.playerFile("album")), nullptr);
        QVERIFY(album);
        QVERIFY(!album->pictures.isEmpty());
        QCOMPARE(album->daysFinished, 0);  // the day's end could not be written
        const std::optional<int> read = LinesRead(p);
        QVERIFY(read);
        QVERIFY(*read > 0);
        QVERIFY(*read < LinesShown(p.transcript));
    }

    // A day's log cut off by the failure ends with its last whole record,
    // and the next start continues the day from there, to its end.
    void cutLogContinues() {
        const Day& d = day("a file too large, the day left and continued");
        const PlayThrough& p = *d.play;
        QVERIFY2(d.firstErr.contains(p.playerFile("day.log") + ": File too large"), qPrintable(d.firstErr));
        QVERIFY(d.logLeft.endsWith('\n'));
        QVERIFY(ParseDayLog(d.logLeft, nullptr));

        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QVERIFY2(Warnings(p).isEmpty(), qPrintable(p.err));
        QCOMPARE(p.chapters().mid(p.chapters().indexOf("Prologue")), kAllChapters.mid(2));
        // It went live at a line the first run had shown, before the last it showed.
        const auto mark = std::find_if(p.transcript.begin(), p.transcript.end(), [](const Shown& s) { return s.kind == "continued"; });
        QVERIFY(mark != p.transcript.end());
        const int replayed = LinesShown({p.transcript.begin(), mark});
        QVERIFY2(replayed > 1 && replayed < LinesShown(d.firstRun), qPrintable(QString::number(replayed)));
    }
};

QTEST_MAIN(TestFullDisk)
#include "test_full_disk.moc"
