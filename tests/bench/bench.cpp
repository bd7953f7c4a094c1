// Prints the game's performance figures, medians of several runs:
//   start-up to the first window and peak memory, at the design size and at
//   2x; a scene change painted at 3x and in full screen; CPU while a line waits (with
//   and without music), CPU during the bus ride, click-to-next-line latency,
//   what the day's log costs a dismissal, continuing a day left at its last
//   visit; wake-ups with auto-forward on, the time to open the history of a day;
//   CPU while a line waits with the game's controllers watched and a pad connected.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "platform/player_files.h"
#include "reader/backlog.h"
#include "reader/line_pacer.h"
#include "reader/pad_rule.h"
#include "reader/reader_comforts.h"
#include "record/replay.h"
#include "record/waits.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "sound/vk_midi.h"
#include "story/day_start.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/play_through.h"
#include "support/player.h"
#include "support/virtual_pad.h"
#include "window/game_pads.h"

extern char** environ;

namespace {
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The player's settings file choosing a window size, in configDir.
void ChooseWindowSize(const QString& configDir, double scale) {
    QDir().mkpath(configDir);
    QFile f(configDir + "/Velkora.conf");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QStringLiteral("[Tsugemi]\nWindowScale=%1\n").arg(scale).toUtf8());
}

// Starts the game until its title window is up, at the design size and at
// 2x in turn (so a busy machine slows both alike); wall time and peak memory
// of the child.
void StartupFigures(int runs) {
    const QByteArray dir = QByteArray(TSUGEMI_ASSETS);
    const double scales[2] = {1.0, 2.0};
    QTemporaryDir config[2];
    for (int k = 0; k < 2; ++k) ChooseWindowSize(config[k].path(), scales[k]);
    std::vector<double> wall[2], rssMb[2];
    setenv("TSUGEMI_STARTUP_PROBE", "1", 1);
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            setenv("XDG_CONFIG_HOME", config[k].path().toLocal8Bit().constData(), 1);
            const QByteArray exe = QByteArray(TSUGEMI_BINARY);
            char* argv[] = {const_cast<char*>(exe.constData()), nullptr};
            posix_spawn_file_actions_t fa;
            posix_spawn_file_actions_init(&fa);
            posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
            const QByteArray cwd = QDir::currentPath().toLocal8Bit();
            QDir::setCurrent(QString::fromLocal8Bit(dir));
            QElapsedTimer t;
            t.start();
            pid_t pid = 0;
            posix_spawn(&pid, exe.constData(), &fa, nullptr, argv, environ);
            int status = 0;
            rusage u{};
            wait4(pid, &status, 0, &u);
            wall[k].push_back(double(t.nsecsElapsed()) / 1e6);
            rssMb[k].push_back(double(u.ru_maxrss) / 1024.0);
            QDir::setCurrent(QString::fromLocal8Bit(cwd));
            posix_spawn_file_actions_destroy(&fa);
        }
    }
    unsetenv("TSUGEMI_STARTUP_PROBE");
    unsetenv("XDG_CONFIG_HOME");
    for (int k = 0; k < 2; ++k) {
        std::printf("start-up to the title window shown at %gx: %.0f ms (median of %d)\n", scales[k], Median(wall[k]), runs);
        std::printf("peak memory at the title window at %gx:    %.1f MB\n", scales[k], Median(rssMb[k]));
    }
    std::printf("start-up at 2x against 1x:          %.2f times as long, %+.1f MB\n", Median(wall[1]) / Median(wall[0]),
                Median(rssMb[1]) - Median(rssMb[0]));
}

