#include "FileOps.h"

#include "DriveMap.h"
#include "PosixFile.h"
#include "SystemCalls.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace olbrask::platform {

namespace {

// The host paths of a source and of the target it makes, or the first error of their
// resolution.
FileError hostPaths(const QString& sourceDrivePath, const QString& targetDrivePath,
                    QByteArray& source, QByteArray& target) {
    const FileError error = posix::hostPath(sourceDrivePath, source);
    return error.failed() ? error : posix::hostPath(targetDrivePath, target, LastName::AsWritten);
}

// What a read of the file at host would meet.
FileError probeHost(const QByteArray& host) {
    int fd = -1;
    const FileError error = posix::openForReading(host, fd);
    posix::closeFd(fd);
    return error;
}

// The bytes of in after out's: by the kernel where it offers it, through a buffer
// otherwise (another file system, an old kernel) or from where it stopped.
FileError copyBytes(int in, int out) {
    for (;;) {
        const ssize_t copied =
            posix::systemCalls().copyFileRange(in, nullptr, out, nullptr, 1 << 30, 0);
        if (copied == 0) return {};
        if (copied < 0) {
            if (errno == EINTR) continue;
            break;
        }
    }
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FileError::fromErrno(errno);
        if (got == 0) return {};
        const FileError error = posix::writeAll(out, chunk, got);
        if (error.failed()) return error;
    }
}

// Exactly n bytes of fd from at on; false at a failure or the end of the file.
bool readAt(int fd, char* into, ssize_t n, off_t at) {
    while (n > 0) {
        const ssize_t got = ::pread(fd, into, n, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        into += got;
        at += got;
        n -= got;
    }
    return true;
}

constexpr qsizetype kCompareBlock = 1 << 16;

// The file at host opened for reading when it holds exactly size bytes, else -1.
int openOfSize(const QByteArray& host, off_t size) {
    int fd = -1;
    if (posix::openForReading(host, fd).failed()) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size != size) posix::closeFd(fd);
    return fd;
}

// True when fd holds these bytes from at on, compared a block at a time.
bool holdsAt(int fd, QByteArrayView bytes, off_t at) {
    char theirs[kCompareBlock];
    for (qsizetype done = 0; done < bytes.size();) {
        const qsizetype n = std::min(kCompareBlock, bytes.size() - done);
        if (!readAt(fd, theirs, n, at + done) || std::memcmp(theirs, bytes.data() + done, n) != 0)
            return false;
        done += n;
    }
    return true;
}

// True when the target already holds in's bytes, which a copy would only put in a new
// file while freeing the old one's blocks. Read by offset: in stays at its start.
bool holdsSameBytes(int in, const QByteArray& target) {
    struct stat st {};
    if (::fstat(in, &st) != 0) return false;
    int fd = openOfSize(target, st.st_size);
    if (fd < 0) return false;
    char mine[kCompareBlock];
    bool same = true;
    for (off_t at = 0; same && at < st.st_size;) {
        const ssize_t got = ::pread(in, mine, kCompareBlock, at);
        if (got < 0 && errno == EINTR) continue;
        same = got > 0 && holdsAt(fd, QByteArrayView(mine, got), at);
        at += got;
    }
    posix::closeFd(fd);
    return same;
}

} // namespace

FileError probeForReading(const QString& drivePath) {
    QByteArray host;
    const FileError error = posix::hostPath(drivePath, host);
    return error.failed() ? error : probeHost(host);
}

FileDate fileDateTime(const QString& drivePath) {
    const FileError error = probeForReading(drivePath);
    if (error.failed()) return {{}, error};
    return {QFileInfo(hostPathOf(drivePath)).lastModified(), {}};
}

FileError deleteFile(const QString& drivePath) {
    QByteArray host;
    FileError error = posix::hostPath(drivePath, host, LastName::AsWritten);
    if (error.failed()) return error;
    struct stat st {};
    if (::stat(host.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return FileError::accesCheminFichier();
    if (posix::systemCalls().unlink(host.constData()) == 0) return {};
    if (errno == ENOENT) return probeHost(host); // 53 or 76
    return FileError::fromErrno(errno);
}

FileError copyFile(const QString& sourceDrivePath, const QString& targetDrivePath) {
    QByteArray source;
    QByteArray target;
    FileError error = hostPaths(sourceDrivePath, targetDrivePath, source, target);
    if (error.failed()) return error;
    int in = -1;
    error = posix::openForReading(source, in);
    if (error.failed()) return error;
    if (holdsSameBytes(in, target)) return posix::closeFd(in);
    posix::Replacement replacement;
    int out = -1;
    error = replacement.begin(target, out);
    if (!error.failed()) error = replacement.finish(out, copyBytes(in, out));
    posix::closeFd(in);
    return error;
}

bool fileHolds(const QString& drivePath, QByteArrayView bytes) {
    QByteArray host;
    if (posix::hostPath(drivePath, host).failed()) return false;
    int fd = openOfSize(host, bytes.size());
    if (fd < 0) return false;
    const bool same = holdsAt(fd, bytes, 0);
    posix::closeFd(fd);
    return same;
}

} // namespace olbrask::platform
