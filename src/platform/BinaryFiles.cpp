#include "BinaryFiles.h"

#include "Cp1252.h"
#include "PosixFile.h"
#include "SystemCalls.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace olbrask::platform {

namespace {

FileError readAt(int fd, char* data, qsizetype count, qint64 offset, qsizetype& got) {
    got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, data + got, static_cast<size_t>(count - got), offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileError::fromErrno(errno);
        if (n == 0) break;
        got += n;
    }
    return FileError::none();
}

FileError writeAt(int fd, const QByteArray& bytes, qint64 offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = posix::systemCalls().pwrite(
            fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileError::fromErrno(errno);
        done += n;
    }
    return FileError::none();
}

} // namespace

// ---- BinaryReader ----

BinaryReader::~BinaryReader() {
    close();
}

FileError BinaryReader::open(const QString& drivePath) {
    close();
    QByteArray host;
    error_ = posix::hostPath(drivePath, host);
    if (!error_.failed()) error_ = posix::openForReading(host, fd_);
    if (error_.failed()) return error_;
    struct stat st {};
    size_ = ::fstat(fd_, &st) == 0 ? st.st_size : 0;
    return error_;
}

QByteArray BinaryReader::read(qint64 offset, qsizetype count) {
    QByteArray bytes;
    if (fd_ < 0 || offset < 0 || count <= 0) return bytes;
    bytes.resize(count);
    bytes.resize(read(offset, bytes.data(), count));
    return bytes;
}

qsizetype BinaryReader::read(qint64 offset, char* data, qsizetype count) {
    if (fd_ < 0 || offset < 0 || count <= 0) return 0;
    qsizetype got = 0;
    const FileError err = readAt(fd_, data, count, offset, got);
    if (err.failed()) error_ = err;
    return got;
}

void BinaryReader::close() {
    posix::closeFd(fd_);
    size_ = 0;
}

// ---- BinaryWriter ----

BinaryWriter::~BinaryWriter() {
    replacement_.abandonWhenUnwinding(fd_);
    close();
}

FileError BinaryWriter::open(const QString& drivePath, const QString& temporaryTail) {
    close();
    error_ = {};
    replacementError_ = {};
    path_ = drivePath;
    QByteArray host;
    error_ = posix::hostPath(drivePath, host, LastName::AsWritten);
    if (!error_.failed())
        error_ = replacement_.begin(host, fd_, false, QFile::encodeName(temporaryTail));
    return error_;
}

void BinaryWriter::write(QByteArrayView bytes) {
    if (fd_ < 0 || error_.failed()) return;
    error_ = posix::writeAll(fd_, bytes.data(), bytes.size());
}

FileError BinaryWriter::close() {
    if (fd_ >= 0) {
        // The bytes are closed first: a failure there is the temporary file's.
        const FileError closing = posix::closeFd(fd_);
        if (!error_.failed()) error_ = closing;
        if (error_.failed())
            replacement_.abandon();
        else
            replacementError_ = replacement_.commit();
    }
    return error_.failed() ? error_ : replacementError_;
}

void BinaryWriter::discard() {
    if (fd_ < 0) return;
    posix::closeFd(fd_);
    replacement_.abandon();
}

QString BinaryWriter::temporaryPath() const {
    return replacement_.temporaryDrivePath(path_);
}

// ---- RecordFile ----

RecordFile::~RecordFile() {
    // Open or held, the file has one descriptor at a time.
    replacement_.abandonWhenUnwinding(heldFd_ >= 0 ? heldFd_ : fd_);
    commit();
}

FileError RecordFile::open(const QString& drivePath, int recordLength, bool emptied, bool held) {
    close();
    length_ = recordLength;
    if (!emptied && heldFd_ >= 0 && drivePath == heldPath_) {
        fd_ = std::exchange(heldFd_, -1);
        return error_ = {};
    }
    discard();
    QByteArray host;
    error_ = posix::hostPath(drivePath, host, LastName::AsWritten);
    if (error_.failed()) return error_;
    int probe = -1;
    error_ = posix::openForReading(host, probe);
    posix::closeFd(probe);
    if (error_.failed() && !error_.isMissingFile()) return error_;
    error_ = {};
    if (emptied) {
        error_ = replacement_.begin(host, fd_, true);
        holding_ = held && !error_.failed();
        heldPath_ = drivePath;
        heldError_ = {};
        return error_;
    }
    fd_ = posix::systemCalls().open(host.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) error_ = FileError::fromErrno(errno);
    return error_;
}

qint64 RecordFile::count() const {
    struct stat st {};
    if (fd_ < 0 || length_ <= 0 || ::fstat(fd_, &st) != 0) return 0;
    return st.st_size / length_;
}

QString RecordFile::getRange(qint64 first, qint64 count) {
    QByteArray bytes(count > 0 ? count * length_ : 0, ' ');
    if (fd_ >= 0 && first >= 1 && count > 0) {
        qsizetype got = 0;
        const FileError err = readAt(fd_, bytes.data(), bytes.size(), (first - 1) * length_, got);
        if (err.failed()) error_ = err;
    }
    return decodeCp1252(bytes);
}

void RecordFile::putRange(qint64 first, QStringView records) {
    if (fd_ < 0 || first < 1 || error_.failed() || records.isEmpty()) return;
    error_ = writeAt(fd_, encodeCp1252(records), (first - 1) * length_);
}

FileError RecordFile::close() {
    if (fd_ < 0) return error_;
    if (holding_) {
        if (!heldError_.failed()) heldError_ = error_;
        heldFd_ = std::exchange(fd_, -1);
        return error_;
    }
    error_ = replacement_.finish(fd_, error_);
    return error_;
}

FileError RecordFile::commit() {
    close();
    if (heldFd_ < 0) return FileError::none();
    holding_ = false;
    error_ = replacement_.finish(heldFd_, heldError_);
    return error_;
}

void RecordFile::discard() {
    posix::closeFd(fd_);
    posix::closeFd(heldFd_);
    holding_ = false;
    replacement_.abandon();
}

} // namespace olbrask::platform
