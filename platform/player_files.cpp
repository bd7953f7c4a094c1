#include "platform/player_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/program_end.h"

namespace {
QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool MakeDirectory(const QString& file) {
    const QString dir = QFileInfo(file).absolutePath();
    if (QDir().mkpath(dir)) return true;
    Warn(QStringLiteral("could not create the directory %1 for %2").arg(dir, QFileInfo(file).fileName()));
    return false;
}
}  // namespace

QString PlayerDataDirectory() {
    // The XDG rule: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Velkora/Tsugemi"));
}

QString PlayerFilePath(const QString& name) { return PlayerDataDirectory() + QLatin1Char('/') + name; }

bool WritePlayerFile(const QString& name, const QByteArray& bytes) {
    const QString path = PlayerFilePath(name);
    if (!MakeDirectory(path)) return false;
    QSaveFile file(path);  // a temporary file, flushed and renamed over the old one on commit
    if (!file.open(QIODevice::WriteOnly)) {
        Warn(QStringLiteral("could not write %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        Warn(QStringLiteral("could not write %1: %2").arg(path, file.errorString()));
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<QByteArray> ReadPlayerFile(const QString& name) {
    const QString path = PlayerFilePath(name);
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        SetAsidePlayerFile(name, info.isFile() ? file.errorString() : QStringLiteral("it is not a regular file"));
        return std::nullopt;
    }
    return file.readAll();
}

QString SetAsidePlayerFile(const QString& name, const QString& why) {
    const QString path = PlayerFilePath(name);
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = path + QStringLiteral(".damaged-%1").arg(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0) {
        Warn(QStringLiteral("%1 is damaged (%2); set aside as %3").arg(path, why, target));
        return target;
    }
    const QString reason = SystemReason();
    QFile::remove(path);
    Warn(QStringLiteral("%1 is damaged (%2) and could not be set aside (%3); removed").arg(path, why, reason));
    return {};
}

bool RemovePlayerFile(const QString& name) {
    const QString path = PlayerFilePath(name);
    return QFile::remove(path) || !QFileInfo(path).exists();
}

// ---- PlayerAppendFile ------------------------------------------------------

PlayerAppendFile::~PlayerAppendFile() { Close(); }

bool PlayerAppendFile::Open(const QString& name, bool truncate) {
    Close();
    path_ = PlayerFilePath(name);
    if (!MakeDirectory(path_)) return false;
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0);
    fd_ = ::open(QFile::encodeName(path_).constData(), flags, 0644);
    if (fd_ < 0) {
        Warn(QStringLiteral("could not open %1: %2").arg(path_, SystemReason()));
        return false;
    }
    return true;
}

bool PlayerAppendFile::Append(const QByteArray& record) {
    if (fd_ < 0) return false;
    const char* p = record.constData();
    qsizetype left = record.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Warn(QStringLiteral("could not write to %1: %2").arg(path_, n < 0 ? SystemReason() : QStringLiteral("nothing was written")));
            Close();
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool PlayerAppendFile::Sync() { return fd_ >= 0 && ::fdatasync(fd_) == 0; }

bool PlayerAppendFile::RenameTo(const QString& name) {
    if (fd_ < 0) return false;
    const QString target = PlayerFilePath(name);
    if (!Sync()) {
        Warn(QStringLiteral("could not keep %1 on the disk, so it keeps its name: %2").arg(path_, SystemReason()));
        return false;
    }
    if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0) {
        Warn(QStringLiteral("could not rename %1 to %2: %3").arg(path_, target, SystemReason()));
        return false;
    }
    path_ = target;
    // The new name itself is kept only once the directory is on the disk too.
    const int dir = ::open(QFile::encodeName(PlayerDataDirectory()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void PlayerAppendFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
