#pragma once

#include "FileError.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace olbrask::platform {

// Opens a file for reading and closes it at once: what would a read meet?
FileError probeForReading(const QString& drivePath);

struct FileLength {
    qint64 bytes = 0;
    FileError error;
};
FileLength fileLength(const QString& drivePath);

struct FileDate {
    QDateTime dateTime;
    FileError error;
};
// The date and time of the file's last change, in local time.
FileDate fileDateTime(const QString& drivePath);

// The file deleted, and the target of a rename or a copy, are the names as written: a
// file whose name differs only in case is another file. A source is found as a file read.
FileError deleteFile(const QString& drivePath);
// The file takes the target's name, replacing it: at no moment is the target missing.
FileError renameFile(const QString& sourceDrivePath, const QString& targetDrivePath);
// The copy replaces the target whole, through a temporary file beside it. A target that
// already holds the same bytes is left as it is.
FileError copyFile(const QString& sourceDrivePath, const QString& targetDrivePath);

// True when the file holds these bytes and no others.
bool fileHolds(const QString& drivePath, QByteArrayView bytes);

bool folderExists(const QString& drivePath);
bool fileExists(const QString& drivePath);

} // namespace olbrask::platform
