#include "support/x_server.h"

#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool XServer::Start(QString* why) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
        *why = "Xvfb or xdotool is not installed (tools/setup.sh installs them)";
        return false;
    }
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    if (::pipe(fds) != 0) return *why = "no pipe", false;
    const QByteArray exe = xvfb.toLocal8Bit(), fd = QByteArray::number(fds[1]);
    // -terminate: the server ends with its last client, so a test that dies
    // (a sanitizer's abort) does not leave it behind.
    const char* argv[] = {exe.constData(), "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp", "-terminate", nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    // Not the test's own output: the test runner waits until every holder of it is gone.
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&pid_, exe.constData(), &fa, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        pid_ = -1;
        return *why = "Xvfb did not start", false;
    }
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    while (!number.endsWith('\n') && ::poll(&p, 1, 10000) > 0) {
        char c;
        if (::read(fds[0], &c, 1) != 1) break;
        number.append(c);
    }
    ::close(fds[0]);
    if (!number.endsWith('\n')) return *why = "Xvfb did not report its display", false;
    display_ = ":" + QString::fromLatin1(number.trimmed());
    return true;
}

XServer::~XServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

bool Xdo(const QStringList& args) { return QProcess::execute("xdotool", args) == 0; }
