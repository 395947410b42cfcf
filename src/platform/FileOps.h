#pragma once

#include "FileError.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace olbrask::platform {

// Opens a file for reading and closes it at once: what would a read meet?
FileError probeForReading(const QString& drivePath);

struct FileDate {
    QDateTime dateTime;
    FileError error;
};
// The date and time of the file's last change, in local time.
FileDate fileDateTime(const QString& drivePath);

// The file deleted, and the target of a copy, are the names as written: a file whose
// name differs only in case is another file. A source is found as a file read.
FileError deleteFile(const QString& drivePath);
// The copy replaces the target whole, through a temporary file beside it. A target that
// already holds the same bytes is left as it is.
FileError copyFile(const QString& sourceDrivePath, const QString& targetDrivePath);

// True when the file holds these bytes and no others.
bool fileHolds(const QString& drivePath, QByteArrayView bytes);

} // namespace olbrask::platform
