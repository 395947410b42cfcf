#include "Cp1252.h"

#include "Texte.h"

namespace olbrask::platform {

char cp1252ByteOutsideAscii(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (std::size_t i = 0; i < detail::HighControls.size(); ++i)
        if (detail::HighControls[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

QString decodeCp1252(const char* data, qsizetype size) {
    QString text;
    decodeCp1252Into(text, data, size);
    return text;
}

void decodeCp1252Into(QString& text, const char* data, qsizetype size) {
    texte::fixerLongueur(text, size);
    char16_t* chars = reinterpret_cast<char16_t*>(text.data());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // Widened as Latin-1 first, in one plain loop; only a line with high bytes is
    // gone through again for the 0x80..0x9F ones.
    unsigned haut = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    __m128i hauts = _mm_setzero_si128();
    const auto seize = [&](qsizetype k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        hauts = _mm_or_si128(hauts, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chars + k),
                         _mm_unpacklo_epi8(v, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chars + k + 8),
                         _mm_unpackhi_epi8(v, _mm_setzero_si128()));
    };
    for (; i + 16 <= size; i += 16)
        seize(i);
    // The last characters of a longer line: the sixteen last bytes again, in place.
    if (i > 0 && i < size) {
        seize(size - 16);
        i = size;
    }
    haut = static_cast<unsigned>(_mm_movemask_epi8(hauts)) ? 0x80 : 0;
#endif
    for (; i < size; ++i) {
        chars[i] = bytes[i];
        haut |= bytes[i];
    }
    if ((haut & 0x80) == 0) return;
    for (qsizetype i = 0; i < size; ++i)
        if (bytes[i] >= 0x80 && bytes[i] <= 0x9F) chars[i] = detail::HighControls[bytes[i] - 0x80];
}

QString decodeCp1252(const QByteArray& bytes) {
    return decodeCp1252(bytes.constData(), bytes.size());
}

void encodeCp1252Long(char* dest, const char16_t* src, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i];
        dest[i] = u < 0x80 ? static_cast<char>(u) : cp1252ByteOutsideAscii(u);
    }
}

void appendCp1252(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    encodeCp1252Into(out.data() + start, text);
}

QByteArray encodeCp1252(QStringView text) {
    QByteArray out;
    appendCp1252(out, text);
    return out;
}

} // namespace olbrask::platform
