#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QString>

// Small helpers over the host's system calls, shared by the file classes.
namespace olbrask::platform::posix {

// The host path of a drive path in the host's encoding, or the error of its resolution.
FileError hostPath(const QString& drivePath, QByteArray& host);

// Opens an existing file for reading, telling a file missing from an existing
// folder (53) from a missing folder (76) and other failures.
FileError openForReading(const QByteArray& host, int& fd);

// Creates a new temporary file beside target, with target's permissions when it exists.
FileError createTemporaryBeside(const QByteArray& target, QByteArray& temporary, int& fd);

FileError writeAll(int fd, const char* data, qsizetype size);
FileError closeFd(int& fd);

} // namespace olbrask::platform::posix
