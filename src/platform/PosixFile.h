#pragma once

#include "DriveMap.h"
#include "FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Small helpers over the host's system calls, shared by the file classes.
namespace olbrask::platform::posix {

// The host path of a drive path in the host's encoding, or the error of its resolution.
// A file about to be created or replaced is resolved with LastName::AsWritten.
FileError hostPath(const QString& drivePath, QByteArray& host,
                   LastName lastName = LastName::AnyCase);

// Opens an existing regular file for reading, telling a file missing from an existing
// folder (53) from a missing folder (76) and other failures; a folder, a device or a
// FIFO is refused (75).
FileError openForReading(const QByteArray& host, int& fd);

// A file that replaces its target whole: written beside it under a temporary name,
// then renamed over it, so a failure half-way leaves the earlier file as it was.
// A symbolic link is followed: the file it names is the one replaced, when it is a
// regular file. The temporary name is unique to its file, hidden, and never longer than
// the target's name, unless it is given a tail: a hidden unique front, then the tail.
struct Replacement {
    QByteArray target;
    QByteArray temporary;

    // Creates the temporary file, with the target's permissions when it exists;
    // a target that may not be written is refused (70), as opening it would be.
    FileError begin(const QByteArray& host, int& fd, bool readable = false,
                    QByteArrayView tail = {});
    // The drive path of the temporary file, the target's being the one given: beside it,
    // or beside the file a link leads to. Empty when none is begun.
    QString temporaryDrivePath(const QString& targetDrivePath) const;
    // Renames the temporary file over the target.
    FileError commit();
    // Closes fd, the file written, then commits the temporary file, or abandons it when
    // the writing (its error given) or the closing failed; the first failure is returned.
    FileError finish(int& fd, const FileError& writing);
    // Forgets the temporary file; the target stays as it was.
    void abandon();
    // Called by the owner's destructor: when an exception (the end of the program)
    // unwinds it, the temporary file is closed and dropped, the target kept.
    void abandonWhenUnwinding(int& fd);
    bool active() const { return !temporary.isEmpty(); }

private:
    int exceptionsAtBegin_ = 0;
    bool throughLink_ = false;
};

// Memory for bytes held in a file's stead: anonymous memory that grows in place or moves
// without a copy, in huge pages where the system grants them, so that megabytes cost a
// few page faults rather than one every 4 KiB. Out of memory, it throws std::bad_alloc.
class HeldMemory {
public:
    HeldMemory() = default;
    HeldMemory(const HeldMemory&) = delete;
    HeldMemory& operator=(const HeldMemory&) = delete;
    ~HeldMemory() { release(); }

    char* data() const { return data_; }
    qsizetype size() const { return size_; }
    // Room for at least the given number of bytes, those held kept.
    void grow(qsizetype atLeast);
    void release();

private:
    char* data_ = nullptr;
    qsizetype size_ = 0;
};

// Deletes the temporary files that could not be deleted when they were dropped, as far
// as their folders now allow it.
void removeLeftoverTemporaries();

FileError writeAll(int fd, const char* data, qsizetype size);
FileError closeFd(int& fd);

} // namespace olbrask::platform::posix