// Runs the scripted player in a play-through's directory until it ends:
// wall time, peak memory, exit status.
struct ChildRun {
    double ms = 0;
    double rssMb = 0;
    int status = 0;
};
ChildRun RunAutoplay(const PlayThrough& layout, const QList<QByteArray>& args) {
    const QByteArray exe = (layout.programDir() + "/tsugemi_autoplay").toLocal8Bit();
    std::vector<char*> argv = {const_cast<char*>(exe.constData())};
    for (const QByteArray& a : args) argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    setenv("XDG_CONFIG_HOME", (layout.programDir() + "/config").toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (layout.programDir() + "/data").toLocal8Bit().constData(), 1);
    setenv("TSUGEMI_DESIGN_DIR", (layout.assets() + "/design").toLocal8Bit().constData(), 1);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(layout.assets());
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    posix_spawn(&pid, exe.constData(), &fa, nullptr, argv.data(), environ);
    ChildRun run;
    rusage u{};
    wait4(pid, &run.status, 0, &u);
    run.ms = double(t.nsecsElapsed()) / 1e6;
    run.rssMb = double(u.ru_maxrss) / 1024.0;
    QDir::setCurrent(cwd);
    posix_spawn_file_actions_destroy(&fa);
    return run;
}

// Peak memory over a whole play-through at a window size (the scripted
// player, short credits). Returns what the day showed.
std::vector<Shown> WholeGameMemory(double scale, double* rssMb) {
    PlayThrough layout;
    layout.shortCredits();
    ChooseWindowSize(layout.programDir() + "/config", scale);
    const ChildRun run = RunAutoplay(layout, {"--seed", "31", "--strategy", "meet=first,pray", "--transcript",
                                              (layout.programDir() + "/transcript.tsv").toLocal8Bit()});
    std::printf("peak memory over a whole game at %gx: %.1f MB (%.0f s of play, exit %d)\n", scale, run.rssMb,
                run.ms / 1000.0, WEXITSTATUS(run.status));
    *rssMb = run.rssMb;
    return layout.records();
}

// From asking for another scene picture to its being painted, at a window
// size or in full screen on 1920x1080: each picture new to the window, so
// its large painting is read and reduced.
void SceneChangeFigures(double scale, bool fullScreen) {
    SetWindowScale(scale);
    Form1& f = form1();
    if (fullScreen) {
        f.SetFullScreen(true);
        QTest::qWait(100);  // the platform's own screen size arrives
        f.resize(1920, 1080);
    }
    QTest::qWait(100);
    std::vector<double> ms;
    for (int place = 0; place < 10; ++place)
        for (const char* version : {"00", "01", "02"}) {
            const QString name = QStringLiteral("KG%1%2").arg(place).arg(version);
            QElapsedTimer t;
            t.start();
            ShowPicture(name);
            f.Image1->repaint();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    std::printf("a scene change painted %s: %.1f ms (median of %zu, slowest %.1f ms; %dx%d pixels)\n",
                fullScreen ? "in full screen on 1920x1080" : qPrintable(QStringLiteral("at %1x").arg(scale)),
                Median(ms), ms.size(), *std::max_element(ms.begin(), ms.end()), f.Image1->width(), f.Image1->height());
    if (fullScreen) f.SetFullScreen(false);
    SetWindowScale(1.0);
}

// Timer events delivered anywhere in the program (each one is a wake-up).
struct TimerCount : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        n += e->type() == QEvent::Timer;
        return false;
    }
};

// Wake-ups while a line waits as long as slow auto-forward would leave it up:
// dismissed by a click with every comfort off, or by auto-forward itself.
void AutoForwardWakeUps() {
    const QString line = QStringLiteral("「ねぇ、せっかくだから、もうちょっとだけ見ていこうよ。」");
    const int ms = LinePacer::AutoDelayMs(AutoSpeed::Slow, line);
    LinePacer& pacer = ReaderComforts::Of(form1()).Pacer();
    int counts[2] = {};
    double cpu[2] = {};
    for (int autoOn = 0; autoOn < 2; ++autoOn) {
        TimerCount count;
        pacer.SetAutoSpeed(autoOn ? AutoSpeed::Slow : AutoSpeed::Off);
        if (!autoOn) QTimer::singleShot(ms, [] { ClickWidget(form1().Label1); });
        const double c0 = CpuSeconds();
        qApp->installEventFilter(&count);
        Say("宏子", line);
        qApp->removeEventFilter(&count);
        cpu[autoOn] = 100.0 * (CpuSeconds() - c0) / (ms / 1000.0);
        counts[autoOn] = count.n;
    }
    pacer.SetAutoSpeed(AutoSpeed::Off);
    std::printf("timer wake-ups while a line waits %.1f s: %d with every comfort off (its click's), %d with auto-forward\n",
                ms / 1000.0, counts[0], counts[1]);
    std::printf("CPU while it waits:                 %.2f %% / %.2f %% of one core\n", cpu[0], cpu[1]);
}

