#include "platform/player_lock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/player_files.h"
#include "platform/program_end.h"

namespace {
const QString kLockName = QStringLiteral("game.lock");
// What a later start says, and what the running copy answers once it has done it.
const QByteArray kKnock = "front\n";
const QByteArray kAnswered = "done\n";
// The longest path a socket's address holds, less room for the temporary
// directory beside it in which the server makes the socket before it is
// given its name and its owner-only permissions.
constexpr int kLongestSocketPath = int(sizeof(sockaddr_un::sun_path)) - 1 - 16;
// How long a later start tries to reach the running copy, and then waits for
// its answer: a copy that replays a continued day answers when the replay
// is done.
constexpr int kReachMs = 3000;
constexpr int kAnswerMs = 10000;

int lockFd = -1;

bool WritableDirectory(const QString& dir) {
    return QDir::isAbsolutePath(dir) && QFileInfo(dir).isDir() &&
           ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}
}  // namespace

QString PlayerSocketPath() {
    // The player is the data directory as the system finds it, links followed.
    const QString data = PlayerDataDirectory();
    const QString canonical = QFileInfo(data).canonicalFilePath();
    const QByteArray player = QFile::encodeName(canonical.isEmpty() ? data : canonical);
    const QString name = QStringLiteral("tsugemi-") +
                         QString::fromLatin1(QCryptographicHash::hash(player, QCryptographicHash::Sha256).toHex().left(16));
    for (const QString& place : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath()}) {
        const QString path = QDir::cleanPath(place + QLatin1Char('/') + name);
        if (WritableDirectory(place) && QFile::encodeName(path).size() <= kLongestSocketPath) return path;
    }
    return QStringLiteral("/tmp/") + name;
}

PlayerClaim ClaimPlayer() {
    if (lockFd >= 0) return PlayerClaim::Ours;
    if (!QDir().mkpath(PlayerDataDirectory())) return PlayerClaim::Ours;
    const int fd = ::open(QFile::encodeName(PlayerFilePath(kLockName)).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return PlayerClaim::Ours;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd = fd;  // open until the process ends, and with it the lock
        return PlayerClaim::Ours;
    }
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return taken ? PlayerClaim::TakenByAnotherCopy : PlayerClaim::Ours;
}

void AnswerKnocks(std::function<void()> answer) {
    if (lockFd < 0) return;
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = PlayerSocketPath();
    // A socket already there was left by a copy that was killed: the lock
    // is ours, so no copy is listening on it.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        Warn(QStringLiteral("a later start of the game cannot reach this one: %1").arg(server->errorString()));
        delete server;
        return;
    }
    // The program ends without taking its objects down; the socket goes with it
    // (one killed stays, and the next copy to hold the lock clears it away).
    AtProgramEnd([path] { QLocalServer::removeServer(path); });
    QObject::connect(server, &QLocalServer::newConnection, server, [server, answer = std::move(answer)] {
        while (QLocalSocket* knock = server->nextPendingConnection()) {
            QObject::connect(knock, &QLocalSocket::disconnected, knock, &QObject::deleteLater);
            QObject::connect(knock, &QLocalSocket::readyRead, knock, [knock, answer] {
                if (!knock->canReadLine() && knock->bytesAvailable() < 64) return;
                if (knock->readLine(64) == kKnock) {
                    answer();
                    knock->write(kAnswered);
                    knock->flush();
                }
                knock->disconnectFromServer();
            });
        }
    });
}

bool KnockOnRunningCopy() {
    const QString path = PlayerSocketPath();
    QLocalSocket socket;
    // The running copy takes the lock a moment before it listens, so a start
    // at the very same moment may come too early: it tries again.
    const QDeadlineTimer reach(kReachMs);
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(reach.remainingTime()))) break;
        if (reach.hasExpired()) return false;
        QThread::msleep(50);
    }
    socket.write(kKnock);
    const QDeadlineTimer answer(kAnswerMs);
    if (!socket.waitForBytesWritten(int(answer.remainingTime()))) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(int(answer.remainingTime()))) return false;
    return socket.readLine(64) == kAnswered;
}
