// The day's log as a file: every record reads back as written; a record torn
// by a power cut at the end is dropped; anything else wrong sets the whole log
// aside; a new day's log replaces the old one only when it is kept.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/player_files.h"
#include "record/day_log.h"

namespace {
// Builds a chapter record and fills only its name; every other field keeps the DayRecord default.
DayRecord Chapter(const char* name) {
    DayRecord r;
    r.kind = DayRecord::Chapter;
    r.chapter = QString::fromLatin1(name);
    return r;
}
DayRecord Clock(const QDateTime& when) {
    DayRecord r;
    r.kind = DayRecord::Clock;
    r.when = when;
    return r;
}
// Input never sets r.kind, so the record carries whatever kind a fresh DayRecord starts with.
DayRecord Input(int chapter, int count, StoryInputKind kind, int arg = 0) {
    DayRecord r;
    r.at = {chapter, count};
    r.input = kind;
    r.arg = arg;
    return r;
}

// A short day: every kind of record, a name that needs escaping.
LoggedDay SampleDay() {
    LoggedDay day;
    // The seed is above 2^63, so reading it back through a signed 64-bit value would break the
    // equality checked below.
    day.seed = 18446744073709551557ull;
    day.role = 2;
    // The name holds markup, a tab, a literal "%20" and non-Latin text: the log must escape it so
    // that reading it back neither decodes "%20" into a space nor splits the line at the tab.
    day.boyName = QStringLiteral("<b>陽</b> \t%20 太郎");
    // Inputs 2.1 and 2.30 each appear twice and 2.0 has a count of zero, so position alone cannot
    // tell records apart.
    day.records = {Chapter("Prologue"),
                   Clock(QDateTime(QDate(2026, 4, 5), QTime(10, 20, 30, 250))),
                   Input(1, 1, StoryInputKind::Click),
                   Input(1, 2, StoryInputKind::KeyUp, 13),
                   Chapter("SightseeingLoop"),
                   Input(2, 1, StoryInputKind::Map),
                   Input(2, 1, StoryInputKind::Choose, 9),
                   Input(2, 30, StoryInputKind::Bell),
                   Input(2, 30, StoryInputKind::Pray),
                   Input(2, 0, StoryInputKind::Click)};
    return day;
}

// The head followed by one line per record, in order, as a log file on disk holds them.
QByteArray Bytes(const LoggedDay& day) {
    QByteArray bytes = DayLogHead(day);
    for (const DayRecord& r : day.records) bytes += DayLogLine(r);
    return bytes;
}

// Records are compared through their written lines, so the tests need no equality on DayRecord
// itself.
QStringList Lines(const LoggedDay& day) {
    QStringList out;
    for (const DayRecord& r : day.records) out << QString::fromUtf8(DayLogLine(r));
    return out;
}
}  // namespace

