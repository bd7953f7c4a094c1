// How the program ends: a window closed from outside ends it at once, a
// window closed by our own code does not, and faults stop it with a clear
// message. Each case runs in a child process of this test.
#include <QApplication>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/game_state.h"
#include "support/fixtures.h"

namespace {
// The child side: each scenario prints "AFTER" if code ran that must not run.
int RunChild(const QString& scenario) {
    TestWorld world;
    gs().playerGender = 1;
    if (scenario == "main-outside" || scenario == "main-code") {
        form1().Show();
        QTimer::singleShot(20, [scenario] {
            if (scenario == "main-outside")
                form1().close();  // the close box: not our own code
            else
                form1().Unload();
        });
        QTimer::singleShot(200, [] { form1().Label1_Click(); });
        Say("宏子", "「待ってて。」");
        std::printf("AFTER\n");
        return 3;
    }
    if (scenario == "title-outside" || scenario == "setup-outside") {
        VbForm& w = scenario == "title-outside" ? static_cast<VbForm&>(form3()) : static_cast<VbForm&>(form2());
        w.Show();
        QTimer::singleShot(20, [&w] { w.close(); });
        QTest::qWait(500);
        std::printf("AFTER\n");
        return 3;
    }
    if (scenario == "overflow") {
        gs().lovePoints = 32760;
        AddTo(gs().lovePoints, 10);
        std::printf("AFTER\n");
        return 3;
    }
    if (scenario.startsWith("picture-")) {
        const QString kind = scenario.mid(8);
        if (kind == "garbage") {
            QFile f("ZZ001.dat");
            f.open(QIODevice::WriteOnly);
            f.write("this is not a picture at all, just some words");
        } else if (kind == "empty") {
            QFile f("ZZ001.dat");
            f.open(QIODevice::WriteOnly);
        } else if (kind == "truncated") {
            QFile src("KA001.dat");
            src.open(QIODevice::ReadOnly);
            const QByteArray all = src.readAll();
            QFile f("ZZ001.dat");
            f.open(QIODevice::WriteOnly);
            f.write(all.left(all.size() / 2));
        } else if (kind == "progressive-cut") {  // the first scans are whole, the last one is missing
            QImage img(200, 150, QImage::Format_RGB32);
            img.fill(QColor(30, 90, 160));
            QImageWriter writer("ZZ001.dat", "jpeg");
            writer.setProgressiveScanWrite(true);
            writer.write(img);
            QFile f("ZZ001.dat");
            f.open(QIODevice::ReadWrite);
            f.resize(f.readAll().lastIndexOf("\xFF\xDA"));
        }
        ShowPicture("ZZ001");
        std::printf("AFTER\n");
        return 3;
    }
    return 4;
}

struct ChildResult {
    int exitCode;
    QString out;
    QString err;
};

ChildResult Child(const QString& program, const QStringList& args, const QString& dir = QString(),
                  const QMap<QString, QString>& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    static QTemporaryDir playerHome;  // the player's own files never touch the real home
    e.insert("XDG_DATA_HOME", playerHome.filePath("data"));
    for (auto it = env.begin(); it != env.end(); ++it) e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    p.setProgram(program);
    p.setArguments(args);
    if (!dir.isEmpty()) p.setWorkingDirectory(dir);
    p.start();
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
}  // namespace

class TestClosing : public QObject {
    Q_OBJECT
private slots:
    void windowsClosed_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("codeAfterRuns");
        QTest::newRow("main screen from outside ends the program") << "main-outside" << 0 << false;
        QTest::newRow("main screen by our code goes on") << "main-code" << 3 << true;
        QTest::newRow("title from outside ends the program") << "title-outside" << 0 << false;
        QTest::newRow("setup from outside ends the program") << "setup-outside" << 0 << false;
    }
    void windowsClosed() {
        QFETCH(QString, scenario);
        QFETCH(int, exitCode);
        QFETCH(bool, codeAfterRuns);
        const ChildResult r = Child(QCoreApplication::applicationFilePath(), {"--child", scenario});
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.out.contains("AFTER"), codeAfterRuns);
    }

    // Faults the game cannot play past stop it with a message naming what went wrong.
    void faults_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("message");
        QTest::newRow("16-bit overflow") << "overflow" << "Overflow";
        QTest::newRow("missing picture") << "picture-missing" << "\"ZZ001.dat\" was not found in /";
        QTest::newRow("garbage picture") << "picture-garbage" << "\"ZZ001.dat\" in /";
        QTest::newRow("empty picture") << "picture-empty" << "\"ZZ001.dat\" in /";
        QTest::newRow("truncated picture") << "picture-truncated" << "is not a readable picture";
        QTest::newRow("progressive picture without its last scan") << "picture-progressive-cut" << "the file is cut off";
    }
    void faults() {
        QFETCH(QString, scenario);
        QFETCH(QString, message);
        const ChildResult r = Child(QCoreApplication::applicationFilePath(), {"--child", scenario});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(!r.out.contains("AFTER"));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // A mistake on the command line stops the game before its first window,
    // with status 2 and a message that names what is wrong.
    void commandLineMistakes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("seedVariable");
        QTest::addColumn<QString>("message");
        QTest::newRow("a transcript that cannot be written")
            << QStringList{"--transcript", "/nonexistent/folder/t.tsv"} << "" << "/nonexistent/folder/t.tsv";
        QTest::newRow("TSUGEMI_SEED that is no number") << QStringList() << "12abc" << "TSUGEMI_SEED";
        QTest::newRow("--seed that is no whole number") << QStringList{"--seed", "-3"} << "" << "--seed";
    }
    void commandLineMistakes() {
        QFETCH(QStringList, args);
        QFETCH(QString, seedVariable);
        QFETCH(QString, message);
        TestWorld world;
        // The probe ends a run as soon as the title window is up, and says so.
        const ChildResult r = Child(TSUGEMI_BINARY, args, world.dir(),
                                    {{"TSUGEMI_STARTUP_PROBE", "1"}, {"TSUGEMI_SEED", seedVariable}});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(!r.out.contains("first window"), qPrintable(r.out));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // A "*.vbp" file in the current directory sends the game to "本体" beside
    // the program; when that is missing it stops before any window.
    void projectFileWithoutAssetDirectory() {
        QTemporaryDir dir;
        QFile vbp(dir.filePath("tsugemi.vbp"));
        QVERIFY(vbp.open(QIODevice::WriteOnly));
        vbp.close();
        const ChildResult r = Child(TSUGEMI_BINARY, {}, dir.path());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("本体"), qPrintable(r.err));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--child") return RunChild(QString::fromLocal8Bit(argv[2]));
    TestClosing t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_closing.moc"