// From asking for the history to its first picture drawn, holding a whole day.
void HistoryOpening(const std::vector<Shown>& day) {
    Backlog& history = ReaderComforts::Of(form1()).History();
    // The day once, then twenty times over: opening does not grow with the day.
    for (int times : {1, 19}) {
        for (int i = 0; i < times; ++i)
            for (const Shown& s : day)
                if (s.kind == "say" || s.kind == "narrate" || s.kind == "showline")
                    history.Add({s.who, s.text, s.kind == "narrate"});
        std::vector<double> ms;
        for (int i = 0; i < 15; ++i) {
            QElapsedTimer t;
            t.start();
            ReaderComforts::Of(form1()).OpenHistory();
            history.repaint();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            history.Close();
            DoEvents();
        }
        std::printf("opening the history of %s: %.2f ms (%zu lines, median of 15)\n",
                    times == 1 ? "a whole day" : "20 days   ", Median(ms), history.Entries().size());
    }
}

// CPU share of one core while a line waits `seconds` for its click.
double WaitingCpu(double seconds) {
    const double c0 = CpuSeconds();
    QElapsedTimer t;
    t.start();
    QTimer::singleShot(int(seconds * 1000), [] { ClickWidget(form1().Label1); });
    Say("宏子", "「ちょっと待っててね。」");
    return 100.0 * (CpuSeconds() - c0) / (double(t.nsecsElapsed()) / 1e9);
}

double BusRideCpu() {
    const double c0 = CpuSeconds();
    QElapsedTimer t;
    t.start();
    RideBus();
    return 100.0 * (CpuSeconds() - c0) / (double(t.nsecsElapsed()) / 1e9);
}

// From the release of a click on the message window to the next line painted.
double ClickToLineMs(int lines) {
    std::vector<double> samples;
    QElapsedTimer clock;
    clock.start();
    qint64 clickedAt = -1;
    struct PaintWatch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && onPaint) onPaint();
            return false;
        }
    } watch;
    watch.onPaint = [&] {
        if (clickedAt >= 0) {
            samples.push_back(double(clock.nsecsElapsed() - clickedAt) / 1e6);
            clickedAt = -1;
        }
    };
    form1().Label1->installEventFilter(&watch);
    for (int i = 0; i < lines; ++i) {
        QTimer::singleShot(30, [&] {
            clickedAt = clock.nsecsElapsed();
            ClickWidget(form1().Label1);
        });
        Say("宏子", QStringLiteral("「%1 行目のせりふだよ。」").arg(i));
    }
    // The last click is followed by no new line.
    form1().Label1->removeEventFilter(&watch);
    return Median(samples);
}
// A day left at its last visit, continued: from the program's start to the
// player seeing the waiting choice, live (the scripted player kills the
// program there, so the same day can be continued again).
void ContinueFigures(int runs) {
    PlayThrough layout;
    layout.shortCredits();
    const QList<QByteArray> player = {"--strategy", "alone", "--kill-at", "choice:6"};
    RunAutoplay(layout, QList<QByteArray>{"--seed", "32"} + player);
    QFile log(layout.playerFile("day.log"));
    const qint64 bytes = log.size();
    log.open(QIODevice::ReadOnly);
    const qsizetype records = log.readAll().count('\n');
    std::vector<double> wall;
    for (int i = 0; i < runs; ++i) wall.push_back(RunAutoplay(layout, QList<QByteArray>{"--continue"} + player).ms);
    std::printf("continuing a day left at its last visit, start to the waiting choice: %.0f ms (median of %d; log of %lld records, %lld bytes)\n",
                Median(wall), runs, static_cast<long long>(records), static_cast<long long>(bytes));
}

