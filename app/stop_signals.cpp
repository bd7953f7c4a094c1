#include "app/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/program_end.h"
#include "sound/vk_midi.h"

namespace {
int wake[2] = {-1, -1};  // the signal writes a byte into wake[1]; the event loop reads wake[0]

// Runs inside the signal, so it only writes one byte: the event loop, woken by
// it in whatever wait the story is in, does the rest.
extern "C" void OnStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake[1], &byte, 1);
    errno = saved;
}
}  // namespace

void EndOnStopSignals() {
    if (wake[0] >= 0) return;
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        Warn(QStringLiteral("cannot watch for stop signals: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    auto* notifier = new QSocketNotifier(wake[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        StopMidi();
        EndProgram();
    });
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}
