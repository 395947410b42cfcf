#include "PosixFile.h"

#include "BackgroundWork.h"
#include "DriveMap.h"
#include "SystemCalls.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace olbrask::platform::posix {

namespace {

QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0) return QByteArray("/");
    return path.left(slash);
}

bool isFolder(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Temporary files that could not be deleted when dropped (a folder made read-only).
// Files may be replaced from more than one thread: the list is used under its lock.
std::vector<QByteArray>& leftovers() {
    static std::vector<QByteArray> paths;
    return paths;
}

std::mutex& leftoversLock() {
    static std::mutex lock;
    return lock;
}

void dropTemporary(const QByteArray& path) {
    if (systemCalls().unlink(path.constData()) == 0 || errno == ENOENT) return;
    const std::lock_guard<std::mutex> held(leftoversLock());
    leftovers().push_back(path);
}

// ".~" then random characters up to the length.
QByteArray hiddenFront(qsizetype length) {
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray name(length, '~');
    name[0] = '.';
    for (qsizetype i = 2; i < length; ++i)
        name[i] = digits[QRandomGenerator::global()->bounded(36)];
    return name;
}

// A hidden name that is never longer than the target's own: a name the folder
// takes, its temporary takes too. Names of one or two bytes get three. A tail
// follows a front of its own.
QByteArray temporaryName(qsizetype targetLength, QByteArrayView tail) {
    if (!tail.isEmpty()) return hiddenFront(8).append(tail);
    return hiddenFront(std::clamp<qsizetype>(targetLength, 3, 16));
}

} // namespace

void removeLeftoverTemporaries() {
    const std::lock_guard<std::mutex> held(leftoversLock());
    std::erase_if(leftovers(), [](const QByteArray& path) {
        return systemCalls().unlink(path.constData()) == 0 || errno == ENOENT;
    });
}

FileError hostPath(const QString& drivePath, QByteArray& host, LastName lastName) {
    const ResolvedPath resolved = drives().resolve(drivePath, lastName);
    if (resolved.error.failed()) return resolved.error;
    host = QFile::encodeName(resolved.host);
    return FileError::none();
}

