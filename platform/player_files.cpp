#include "platform/player_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAtomicInt>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/program_end.h"

namespace {
QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Past a limit on the size of files the system sends SIGXFSZ, which would end
// the game; ignored, the write fails with EFBIG and is handled like a full disk.
void LetWritesFailPastTheSizeLimit() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

// Hands all of bytes to the system; false (errno saying why) when it takes fewer.
bool WriteAll(int fd, const char* p, qsizetype left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A new name in a directory is kept only once the directory is on the disk too.
void SyncDirectory(const QByteArray& dir) {
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes the file at target hold bytes: they go to a new file beside it,
// which takes the name only once it is whole on the disk, so the old file
// stays as it was until then (and after a power cut that comes before the
// new name is on the disk). False, errno saying why, when that cannot be.
// (QSaveFile would do, but Qt 6.4's commits a file whose last bytes did not
// fit on the disk, and it does not ask whether they reached the disk.)
bool ReplaceFile(const QByteArray& target, const QByteArray& bytes) {
    const QByteArray dir = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    struct stat old = {};
    const mode_t mode = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    // Without a name until it is whole (O_TMPFILE), so a crash leaves nothing
    // behind; a file system that cannot do that gets a named temporary file.
    QByteArray temp;
    int fd = ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        temp = target + ".XXXXXX";
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
    }
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes.constData(), bytes.size()) && ::fdatasync(fd) == 0;
    if (ok && temp.isEmpty()) {
        static QAtomicInt made;
        temp = target + ".new-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(made.fetchAndAddRelaxed(1));
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        ::unlink(temp.constData());  // left by a crash of an earlier game with the same number
        ok = ::linkat(AT_FDCWD, self, AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0;
        if (!ok) temp.clear();
    }
    int why = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok && !temp.isEmpty()) ::unlink(temp.constData());
    errno = why;
    return ok;
}

bool MakeDirectory(const QString& file) {
    const QString dir = QFileInfo(file).absolutePath();
    if (QDir().mkpath(dir)) return true;
    WarnOnce(file, QStringLiteral("could not create the directory %1 for %2").arg(dir, QFileInfo(file).fileName()));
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
    return MakeDirectory(path) && WriteWholeFile(path, bytes);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    LetWritesFailPastTheSizeLimit();
    const QFileInfo old(path);
    const bool hadCopy = old.isFile();
    // A file made read-only stays as it is, as QSaveFile would leave it.
    if (hadCopy && !old.isWritable()) errno = EACCES;
    else if (ReplaceFile(QFile::encodeName(path), bytes)) return true;
    const QString why = SystemReason();
    WarnOnce(path, hadCopy ? QStringLiteral("could not write %1: %2; its last copy is kept").arg(path, why)
                           : QStringLiteral("could not write %1: %2").arg(path, why));
    return false;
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
    LetWritesFailPastTheSizeLimit();
    path_ = PlayerFilePath(name);
    if (!MakeDirectory(path_)) return false;
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0);
    fd_ = ::open(QFile::encodeName(path_).constData(), flags, 0644);
    if (fd_ < 0) {
        WarnOnce(path_, QStringLiteral("could not open %1: %2").arg(path_, SystemReason()));
        return false;
    }
    whole_ = ::lseek(fd_, 0, SEEK_END);
    return true;
}

bool PlayerAppendFile::Append(const QByteArray& record) {
    if (fd_ < 0) return false;
    if (!WriteAll(fd_, record.constData(), record.size())) {
        const QString why = SystemReason();
        // Shortening a file needs no room on the disk: the part of the record
        // that got there goes, and the file ends with a whole one. (Should
        // that fail too, the reader drops a record cut off at the end.)
        if (whole_ >= 0 && ::ftruncate(fd_, whole_) != 0) errno = 0;
        WarnOnce(path_, whole_ > 0 ? QStringLiteral("could not write to %1: %2; it keeps what was written before").arg(path_, why)
                                   : QStringLiteral("could not write to %1: %2").arg(path_, why));
        Close();
        return false;
    }
    if (whole_ >= 0) whole_ += record.size();
    return true;
}

bool PlayerAppendFile::Sync() { return fd_ >= 0 && ::fdatasync(fd_) == 0; }

bool PlayerAppendFile::RenameTo(const QString& name) {
    if (fd_ < 0) return false;
    const QString target = PlayerFilePath(name);
    if (!Sync()) {
        WarnOnce(path_, QStringLiteral("could not keep %1 on the disk, so it keeps its name: %2").arg(path_, SystemReason()));
        return false;
    }
    if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0) {
        WarnOnce(path_, QStringLiteral("could not rename %1 to %2: %3").arg(path_, target, SystemReason()));
        return false;
    }
    path_ = target;
    SyncDirectory(QFile::encodeName(PlayerDataDirectory()));
    return true;
}

void PlayerAppendFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
