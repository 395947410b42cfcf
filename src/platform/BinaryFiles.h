#pragma once

#include "FileError.h"
#include "PosixFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace olbrask::platform {

// Reads the bytes of a file, anywhere in it. Closed when it goes out of scope.
class BinaryReader {
public:
    BinaryReader() = default;
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;
    ~BinaryReader();

    FileError open(const QString& drivePath);
    qint64 size() const { return size_; }
    // Up to count bytes from offset; fewer at the end of the file.
    QByteArray read(qint64 offset, qsizetype count);
    // The same into the caller's room for count bytes; the number of bytes read.
    qsizetype read(qint64 offset, char* data, qsizetype count);
    const FileError& error() const { return error_; }
    void close();

private:
    int fd_ = -1;
    qint64 size_ = 0;
    FileError error_;
};

// Writes a file as the bytes it is given, for the callers that make a file's bytes
// themselves. The file replaces its target whole when closed, as a text file written anew
// does: a failure half-way leaves the earlier file as it was. Closed (and committed) when
// it goes out of scope, except when an exception (the end of the program) unwinds it: the
// replacement is then dropped, the earlier file kept.
class BinaryWriter {
public:
    BinaryWriter() = default;
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    ~BinaryWriter();

    // temporaryTail: how the name of the temporary file ends, after a front unique to it.
    FileError open(const QString& drivePath, const QString& temporaryTail = {});
    void write(QByteArrayView bytes);
    // The first failure of the whole file, the final rename included.
    FileError close();
    // Closes the file without keeping it: the target stays as it was.
    void discard();

    // The drive path of the temporary file, while the file is open.
    QString temporaryPath() const;
    // The first failure of the bytes written or of their closing: the temporary file's, not
    // the target's.
    const FileError& writeError() const { return error_; }

private:
    int fd_ = -1;
    QString path_;
    posix::Replacement replacement_;
    FileError error_;
    FileError replacementError_;
};

// A file of fixed-length records, numbered from 1, each one line of text in
// the file's code page. Closed when it goes out of scope. Opened emptied, it
// replaces the earlier file only when closed, as a text file written anew does.
//
// Opened emptied and held, it stays in its temporary file when closed: opened again
// under the same path without being emptied, it is that file again, whatever another
// run did meanwhile with the file of that name, until commit() puts it in place or
// discard() drops it.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // emptied: the file starts with no record, whatever it held.
    FileError open(const QString& drivePath, int recordLength, bool emptied, bool held = false);
    qint64 count() const;
    // Records first to first + count - 1 in one read, and consecutive records from
    // first in one write (their text a whole number of records long). A record beyond
    // the end reads as blanks.
    QString getRange(qint64 first, qint64 count);
    void putRange(qint64 first, QStringView records);
    const FileError& error() const { return error_; }
    FileError close();

    // Held, closed, waiting for commit() or discard().
    bool pending() const { return heldFd_ >= 0; }
    // Puts the held file in place; returns the first failure since it was emptied, or that
    // of the rename. Nothing to do when nothing is held.
    FileError commit();
    // Closes the file; one that replaces its target, held or not, leaves the earlier file.
    void discard();

private:
    int fd_ = -1;
    int heldFd_ = -1;
    bool holding_ = false;
    QString heldPath_;
    FileError heldError_; // the first failure since the held file was emptied
    int length_ = 0;
    posix::Replacement replacement_;
    FileError error_;
};

} // namespace olbrask::platform
