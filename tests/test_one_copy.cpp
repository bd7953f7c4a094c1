// One copy of the game at a time for each player. A later start for the same
// player (also with --continue, also at the very same moment) brings the
// running copy's window to the front, says so in one line and ends with
// status 0, leaving the player's files alone; a copy that was killed leaves
// no lock behind; another player plays beside. Each game is the real program
// in a child process, waiting at its title; the last case checks on a real X
// desktop that the window really comes to the front.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <memory>

#include "platform/player_lock.h"
#include "record/day_log.h"
#include "support/x_desktop.h"

namespace {
// A player of their own: their own data and settings directories.
struct Player {
    QTemporaryDir home;
    QString data() const { return home.filePath("data/Velkora/Tsugemi"); }
    QMap<QString, QString> environment() const {
        return {{"XDG_DATA_HOME", home.filePath("data")}, {"XDG_CONFIG_HOME", home.filePath("config")}};
    }
};

// The game started for a player, in the directory of the built assets.
class Game {
public:
    Game(const Player& player, const QStringList& args = {}, const QMap<QString, QString>& env = {}) {
        static int started = 0;
        transcript_ = player.home.filePath(QStringLiteral("transcript-%1.tsv").arg(++started));
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("SDL_AUDIODRIVER", "dummy");
        for (const auto& vars : {player.environment(), env})
            for (auto it = vars.begin(); it != vars.end(); ++it) e.insert(it.key(), it.value());
        process_.setProcessEnvironment(e);
        process_.setWorkingDirectory(TSUGEMI_ASSETS);
        process_.start(TSUGEMI_BINARY, QStringList{"--transcript", transcript_} + args);
    }
    ~Game() {
        if (process_.state() != QProcess::NotRunning) process_.kill(), process_.waitForFinished();
    }
    qint64 pid() const { return process_.processId(); }
    bool running() const { return process_.state() == QProcess::Running; }
    // What the game recorded as shown, one record a line.
    QByteArray shown() const {
        QFile f(transcript_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Up at its title: it holds the player's lock and answers later starts.
    bool waitForTitle(int timeoutMs = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (shown().contains("chapter\t\tTitle\n")) return true;
            if (process_.waitForFinished(50)) return false;
        }
        return false;
    }
    // Waits for the end: the exit status, -1 for a crash or a time-out.
    int finish(int timeoutMs = 60000) {
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(timeoutMs)) return -1;
        err = QString::fromUtf8(process_.readAllStandardError());
        out = QString::fromUtf8(process_.readAllStandardOutput());
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void signal(int sig) { ::kill(pid_t(process_.processId()), sig); }
    QString err, out;

private:
    QProcess process_;
    QString transcript_;
};

// The game's own lines on stderr (Qt may add its own about the environment).
QStringList Said(const QString& err) { return err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^tsugemi: ")); }

// What a later start says, and all it says.
void ExpectBroughtToFront(Game& later, const Player& player) {
    QCOMPARE(later.finish(), 0);
    const QString line = "tsugemi: the game is already running for the player whose files are in " + player.data() +
                         "; its window was brought to the front";
    QCOMPARE(Said(later.err), QStringList{line});
    QVERIFY2(later.shown().isEmpty(), later.shown().constData());  // no window, no title, no day
}

// A day left at its first line, which the title offers to continue.
QByteArray DayLeftUnfinished() {
    return CheckedLine("tsugemi-day-log 1 " TSUGEMI_VERSION) + CheckedLine("day 11 1 %E5%81%A5%E5%A4%AA") +
           CheckedLine("chapter Prologue") + CheckedLine("clock 2026-04-05T10:20:30.000") + CheckedLine("input 1.1 click");
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestOneCopy : public QObject {
    Q_OBJECT
private slots:
    // A later start, with or without a day left to continue: the running
    // copy goes on at its title, the day's log is not touched.
    void laterStart_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("dayLeft");
        QTest::newRow("a second start") << QStringList() << false;
        QTest::newRow("a second start with --continue and no day to go on with") << QStringList{"--continue"} << false;
        QTest::newRow("a second start with --continue, a day left unfinished") << QStringList{"--continue"} << true;
        QTest::newRow("a third start") << QStringList{"--seed", "5"} << true;
    }
    void laterStart() {
        QFETCH(QStringList, args);
        QFETCH(bool, dayLeft);
        Player player;
        const QString log = player.data() + "/day.log";
        if (dayLeft) {
            QVERIFY(QDir().mkpath(player.data()));
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(DayLeftUnfinished()) > 0);
        }
        Game first(player);
        QVERIFY2(first.waitForTitle(), qPrintable(first.err));
        Game later(player, args);
        ExpectBroughtToFront(later, player);
        if (QTest::currentDataTag() == QLatin1String("a third start")) {
            Game third(player, {"--continue"});
            ExpectBroughtToFront(third, player);
        }
        QVERIFY(first.running());
        QCOMPARE(ReadAll(log), dayLeft ? DayLeftUnfinished() : QByteArray());
        first.signal(SIGTERM);
        QCOMPARE(first.finish(), 0);
        QVERIFY2(Said(first.err).isEmpty(), qPrintable(first.err));
    }

    // A copy killed with SIGKILL leaves its lock file and its socket behind,
    // and neither stands in the way: the system let go of the lock.
    void killedCopyLeavesNoLock() {
        Player player;
        Game killed(player);
        QVERIFY2(killed.waitForTitle(), qPrintable(killed.err));
        killed.signal(SIGKILL);
        QCOMPARE(killed.finish(), -1);
        QVERIFY(QFile::exists(player.data() + "/game.lock"));
        qputenv("XDG_DATA_HOME", player.environment()["XDG_DATA_HOME"].toLocal8Bit());
        const QString socket = PlayerSocketPath();
        qunsetenv("XDG_DATA_HOME");
        QVERIFY2(QFile::exists(socket), qPrintable(socket));

        Game next(player);
        QVERIFY2(next.waitForTitle(), qPrintable(next.err));
        Game later(player);
        ExpectBroughtToFront(later, player);  // and the new copy answers on the socket
        next.signal(SIGTERM);
        QCOMPARE(next.finish(), 0);
    }

    // A copy that holds the lock but does not answer (hung, or at its very
    // start): a later start tries for a few seconds, says so and ends.
    void copyThatDoesNotAnswer() {
        Player player;
        QVERIFY(QDir().mkpath(player.data()));
        const int held = ::open(QFile::encodeName(player.data() + "/game.lock").constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0);
        Game later(player);
        QCOMPARE(later.finish(), 0);
        ::close(held);
        QCOMPARE(Said(later.err), QStringList{"tsugemi: the game is already running for the player whose files are in " +
                                              player.data() + ", but it did not answer; this start ends"});
        QVERIFY(later.shown().isEmpty());
    }

    // Another player (another data directory) plays at the same time; the
    // sockets of the two are not the same, and both fit a socket's address.
    void playersSideBySide() {
        Player one, two;
        Game first(one);
        QVERIFY2(first.waitForTitle(), qPrintable(first.err));
        Game other(two);
        QVERIFY2(other.waitForTitle(), qPrintable(other.err));
        QVERIFY(first.running());
        QStringList sockets;
        for (const Player* p : {&one, &two}) {
            qputenv("XDG_DATA_HOME", p->environment()["XDG_DATA_HOME"].toLocal8Bit());
            sockets << PlayerSocketPath();
        }
        qunsetenv("XDG_DATA_HOME");
        QVERIFY(sockets[0] != sockets[1]);
        for (const QString& s : sockets) QVERIFY2(QFile::encodeName(s).size() < 108 && QFile::exists(s), qPrintable(s));
        for (Game* g : {&first, &other}) {
            g->signal(SIGTERM);
            QCOMPARE(g->finish(), 0);
        }
    }

    // Four starts at the very same moment: one plays, the three others reach
    // it (the lock is taken a moment before the socket listens) and end.
    void startsAtTheSameMoment() {
        Player player;
        std::vector<std::unique_ptr<Game>> games;
        for (int i = 0; i < 4; ++i) games.push_back(std::make_unique<Game>(player));
        int playing = 0;
        for (auto& g : games) {
            if (g->waitForTitle(60000)) {
                ++playing;
                continue;
            }
            ExpectBroughtToFront(*g, player);
        }
        QCOMPARE(playing, 1);
    }

    // On a real desktop: the running copy's window, under another player's
    // window or minimised, comes to the front and takes the focus.
    void broughtToTheFrontOnARealDesktop() {
        XDesktop desktop;
        QVERIFY2(desktop.error().isEmpty(), qPrintable(desktop.error()));
        Player one, two;
        Game first(one, {}, desktop.environment());
        QVERIFY2(first.waitForTitle(), qPrintable(first.err));
        const QString window = desktop.findWindowOf(first.pid());
        QVERIFY2(!window.isEmpty(), "the title window never showed");
        Game other(two, {}, desktop.environment());
        QVERIFY2(other.waitForTitle(), qPrintable(other.err));
        const QString cover = desktop.findWindowOf(other.pid());
        QVERIFY2(!cover.isEmpty(), "the other player's title window never showed");
        // The window manager does what it is asked a moment later.
        auto soon = [](const std::function<bool()>& holds) {
            QElapsedTimer clock;
            clock.start();
            do {
                if (holds()) return true;
                QTest::qWait(50);
            } while (clock.elapsed() < 5000);
            return false;
        };
        auto onTop = [&](const QString& w) {
            return soon([&] { return desktop.stackingOrder().value(0) == w && desktop.activeWindow() == w && desktop.viewable(w); });
        };
        QVERIFY2(onTop(cover), "the other player's window did not open over the first");

        Game second(one, {"--continue"}, desktop.environment());
        ExpectBroughtToFront(second, one);
        QVERIFY2(onTop(window), qPrintable(desktop.stackingOrder().join(' ')));

        desktop.xdotool({"windowminimize", window});
        QVERIFY(soon([&] { return !desktop.viewable(window); }));
        Game third(one, {}, desktop.environment());
        ExpectBroughtToFront(third, one);
        QVERIFY2(onTop(window), qPrintable(desktop.stackingOrder().join(' ')));

        for (Game* g : {&first, &other}) {
            g->signal(SIGTERM);
            QCOMPARE(g->finish(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestOneCopy)
#include "test_one_copy.moc"
