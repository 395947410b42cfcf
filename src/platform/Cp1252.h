#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask::platform {

// Files hold one byte per character in code page 1252. The five bytes that
// code page leaves undefined map to the control characters of the same value,
// so every byte survives a read followed by a write.
QString decodeCp1252(const char* data, qsizetype size);
QString decodeCp1252(const QByteArray& bytes);
inline QString decodeCp1252(QByteArrayView bytes) {
    return decodeCp1252(bytes.data(), bytes.size());
}
// The same into an existing text, whose room is used again.
void decodeCp1252Into(QString& text, const char* data, qsizetype size);

// Characters with no byte in the code page are written as '?'.
void appendCp1252(QByteArray& out, QStringView text);
QByteArray encodeCp1252(QStringView text);

// The byte of one character outside ASCII.
char cp1252ByteOutsideAscii(char16_t c);
// Any text, one character at a time past its first one outside ASCII.
void encodeCp1252Long(char* dest, const char16_t* text, qsizetype size);

namespace detail {

// The characters of bytes 0x80 to 0x9F; the undefined ones keep their own value.
inline constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Four ASCII characters into four bytes; false when one of them is not ASCII.
inline bool encodeAscii4(char* dest, const char16_t* src) {
    std::uint64_t x;
    std::memcpy(&x, src, 8);
    if (x & 0xFF80FF80FF80FF80u) return false;
    const auto y = static_cast<std::uint32_t>((x & 0xFF) | ((x >> 8) & 0xFF00) |
                                              ((x >> 16) & 0xFF0000) | ((x >> 24) & 0xFF000000));
    std::memcpy(dest, &y, 4);
    return true;
}

#ifdef __SSE2__
inline bool encodeAscii8(char* dest, const char16_t* src) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i ascii = _mm_cmpeq_epi16(
        _mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFF80))), _mm_setzero_si128());
    if (_mm_movemask_epi8(ascii) != 0xFFFF) return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest), _mm_packus_epi16(v, v));
    return true;
}
#else
inline bool encodeAscii8(char* dest, const char16_t* src) {
    return encodeAscii4(dest, src) && encodeAscii4(dest + 4, src + 4);
}
#endif

#ifdef __SSE2__
// Sixteen characters and more: all of them packed, sixteen at a time and the last
// sixteen again, their bits gathered and looked at once at the end.
inline bool encodeAsciiLong(char* dest, const char16_t* src, qsizetype n) {
    __m128i bits = _mm_setzero_si128();
    const auto seize = [&](qsizetype i) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
        bits = _mm_or_si128(bits, _mm_or_si128(a, b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(a, b));
    };
    qsizetype i = 0;
    for (; i + 16 <= n; i += 16)
        seize(i);
    if (i < n) seize(n - 16);
    const __m128i haut = _mm_and_si128(bits, _mm_set1_epi16(static_cast<short>(0xFF80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(haut, _mm_setzero_si128())) == 0xFFFF;
}
#endif

// An ASCII text of n characters, in blocks that may overlap; false when one is not ASCII
// (what was written then is of no use).
inline bool encodeAscii(char* dest, const char16_t* src, qsizetype n) {
#ifdef __SSE2__
    if (n >= 16) return encodeAsciiLong(dest, src, n);
#endif
    if (n >= 8) {
        for (qsizetype i = 0; i + 8 <= n; i += 8)
            if (!encodeAscii8(dest + i, src + i)) return false;
        return (n % 8) == 0 || encodeAscii8(dest + n - 8, src + n - 8);
    }
    if (n >= 4) return encodeAscii4(dest, src) && encodeAscii4(dest + n - 4, src + n - 4);
    for (qsizetype i = 0; i < n; ++i) {
        if (src[i] >= 0x80) return false;
        dest[i] = static_cast<char>(src[i]);
    }
    return true;
}

} // namespace detail

// The character of one byte.
inline char16_t cp1252Char(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? detail::HighControls[byte - 0x80] : byte;
}

// One byte per character at dest, which has room for them. The pieces of a line are
// mostly short and ASCII: they take the inline path.
inline void encodeCp1252Into(char* dest, QStringView text) {
    const char16_t* src = text.utf16();
    if (!detail::encodeAscii(dest, src, text.size())) encodeCp1252Long(dest, src, text.size());
}

// The same for a short text, a character at a time: the fields of a line, literals that
// blocks would read past.
inline void encodeCp1252Short(char* dest, QStringView text) {
    const char16_t* src = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        dest[i] = src[i] < 0x80 ? static_cast<char>(src[i]) : cp1252ByteOutsideAscii(src[i]);
}

} // namespace olbrask::platform