// What the day's log costs a dismissal: the click handler with and without
// its record, and what asking the disk to keep every record would add.
void LogFigures() {
    auto perClick = [](int n) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            gs().waitingForClick = kTrue;
            form1().Label1_Click();
        }
        return double(t.nsecsElapsed()) / 1e3 / n;
    };
    const double bare = perClick(5000);
    BeginDay();
    DayChapter("Prologue");
    const double logged = perClick(5000);
    std::printf("a dismissal's handler: %.2f µs, with its record in the day's log: %.2f µs (means of 5000)\n", bare, logged);
    std::printf("click to next line painted, the day's log written: %.2f ms (median of 15)\n", ClickToLineMs(16));
    DayOver();
    PlayerAppendFile probe;
    probe.Open("sync-probe", true);
    std::vector<double> sync;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        probe.Append("input 2.17 click\t0123abcd\n");
        probe.Sync();
        sync.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    probe.Close();
    RemovePlayerFile("sync-probe");
    std::printf("a record appended and kept on the disk (fdatasync): %.2f ms (median of 30; not done per record)\n", Median(sync));
}

// A line waiting with the game's controllers watched: none connected (a look
// once a second), then one pad connected (a look at frame rate).
void PadFigures() {
    if (!ListenToPads()) {
        std::printf("CPU while a line waits with a pad: no game controllers in SDL here\n");
        return;
    }
    std::vector<double> none, one;
    for (int i = 0; i < 3; ++i) none.push_back(WaitingCpu(10.0));
    {
        VirtualPad pad;
        QTest::qWait(1200);  // noticed within a second
        for (int i = 0; i < 3; ++i) one.push_back(WaitingCpu(10.0));
        std::printf("pads connected while measuring: %d, looked at every %d ms\n", GamePads::Instance().Count(),
                    GamePads::Instance().PollInterval());
    }
    QTest::qWait(100);
    std::printf("CPU while a line waits 10 s, pads watched, none connected: %.2f %% of one core (median of 3)\n", Median(none));
    std::printf("CPU while a line waits 10 s, one pad connected:            %.2f %% of one core (median of 3)\n", Median(one));
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont("IPAPGothic"));
    QTemporaryDir playerHome;  // the player's own files of these runs stay out of the real home
    setenv("XDG_DATA_HOME", playerHome.filePath("data").toLocal8Bit().constData(), 1);
    StartupFigures(11);
    double rssOne = 0, rssTwo = 0;
    const std::vector<Shown> day = WholeGameMemory(1.0, &rssOne);
    WholeGameMemory(2.0, &rssTwo);
    std::printf("a whole game at 2x against 1x:      %+.1f MB of peak memory\n", rssTwo - rssOne);

    TestWorld world(TestWorld::RealAssets);
    gs().playerGender = 1;
    form1().Show();
    QTest::qWait(200);
    SceneChangeFigures(3.0, false);
    SceneChangeFigures(1.5, true);
    std::vector<double> idleRuns, musicRuns;
    for (int i = 0; i < 3; ++i) idleRuns.push_back(WaitingCpu(10.0));
    const double idle = Median(idleRuns);
    std::printf("CPU while a line waits 10 s (no music): %.2f %% of one core (median of 3)\n", idle);
    PadFigures();
    AutoForwardWakeUps();
    HistoryOpening(day);
    PlayMidi("philosophicalMatrix.mid");
    for (int i = 0; i < 3; ++i) musicRuns.push_back(WaitingCpu(10.0));
    const double withMusic = Median(musicRuns);
    StopMidi();
    std::printf("CPU while a line waits 10 s (music):    %.2f %% of one core (median of 3)\n", withMusic);
    gs().currentPlace = 3;
    std::vector<double> bus;
    for (int i = 0; i < 3; ++i) bus.push_back(BusRideCpu());
    std::printf("CPU during the bus ride:            %.2f %% of one core\n", Median(bus));
    std::printf("click to next line painted:         %.2f ms (median of 15)\n", ClickToLineMs(16));
    LogFigures();
    ContinueFigures(5);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("peak memory of this process:        %.1f MB\n", double(u.ru_maxrss) / 1024.0);
    return 0;
}
