#include "PosixFile.h"

#include "DriveMap.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

FileError hostPath(const QString& drivePath, QByteArray& host) {
    const ResolvedPath resolved = drives().resolve(drivePath);
    if (resolved.error.failed()) return resolved.error;
    host = QFile::encodeName(resolved.host);
    return FileError::none();
}

FileError openForReading(const QByteArray& host, int& fd) {
    fd = ::open(host.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) {
            return isFolder(parentOf(host)) ? FileError::fichierIntrouvable()
                                            : FileError::cheminIntrouvable();
        }
        return FileError::fromErrno(err);
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        fd = -1;
        return FileError::accesCheminFichier();
    }
    return FileError::none();
}

FileError Replacement::begin(const QByteArray& host, int& fd, bool readable) {
    temporary.clear();
    exceptionsAtBegin_ = std::uncaught_exceptions();
    target = host;
    char real[PATH_MAX];
    struct stat st {};
    if (::lstat(host.constData(), &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(host, real))
        target = real;
    const QByteArray folder = parentOf(target);
    if (!isFolder(folder)) return FileError::cheminIntrouvable();
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return FileError::accesCheminFichier();
    if (exists && ::access(target.constData(), W_OK) != 0) return FileError::fromErrno(errno);
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
    const int flags = (readable ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_CLOEXEC;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            folder + "/." + name + '.' +
            QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd = ::open(candidate.constData(), flags, 0666);
        if (fd >= 0) {
            if (exists) ::fchmod(fd, st.st_mode & 07777);
            temporary = candidate;
            return FileError::none();
        }
        if (errno != EEXIST) return FileError::fromErrno(errno);
    }
    return FileError::erreurEntreeSortie();
}

FileError Replacement::commit() {
    if (!active()) return FileError::none();
    const bool renamed = ::rename(temporary.constData(), target.constData()) == 0;
    const FileError error = renamed ? FileError::none() : FileError::fromErrno(errno);
    if (!renamed) ::unlink(temporary.constData());
    temporary.clear();
    return error;
}

void Replacement::abandon() {
    if (active()) ::unlink(temporary.constData());
    temporary.clear();
}

void Replacement::abandonWhenUnwinding(int& fd) {
    if (std::uncaught_exceptions() > exceptionsAtBegin_ && active()) {
        closeFd(fd);
        abandon();
    }
}

FileError writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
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
