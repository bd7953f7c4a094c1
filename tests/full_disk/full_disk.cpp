// A disk that fills up, for the tests: preloaded into the game
// (LD_PRELOAD), it lets writes to the files under some paths take only so
// many bytes in all; the write that reaches the limit is cut short, as on a
// real disk, and every write after it fails.
//
//   TSUGEMI_FULL_DISK_PATHS  the paths on the full disk, separated by ':'
//                            (a directory holds everything below it)
//   TSUGEMI_FULL_DISK_SPARE  paths below those that are on another disk
//   TSUGEMI_FULL_DISK_ROOM   how many bytes still fit (default 0)
//   TSUGEMI_FULL_DISK_ERRNO  ENOSPC (the default), EIO or EFBIG
//
// A file is known by the path the system gives for its descriptor, so files
// made without a name (O_TMPFILE, as QSaveFile makes them) count by their
// directory.
#include <atomic>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {
std::atomic<long long> room{-1};  // -1: not read yet

long long Room() {
    long long r = room.load();
    if (r >= 0) return r;
    const char* given = std::getenv("TSUGEMI_FULL_DISK_ROOM");
    r = given ? std::atoll(given) : 0;
    long long unread = -1;
    room.compare_exchange_strong(unread, r < 0 ? 0 : r);
    return room.load();
}

int Failure() {
    const char* e = std::getenv("TSUGEMI_FULL_DISK_ERRNO");
    if (e && std::strcmp(e, "EIO") == 0) return EIO;
    if (e && std::strcmp(e, "EFBIG") == 0) return EFBIG;
    return ENOSPC;
}

// Whether path lies at or below one of the ':'-separated paths in list.
bool Below(const char* path, const char* list) {
    if (!list) return false;
    for (const char* p = list; *p;) {
        const char* end = std::strchr(p, ':');
        const size_t n = end ? size_t(end - p) : std::strlen(p);
        if (n > 0 && std::strncmp(path, p, n) == 0 && (path[n] == '\0' || path[n] == '/' || p[n - 1] == '/'))
            return true;
        if (!end) break;
        p = end + 1;
    }
    return false;
}

bool OnTheFullDisk(int fd) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return Below(path, std::getenv("TSUGEMI_FULL_DISK_PATHS")) && !Below(path, std::getenv("TSUGEMI_FULL_DISK_SPARE"));
}

// How many of the wanted bytes fit; -1 (errno set) when none do.
ssize_t Fits(int fd, size_t wanted) {
    if (wanted == 0 || !OnTheFullDisk(fd)) return ssize_t(wanted);
    long long left = Room();
    for (;;) {
        if (left <= 0) {
            errno = Failure();
            return -1;
        }
        const long long take = std::min<long long>(left, (long long)wanted);
        if (room.compare_exchange_weak(left, left - take)) return ssize_t(take);
    }
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
ssize_t write(int fd, const void* buf, size_t count) {
    static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t fits = Fits(fd, count);
    return fits < 0 ? -1 : real(fd, buf, size_t(fits));
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset) {
    static auto real = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const ssize_t fits = Fits(fd, count);
    return fits < 0 ? -1 : real(fd, buf, size_t(fits), offset);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) { return pwrite64(fd, buf, count, offset); }

ssize_t writev(int fd, const struct iovec* iov, int iovcnt) {
    static auto real = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    size_t wanted = 0;
    for (int i = 0; i < iovcnt; ++i) wanted += iov[i].iov_len;
    const ssize_t fits = Fits(fd, wanted);
    if (fits < 0) return -1;
    if (size_t(fits) == wanted) return real(fd, iov, iovcnt);
    // Cut short: write the first bytes that fit.
    static auto plain = Next<ssize_t (*)(int, const void*, size_t)>("write");
    return plain(fd, iov[0].iov_base, std::min(size_t(fits), iov[0].iov_len));
}
}
