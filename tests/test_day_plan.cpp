// The day's plan: Miho's route, the lucky and unlucky places, and the plan
// file written beside the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <QFileDevice>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include "platform/clock.h"
#include "platform/random.h"
#include "story/game_state.h"
#include "support/fixtures.h"

namespace {
void FillPlaceNames() {
    for (int i = 0; i < kPlaceCount; ++i) gs().placeNames[i] = QString::fromUtf8(kPlaceCaptions[i]);
}
}  // namespace

class TestDayPlan : public QObject {
    Q_OBJECT
private slots:
    // The plan's promises hold for every first place over thousands of days.
    void invariantsOverManySeeds() {
        for (int seed = 0; seed < 4000; ++seed) {
            Randomize(seed);
            const Integer first = Integer(seed % 10);
            PlanTheDay(first);
            const GameState& g = gs();
            QSet<int> seen;
            for (int i = 0; i < 10; ++i) seen.insert(g.mihoRoute[i]);
            QCOMPARE(seen.size(), 10);  // entries 0-9: each place once
            QVERIFY(*std::min_element(seen.begin(), seen.end()) == 0);
            QCOMPARE(g.mihoRoute[10], Integer(10));
            QVERIFY(g.mihoRoute[0] != first);
            QVERIFY(g.luckyPlace != first && g.unluckyPlace != first && g.luckyPlace != g.unluckyPlace);
            const auto onRoute = [&](Integer p) {
                for (int v = 1; v <= 6; ++v)
                    if (g.mihoRoute[v] == p) return true;
                return false;
            };
            QVERIFY(onRoute(g.luckyPlace));
            QVERIFY(onRoute(g.unluckyPlace));
            for (Integer p : g.playerRoute) QCOMPARE(p, Integer(-1));
        }
    }

    // Every place starts Miho's route now and then, and the pair's first place
    // still turns up later on it.
    void routesVary() {
        QSet<int> starts;
        int firstPlaceLater = 0;
        for (int seed = 0; seed < 500; ++seed) {
            Randomize(seed);
            PlanTheDay(3);
            starts.insert(gs().mihoRoute[0]);
            for (int v = 1; v <= 6; ++v) firstPlaceLater += gs().mihoRoute[v] == 3;
        }
        QCOMPARE(starts.size(), 9);
        QVERIFY(firstPlaceLater > 0);
    }

    void overflowIsCaughtNotWrapped() {
        QCOMPARE(AddInt(32760, 7), Integer(32767));
        QCOMPARE(AddInt(-32760, -8), Integer(-32768));
        // Leaving the range stops the program (checked in a child process by the closing tests).
    }

    // The bytes of "TGDB.dat": code page 932, nineteen lines each ended by CR LF.
    void planFileBytes() {
        TestWorld world;
        FillPlaceNames();
        Randomize(7);
        PlanTheDay(2);
        world.setClock(QDateTime(QDate(2003, 7, 1), QTime(9, 5, 3)));
        WritePlanFile();
        QFile f(world.path("TGDB.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), 19);
        QCOMPARE(bytes.count('\n'), 19);
        QVERIFY(bytes.contains("\x81\xab"));  // "↓" in code page 932
        QStringDecoder fromCp932("CP932");
        const QString text = fromCp932(bytes);
        QVERIFY(!fromCp932.hasError());
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.size(), 20);  // the last CR LF leaves an empty tail
        QCOMPARE(lines[0], QString("美穂たちの行動パターン"));
        const GameState& g = gs();
        for (int v = 0; v <= 6; ++v) {
            QCOMPARE(lines[1 + 2 * v], g.placeNames[g.mihoRoute[v]]);
            if (v < 6) QCOMPARE(lines[2 + 2 * v], QString("↓"));
        }
        QCOMPARE(lines[14], QString());
        QCOMPARE(lines[15], "ラッキープレイスは" + g.placeNames[g.luckyPlace]);
        QCOMPARE(lines[16], "アンラッキープレイスは" + g.placeNames[g.unluckyPlace]);
        QCOMPARE(lines[17], QString());
        QVERIFY(lines[18].endsWith("作成"));
        QVERIFY(lines[18].contains("、"));
        QVERIFY(lines[18].contains("2003"));
    }

    // The last line: the desktop's short date, then the time as H:mm:ss
    // without a time zone, in any language.
    void planFileDateLine_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("line");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                                  << QDateTime(QDate(2003, 7, 1), QTime(9, 5, 3)) << "2003/07/01、9:05:03作成";
        QTest::newRow("Japanese, afternoon") << QLocale(QLocale::Japanese, QLocale::Japan)
                                             << QDateTime(QDate(2026, 12, 13), QTime(13, 50, 46))
                                             << "2026/12/13、13:50:46作成";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QDateTime(QDate(2003, 7, 1), QTime(9, 5, 3)) << "7/1/03、9:05:03作成";
        QTest::newRow("German, midnight") << QLocale(QLocale::German, QLocale::Germany)
                                          << QDateTime(QDate(2003, 7, 1), QTime(0, 0, 9)) << "01.07.03、0:00:09作成";
    }
    void planFileDateLine() {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, when);
        QFETCH(QString, line);
        TestWorld world;
        FillPlaceNames();
        PlanTheDay(2);
        world.setClock(when);
        QLocale::setDefault(locale);
        WritePlanFile();
        QLocale::setDefault(QLocale::system());
        QFile f(world.path("TGDB.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QStringDecoder("CP932")(f.readAll());
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.value(18), line);
    }