FileError openForReading(const QByteArray& host, int& fd) {
    fd = -1;
    struct stat st {};
    if (::stat(host.constData(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT) {
            return isFolder(parentOf(host)) ? FileError::fichierIntrouvable()
                                            : FileError::cheminIntrouvable();
        }
        return FileError::fromErrno(err);
    }
    // Only a regular file is read: a FIFO would wait for a writer, a device never end.
    if (!S_ISREG(st.st_mode)) return FileError::accesCheminFichier();
    fd = ::open(host.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileError::fromErrno(errno);
    // The name may have been given to something else between the two looks.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        closeFd(fd);
        return FileError::accesCheminFichier();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return FileError::none();
}

FileError Replacement::begin(const QByteArray& host, int& fd, bool readable, QByteArrayView tail) {
    removeLeftoverTemporaries();
    temporary.clear();
    exceptionsAtBegin_ = std::uncaught_exceptions();
    target = host;
    char real[PATH_MAX];
    struct stat st {};
    throughLink_ =
        ::lstat(host.constData(), &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(host, real);
    if (throughLink_) target = real;
    const QByteArray folder = parentOf(target);
    if (!isFolder(folder)) return FileError::cheminIntrouvable();
    const bool exists = ::stat(target.constData(), &st) == 0;
    // A folder, a device or a FIFO is not a file that a file replaces.
    if (exists && !S_ISREG(st.st_mode)) return FileError::accesCheminFichier();
    if (exists && systemCalls().access(target.constData(), W_OK) != 0)
        return FileError::fromErrno(errno);
    const qsizetype nameLength = target.size() - target.lastIndexOf('/') - 1;
    const int flags = (readable ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_CLOEXEC;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = folder + '/' + temporaryName(nameLength, tail);
        fd = systemCalls().open(candidate.constData(), flags, 0666);
        if (fd >= 0) {
            if (exists) ::fchmod(fd, st.st_mode & 07777);
            // A name dropped earlier and taken again is this file's now.
            const std::lock_guard<std::mutex> held(leftoversLock());
            std::erase(leftovers(), candidate);
            temporary = candidate;
            return FileError::none();
        }
        if (errno != EEXIST) return FileError::fromErrno(errno);
    }
    return FileError::erreurEntreeSortie();
}

QString Replacement::temporaryDrivePath(const QString& targetDrivePath) const {
    if (!active()) return {};
    const QString name = QFile::decodeName(temporary.mid(temporary.lastIndexOf('/') + 1));
    const QString beside = targetDrivePath.left(targetDrivePath.lastIndexOf(u'\\') + 1) + name;
    if (!throughLink_) return beside;
    return drives().toDrivePath(QFile::decodeName(temporary)).value_or(beside);
}

FileError Replacement::commit() {
    if (!active()) return FileError::none();
    // The file replaced is held over the rename and let go in the background: freeing its
    // blocks (about 1.4 ms for 2 MB) is then off the way of the file's writer.
    int replaced = ::open(target.constData(), O_PATH | O_CLOEXEC);
    const bool renamed = systemCalls().rename(temporary.constData(), target.constData()) == 0;
    if (replaced >= 0) runInBackground([replaced]() mutable { closeFd(replaced); });
    const FileError error = renamed ? FileError::none() : FileError::fromErrno(errno);
    if (!renamed) dropTemporary(temporary);
    temporary.clear();
    removeLeftoverTemporaries();
    return error;
}

FileError Replacement::finish(int& fd, const FileError& writing) {
    const FileError closing = closeFd(fd);
    const FileError& error = writing.failed() ? writing : closing;
    if (!error.failed()) return commit();
    abandon();
    return error;
}

void Replacement::abandon() {
    if (active()) dropTemporary(temporary);
    temporary.clear();
    removeLeftoverTemporaries();
}

void Replacement::abandonWhenUnwinding(int& fd) {
    if (std::uncaught_exceptions() > exceptionsAtBegin_ && active()) {
        closeFd(fd);
        abandon();
    }
}

namespace {

constexpr qsizetype kHugePage = qsizetype(2) << 20;

qsizetype roundedToHugePages(qsizetype n) {
    return (n + kHugePage - 1) / kHugePage * kHugePage;
}

// A mapping that starts on a huge-page boundary, so that it can be made of huge pages.
char* mapAligned(qsizetype size) {
    const qsizetype mapped = size + kHugePage;
    void* at = ::mmap(nullptr, static_cast<size_t>(mapped), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    char* const start = static_cast<char*>(at);
    char* const aligned = reinterpret_cast<char*>(
        (reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1));
    if (aligned > start) ::munmap(start, static_cast<size_t>(aligned - start));
    const qsizetype after = mapped - (aligned - start) - size;
    if (after > 0) ::munmap(aligned + size, static_cast<size_t>(after));
    return aligned;
}

} // namespace

void HeldMemory::grow(qsizetype atLeast) {
    if (atLeast <= size_) return;
    const qsizetype size = roundedToHugePages(std::max({atLeast, 2 * size_, 2 * kHugePage}));
    void* at = nullptr;
    if (data_ == nullptr) {
        at = mapAligned(size);
    } else {
        // In place when the addresses after it are free, else moved: never copied.
        at = ::mremap(data_, static_cast<size_t>(size_), static_cast<size_t>(size), 0);
        if (at == MAP_FAILED)
            at = ::mremap(data_, static_cast<size_t>(size_), static_cast<size_t>(size),
                          MREMAP_MAYMOVE);
        if (at == MAP_FAILED) throw std::bad_alloc();
    }
    // A hint only: where huge pages cannot be had, small ones serve.
    ::madvise(at, static_cast<size_t>(size), MADV_HUGEPAGE);
    data_ = static_cast<char*>(at);
    size_ = size;
}

void HeldMemory::release() {
    if (data_ != nullptr) ::munmap(data_, static_cast<size_t>(size_));
    data_ = nullptr;
    size_ = 0;
}

FileError writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = systemCalls().write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return FileError::fromErrno(errno);
        }
        data += written;
        size -= written;
    }
    return FileError::none();
}

FileError closeFd(int& fd) {
    if (fd < 0) return FileError::none();
    const int result = ::close(fd);
    fd = -1;
    return result == 0 ? FileError::none() : FileError::fromErrno(errno);
}

} // namespace olbrask::platform::posix