class TestDayLog : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void init() {
        // Points the player's files into the temporary directory and empties it before each test,
        // so no log from an earlier test is read.
        qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
        QDir(home.filePath("data")).removeRecursively();
    }

    void everyRecordReadsBackAsWritten() {
        const LoggedDay day = SampleDay();
        QString why;
        const auto back = ParseDayLog(Bytes(day), &why);
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(back->seed, day.seed);
        QCOMPARE(back->role, day.role);
        QCOMPARE(back->boyName, day.boyName);
        QCOMPARE(Lines(*back), Lines(day));
        // Lines only compares the text; this compares the parsed QDateTime itself, 250 ms
        // included.
        QCOMPARE(back->records[1].when, day.records[1].when);
    }

    // A power cut may leave the last record cut off anywhere, or the file
    // longer than what reached the disk: that record is dropped, the rest holds.
    void aTornLastRecordIsDropped_data() {
        QTest::addColumn<QByteArray>("tail");
        // A whole, valid record; each row below damages only this final one, which appended after
        // the sample must vanish while the sample stays intact.
        const QByteArray last = DayLogLine(Input(2, 31, StoryInputKind::Choose, 4));
        QTest::newRow("cut after a few bytes") << last.left(3);
        QTest::newRow("cut before its checksum") << last.left(last.indexOf('\t'));
        QTest::newRow("cut just before its line feed") << last.chopped(1);
        // The file has grown to the record's size but none of its bytes arrived.
        QTest::newRow("zeros where the record should be") << QByteArray(last.size(), '\0');
        // The record is complete but its checksum no longer matches; being last, it is dropped
        // rather than condemning the log.
        QTest::newRow("a wrong byte, line feed and all") << QByteArray(last).replace("choose 4", "choose 5");
    }
    void aTornLastRecordIsDropped() {
        QFETCH(QByteArray, tail);
        const LoggedDay day = SampleDay();
        QString why;
        const auto back = ParseDayLog(Bytes(day) + tail, &why);
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(Lines(*back), Lines(day));
    }

    // Anything else wrong: the log is set aside with one line naming it, and
    // there is no day to continue.
    void aDamagedLogIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray good = Bytes(SampleDay());
        const qsizetype head = good.indexOf('\n') + 1;
        const qsizetype records = good.indexOf('\n', head) + 1;
        const QByteArray last = DayLogLine(Input(2, 31, StoryInputKind::Click));
        QTest::newRow("empty") << QByteArray() << "it is empty";
        QTest::newRow("cut inside its first record") << good.left(10) << "it holds no whole record";
        QTest::newRow("junk bytes among the records")
            << good.left(records) + "\x93\x8c\x8b\x9e junk\n" + good.mid(records) << "line 3 is damaged";
        QTest::newRow("one byte changed in the middle")
            << QByteArray(good).replace("input 1.2 key 13", "input 1.2 key 14") << "line 6 is damaged";
        QTest::newRow("a future log format")
            << CheckedLine("tsugemi-day-log 2 " TSUGEMI_VERSION) + good.mid(head) << "another version of the game";
        QTest::newRow("another version of the game")
            << CheckedLine("tsugemi-day-log 1 0.9.1") + good.mid(head) << "another version of the game";
        QTest::newRow("a whole record that makes no sense")
            << good + CheckedLine("input 2.40 dance") + last << "line 13 makes no sense";
        QTest::newRow("no day in it") << good.left(head) + good.mid(records) << "whose day";
        QTest::newRow("not a day's log at all") << QByteArray("[Tsugemi]\nSeibetsu=1\n") << "line 1 is damaged";
    }
    void aDamagedLogIsSetAside() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QVERIFY(WritePlayerFile(kDayLogName, bytes));
        // Reading a damaged log yields no day, and the asserts that follow require the file to
        // have been moved to the ".damaged" name unchanged.
        QVERIFY(!InterruptedDay().has_value());
        QVERIFY(!QFile::exists(PlayerFilePath(kDayLogName)));
        QFile aside(PlayerFilePath(QString(kDayLogName) + ".damaged"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);
        QString reason;
        QVERIFY(!ParseDayLog(bytes, &reason));
        QVERIFY2(reason.contains(why), qPrintable(reason));
    }

    // Start keeps the old day until the new one is under way; a finished day leaves nothing.
    void aNewDayReplacesTheOldOnlyWhenKept() {
        const QByteArray old = Bytes(SampleDay());
        QVERIFY(WritePlayerFile(kDayLogName, old));
        LoggedDay fresh;
        fresh.seed = 7;
        fresh.boyName = QStringLiteral("明博");
        OpenDayLog(fresh);
        WriteDayRecord(Chapter("Prologue"));
        // After OpenDayLog and a first record, the old day's bytes are still the file's contents.
        QCOMPARE(ReadPlayerFile(kDayLogName).value(), old);

        // Only KeepDayLog puts the new log in place, with its pending chapter record; the input
        // written after it makes two records and no second file remains.
        KeepDayLog();
        WriteDayRecord(Input(1, 1, StoryInputKind::Click));
        const auto now = ParseDayLog(ReadPlayerFile(kDayLogName).value(), nullptr);
        QVERIFY(now);
        QCOMPARE(now->seed, quint64(7));
        QCOMPARE(now->records.size(), size_t(2));
        QCOMPARE(QDir(PlayerDataDirectory()).entryList(QDir::Files), QStringList{kDayLogName});

        // A finished day removes its log and leaves the data directory with no files.
        RemoveDayLog();
        QVERIFY(QDir(PlayerDataDirectory()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestDayLog)
#include "test_day_log.moc"
