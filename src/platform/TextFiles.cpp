#include "TextFiles.h"

#include "Cp1252.h"
#include "LineEnd.h"
#include "PosixFile.h"
#include "SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask::platform {

namespace {
constexpr qsizetype kChunk = 1 << 16;

#ifdef __SSE2__
// The low bytes of n characters at dest, and in bits the characters ORed together: a
// line is taken as ASCII first, and encoded again in full only when bits say otherwise.
inline void lowBytes(char* dest, const char16_t* src, qsizetype n, __m128i& bits) {
    if (n >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            bits = _mm_or_si128(bits, v);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(v, v));
        }
        if (i < n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + n - 8));
            bits = _mm_or_si128(bits, v);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + n - 8), _mm_packus_epi16(v, v));
        }
        return;
    }
    if (n >= 4) {
        const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + n - 4));
        bits = _mm_or_si128(bits, _mm_or_si128(a, b));
        const int pa = _mm_cvtsi128_si32(_mm_packus_epi16(a, a));
        const int pb = _mm_cvtsi128_si32(_mm_packus_epi16(b, b));
        std::memcpy(dest, &pa, 4);
        std::memcpy(dest + n - 4, &pb, 4);
        return;
    }
    unsigned ou = 0;
    for (qsizetype i = 0; i < n; ++i) {
        ou |= src[i];
        dest[i] = static_cast<char>(src[i]);
    }
    bits = _mm_or_si128(bits, _mm_cvtsi32_si128(static_cast<int>(ou)));
}

bool onlyAscii(__m128i bits) {
    const __m128i high = _mm_and_si128(bits, _mm_set1_epi16(static_cast<short>(0xFF80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF;
}
#endif

} // namespace

// ---- TextReader ----

TextReader::~TextReader() {
    close();
}

FileError TextReader::open(const QString& drivePath) {
    close();
    error_ = {};
    QByteArray host;
    error_ = posix::hostPath(drivePath, host);
    if (!error_.failed()) error_ = posix::openForReading(host, fd_);
    struct stat st {};
    if (!error_.failed() && maxBytes_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_size > maxBytes_) {
        posix::closeFd(fd_);
        error_ = FileError::memoireInsuffisante();
    }
    return error_;
}

void TextReader::openBytes(QByteArrayView bytes) {
    close();
    error_ = {};
    inMemory_ = true;
    data_ = bytes.data();
    size_ = bytes.size();
}

void TextReader::setBounds(qint64 maxBytes, qsizetype maxLine) {
    maxBytes_ = maxBytes;
    maxLine_ = maxLine;
    cutLines_ = false;
}

void TextReader::setLineCut(qsizetype maxLine) {
    maxLine_ = maxLine;
    cutLines_ = true;
}

qsizetype TextReader::kept(qsizetype held, qsizetype n) {
    if (maxLine_ < 0 || held + n <= maxLine_) return n;
    if (cutLines_) {
        lineCut_ = true;
        return maxLine_ - held;
    }
    error_ = FileError::memoireInsuffisante();
    close();
    return -1;
}

void TextReader::close() {
    posix::closeFd(fd_);
    inMemory_ = false;
    buffer_.clear();
    data_ = nullptr;
    size_ = 0;
    pos_ = 0;
}

bool TextReader::fill() {
    if (fd_ < 0) return false;
    buffer_.resize(kChunk);
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), kChunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error_ = FileError::fromErrno(errno);
        buffer_.resize(got > 0 ? got : 0);
        data_ = buffer_.constData();
        size_ = buffer_.size();
        pos_ = 0;
        return got > 0;
    }
}

bool TextReader::readLine(QString& line) {
    lineCut_ = false;
    // Most lines lie whole in the block in hand, their end included: decoded from it.
    const char* data = data_;
    const qsizetype size = size_;
    if (pos_ < size) {
        const qsizetype end = lineEnd(data, pos_, size);
        if ((end + 1 < size || (end < size && data[end] == '\n')) &&
            (maxLine_ < 0 || end - pos_ <= maxLine_)) {
            decodeCp1252Into(line, data + pos_, end - pos_);
            pos_ = end + 1;
            if (data[end] == '\r' && data[pos_] == '\n') ++pos_;
            return true;
        }
    }
    return readLineAcrossBlocks(line);
}

// A line that runs on into the next block, or the last one of the file.
bool TextReader::readLineAcrossBlocks(QString& line) {
    QByteArray pending;
    bool any = false;
    for (;;) {
        if (pos_ >= size_ && !fill()) {
            if (!any) return false;
            decodeCp1252Into(line, pending.constData(), pending.size());
            return true;
        }
        const char* data = data_;
        const qsizetype size = size_;
        const qsizetype end = lineEnd(data, pos_, size);
        if (end == size) {
            const qsizetype n = kept(pending.size(), size - pos_);
            if (n < 0) return false;
            pending.append(data + pos_, n);
            pos_ = size;
            any = true;
            continue;
        }
        const qsizetype n = kept(pending.size(), end - pos_);
        if (n < 0) return false;
        if (pending.isEmpty()) {
            decodeCp1252Into(line, data + pos_, n);
        } else {
            pending.append(data + pos_, n);
            decodeCp1252Into(line, pending.constData(), pending.size());
        }
        pos_ = end + 1;
        if (data[end] == '\r') {
            if (pos_ >= size) fill();
            if (pos_ < size_ && data_[pos_] == '\n') ++pos_;
        }
        return true;
    }
}

