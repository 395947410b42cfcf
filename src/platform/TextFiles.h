#pragma once

#include "FileError.h"
#include "PosixFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace olbrask::platform {

// Reads a text file line by line. A line ends at CR LF, at LF alone or at CR alone;
// the last line needs no end. Closed when it goes out of scope.
class TextReader {
public:
    TextReader() = default;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;
    ~TextReader();

    FileError open(const QString& drivePath);
    // Reads the lines of bytes held in memory, which must outlive the reading.
    void openBytes(QByteArrayView bytes);
    // For a file that has no reason to be large (the settings): a file of more than
    // maxBytes is refused when opened, a line of more than maxLine bytes ends the
    // reading, both with error 7. Set before open.
    void setBounds(qint64 maxBytes, qsizetype maxLine);
    // For a file whose lines matter by their start only: a line of more than maxLine bytes
    // is given cut to its first maxLine bytes, the rest of it passed over without being
    // held, and lineCut() tells it. Set before open.
    void setLineCut(qsizetype maxLine);
    // The last line read was cut.
    bool lineCut() const { return lineCut_; }
    // False at the end of the file, or after a failure (see error()).
    bool readLine(QString& line);
    bool isOpen() const { return fd_ >= 0 || inMemory_; }
    const FileError& error() const { return error_; }
    void close();

private:
    bool fill();
    bool readLineAcrossBlocks(QString& line);
    // The bytes of a piece of n that the line in hand keeps after the held ones; -1 when
    // the line is too long to be read, which ends the reading.
    qsizetype kept(qsizetype held, qsizetype n);

    int fd_ = -1;
    bool inMemory_ = false;
    QByteArray buffer_;
    const char* data_ = nullptr; // the block in hand: buffer_'s bytes, or those in memory
    qsizetype size_ = 0;
    qsizetype pos_ = 0;
    qint64 maxBytes_ = -1; // -1: no bound
    qsizetype maxLine_ = -1;
    bool cutLines_ = false;
    bool lineCut_ = false;
    FileError error_;
};

// Writes a text file. Replacing a file goes through a temporary file beside it,
// renamed over it when closed, so a failure half-way leaves the earlier file whole.
// Closed (and committed) when it goes out of scope, except when an exception (the end
// of the program) unwinds it: a replacement is then dropped, the earlier file kept.
//
// Retenir replaces the file too, its temporary file created at open, but keeps the
// bytes in memory: close() holds them, readable through held(), until commit() puts
// them on disk or discard() drops them. A file that is most often thrown away after
// being read back is then never written.
class TextWriter {
public:
    enum class Mode { Remplacer, Ajouter, Retenir };

    TextWriter() = default;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter();

    FileError open(const QString& drivePath, Mode mode = Mode::Remplacer);
    void write(QStringView text);
    // The text and CR LF.
    void writeLine(QStringView text);
    // The texts one after the other, then CR LF.
    void writeLine(std::initializer_list<QStringView> parts);
    bool isOpen() const { return fd_ >= 0; }
    // The first failure since the file was opened.
    const FileError& error() const { return error_; }
    // Returns the first failure of the whole file, the final rename included.
    FileError close();
    // Closes the file without keeping it: a replacement leaves the earlier file, or
    // no file, as before the open; bytes held are dropped.
    void discard();

    // Held bytes (Retenir): closed, waiting for commit() or discard().
    bool pending() const { return heldFd_ >= 0; }
    QByteArrayView held() const { return {data_, holding_ ? used_ : 0}; }
    // Writes the held bytes into the temporary file and renames it over the target, and
    // lets their memory go; returns the first failure. Nothing to do when nothing is
    // pending.
    FileError commit();

private:
    // Room for n more bytes in the buffer, which is written out once it holds a chunk.
    char* room(qsizetype n) {
        if (used_ + n > size_) return growRoom(n);
        char* at = data_ + used_;
        used_ += n;
        return at;
    }
    char* growRoom(qsizetype n);
    void flush();
    void releaseHeld();

    int fd_ = -1;
    int heldFd_ = -1;       // the temporary file of bytes held once closed
    bool holding_ = false;  // opened with Retenir
    qsizetype flushAt_ = 0; // bytes in the buffer that are written out
    QByteArray target_;
    posix::Replacement replacement_;
    QByteArray buffer_;
    posix::HeldMemory heldMemory_; // the buffer of bytes held
    char* data_ = nullptr;         // the buffer's bytes and their number
    qsizetype size_ = 0;
    qsizetype used_ = 0; // bytes of buffer_ waiting to be written
    FileError error_;
};

} // namespace olbrask::platform