    // A name that code page 932 cannot hold is not written as question marks:
    // the game says so and leaves the file alone.
    void planFileOutsideTheCodePage() {
        TestWorld world;
        FillPlaceNames();
        PlanTheDay(2);
        gs().placeNames[gs().mihoRoute[3]] = QStringLiteral("鴨川🦆");
        StderrCapture err;
        WritePlanFile();
        QVERIFY(!QFile::exists(world.path("TGDB.dat")));
        QVERIFY2(err.text().contains("code page 932"), qPrintable(err.text()));
    }

    // A later game replaces the plan of the earlier one.
    void planFileIsReplaced() {
        TestWorld world;
        FillPlaceNames();
        QFile old(world.path("TGDB.dat"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
        old.close();
        Randomize(1);
        PlanTheDay(0);
        WritePlanFile();
        QFile f(world.path("TGDB.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.contains('x'));
        QCOMPARE(bytes.count("\r\n"), 19);
    }

    // A place the game cannot write to costs the keepsake, not the game:
    // WritePlanFile returns (with a warning on stderr) and the day goes on.
    void unwritablePlaceOnlyWarns_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("directory missing") << "missing";
        QTest::newRow("a directory in the file's place") << "dir";
        QTest::newRow("read-only directory") << "readonly";
    }
    void unwritablePlaceOnlyWarns() {
        QFETCH(QString, how);
        TestWorld world;
        FillPlaceNames();
        if (how == "missing") SetPlanFileDirectory(world.path("no/such/dir"));
        if (how == "dir") QVERIFY(QDir(world.dir()).mkdir("TGDB.dat"));
        if (how == "readonly") {
            if (geteuid() == 0) QSKIP("root may write into read-only directories");
            QFile::setPermissions(world.dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        Randomize(1);
        PlanTheDay(0);
        WritePlanFile();
        QVERIFY(!QFileInfo(world.path("TGDB.dat")).isFile());
        QFile::setPermissions(world.dir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Beside the program where that directory can be written; anywhere else
    // the player's own data directory takes the plan, whole and unchanged.
    void planFileDestination_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("beside");
        QTest::newRow("a directory that can be written") << "writable" << true;
        QTest::newRow("a directory that is not there") << "missing" << false;
        QTest::newRow("a file where the directory should be") << "file" << false;
        QTest::newRow("a read-only directory") << "readonly" << false;
    }
    void planFileDestination() {
        QFETCH(QString, how);
        QFETCH(bool, beside);
        TestWorld world;
        FillPlaceNames();
        QString dir = world.dir();
        if (how == "missing") dir = world.path("no/such/dir");
        if (how == "file") {
            dir = world.path("program");
            QFile f(dir);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (how == "readonly") {
            if (geteuid() == 0) QSKIP("root may write into read-only directories (the package test plays as nobody)");
            dir = world.path("program");
            QVERIFY(QDir().mkdir(dir));
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        SetPlanFileDirectory(dir);
        QCOMPARE(PlanGoesBesideProgram(), beside);
        Randomize(5);
        PlanTheDay(4);
        WritePlanFile();
        const QString besidePath = QDir(dir).filePath("TGDB.dat");
        const QString playerPath = world.path("data/Velkora/Tsugemi/TGDB.dat");
        QFile written(beside ? besidePath : playerPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QCOMPARE(bytes.count("\r\n"), 19);
        QStringEncoder toCp932("CP932");
        const QByteArray title = toCp932(QStringLiteral("美穂たちの行動パターン\r\n"));
        QVERIFY(bytes.startsWith(title));
        QVERIFY(!QFileInfo::exists(beside ? playerPath : besidePath));
        if (how == "readonly") QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

QTEST_MAIN(TestDayPlan)
#include "test_day_plan.moc"
