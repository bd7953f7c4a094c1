// Prints the game's performance figures, medians of several runs:
//   start-up to the first window, peak memory, CPU while a line waits (with
//   and without music), CPU during the bus ride, click-to-next-line latency.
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

#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "sound/vk_midi.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/play_through.h"
#include "support/player.h"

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

// Starts the game until its title window is up; wall time and peak memory of the child.
void StartupFigures(int runs) {
    std::vector<double> wall, rssMb;
    const QByteArray dir = QByteArray(TSUGEMI_ASSETS);
    for (int i = 0; i < runs; ++i) {
        setenv("TSUGEMI_STARTUP_PROBE", "1", 1);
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
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
        rssMb.push_back(double(u.ru_maxrss) / 1024.0);
        QDir::setCurrent(QString::fromLocal8Bit(cwd));
        posix_spawn_file_actions_destroy(&fa);
        unsetenv("TSUGEMI_STARTUP_PROBE");
    }
    std::printf("start-up to the title window shown: %.0f ms (median of %d)\n", Median(wall), runs);
    std::printf("peak memory at the title window:    %.1f MB\n", Median(rssMb));
}

// Peak memory over a whole play-through (the scripted player, short credits).
void WholeGameMemory() {
    PlayThrough layout;
    layout.shortCredits();
    const QByteArray exe = (layout.programDir() + "/tsugemi_autoplay").toLocal8Bit();
    const QByteArray seedArg = "--seed", seed = "31", strat = "--strategy", plan = "meet=first,pray";
    char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>(seedArg.constData()),
                    const_cast<char*>(seed.constData()), const_cast<char*>(strat.constData()),
                    const_cast<char*>(plan.constData()), nullptr};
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
    posix_spawn(&pid, exe.constData(), &fa, nullptr, argv, environ);
    int status = 0;
    rusage u{};
    wait4(pid, &status, 0, &u);
    QDir::setCurrent(cwd);
    posix_spawn_file_actions_destroy(&fa);
    std::printf("peak memory over a whole game:      %.1f MB (%.0f s of play, exit %d)\n", double(u.ru_maxrss) / 1024.0,
                double(t.elapsed()) / 1000.0, WEXITSTATUS(status));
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
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont("IPAPGothic"));
    QTemporaryDir playerHome;  // the player's own files of these runs stay out of the real home
    setenv("XDG_DATA_HOME", playerHome.filePath("data").toLocal8Bit().constData(), 1);
    StartupFigures(7);
    WholeGameMemory();

    TestWorld world(TestWorld::RealAssets);
    gs().playerGender = 1;
    form1().Show();
    QTest::qWait(200);
    std::vector<double> idleRuns, musicRuns;
    for (int i = 0; i < 3; ++i) idleRuns.push_back(WaitingCpu(10.0));
    const double idle = Median(idleRuns);
    std::printf("CPU while a line waits 10 s (no music): %.2f %% of one core (median of 3)\n", idle);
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
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("peak memory of this process:        %.1f MB\n", double(u.ru_maxrss) / 1024.0);
    return 0;
}