// ---- TextWriter ----

TextWriter::~TextWriter() {
    // Open or held, the file has one descriptor at a time.
    replacement_.abandonWhenUnwinding(heldFd_ >= 0 ? heldFd_ : fd_);
    commit();
}

FileError TextWriter::open(const QString& drivePath, Mode mode) {
    close();
    error_ = {};
    error_ = posix::hostPath(drivePath, target_, LastName::AsWritten);
    if (error_.failed()) return error_;
    used_ = 0;
    holding_ = mode == Mode::Retenir;
    flushAt_ = holding_ ? std::numeric_limits<qsizetype>::max() : kChunk;
    // The buffer in use is the one of this mode.
    if (holding_) {
        data_ = heldMemory_.data();
        size_ = heldMemory_.size();
    } else {
        data_ = buffer_.data();
        size_ = buffer_.size();
    }
    if (mode != Mode::Ajouter) {
        error_ = replacement_.begin(target_, fd_);
    } else {
        // Not blocking: a FIFO without a reader is refused rather than waited for.
        fd_ = posix::systemCalls().open(
            target_.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd_ < 0)
            error_ = FileError::fromErrno(errno);
        else
            ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    return error_;
}

char* TextWriter::growRoom(qsizetype n) {
    if (holding_) {
        heldMemory_.grow(used_ + n);
        data_ = heldMemory_.data();
        size_ = heldMemory_.size();
    } else {
        // Written out, the bytes never pass two chunks.
        if (used_ >= kChunk || used_ + n > 2 * kChunk) flush();
        if (used_ + n > buffer_.size()) buffer_.resize(std::max(used_ + n, 2 * kChunk));
        data_ = buffer_.data();
        size_ = buffer_.size();
    }
    char* at = data_ + used_;
    used_ += n;
    return at;
}

void TextWriter::write(QStringView text) {
    if (fd_ < 0) return;
    encodeCp1252Into(room(text.size()), text);
    if (used_ >= flushAt_) flush();
}

void TextWriter::writeLine(QStringView text) {
    if (fd_ < 0) return;
    char* at = room(text.size() + 2);
    encodeCp1252Into(at, text);
    at[text.size()] = '\r';
    at[text.size() + 1] = '\n';
    if (used_ >= flushAt_) flush();
}

void TextWriter::writeLine(std::initializer_list<QStringView> parts) {
    if (fd_ < 0) return;
    qsizetype n = 2;
    for (QStringView part : parts)
        n += part.size();
    char* const start = room(n);
    char* at = start;
#ifdef __SSE2__
    __m128i bits = _mm_setzero_si128();
    for (QStringView part : parts) {
        lowBytes(at, part.utf16(), part.size(), bits);
        at += part.size();
    }
    if (!onlyAscii(bits)) {
        at = start;
        for (QStringView part : parts) {
            encodeCp1252Into(at, part);
            at += part.size();
        }
    }
#else
    for (QStringView part : parts) {
        encodeCp1252Into(at, part);
        at += part.size();
    }
#endif
    at[0] = '\r';
    at[1] = '\n';
    if (used_ >= flushAt_) flush();
}

void TextWriter::flush() {
    if (!error_.failed() && used_ > 0) error_ = posix::writeAll(fd_, buffer_.constData(), used_);
    used_ = 0;
}

void TextWriter::discard() {
    if (fd_ < 0 && heldFd_ < 0) return;
    releaseHeld();
    used_ = 0;
    posix::closeFd(fd_);
    posix::closeFd(heldFd_);
    replacement_.abandon();
}

FileError TextWriter::close() {
    if (fd_ < 0) return error_;
    if (holding_) {
        // The bytes stay in memory; the temporary file waits for commit() or discard().
        heldFd_ = std::exchange(fd_, -1);
        return error_;
    }
    flush();
    error_ = replacement_.finish(fd_, error_);
    return error_;
}

void TextWriter::releaseHeld() {
    if (!holding_) return;
    heldMemory_.release();
    data_ = nullptr;
    size_ = 0;
    used_ = 0;
}

FileError TextWriter::commit() {
    close();
    if (heldFd_ < 0) return FileError::none();
    error_ = replacement_.finish(heldFd_, posix::writeAll(heldFd_, data_, used_));
    releaseHeld();
    return error_;
}

} // namespace olbrask::platform
