#include "Texte.h"

#include "Cp1252.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask::texte {

namespace {

#ifdef __SSE2__
// Eight characters at t: one bit pair per character equal to c.
unsigned egauxA(const char16_t* t, __m128i c) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, c)));
}
#endif

} // namespace

qsizetype detail::indexDeLong(const char16_t* t, qsizetype n, qsizetype i, char16_t c) {
#ifdef __SSE2__
    const __m128i huit = _mm_set1_epi16(static_cast<short>(c));
    for (; i + 8 <= n; i += 8)
        if (const unsigned m = egauxA(t + i, huit)) return i + std::countr_zero(m) / 2;
    // The last characters: the eight last ones again, those before i shifted out.
    if (i < n)
        if (const unsigned m = egauxA(t + n - 8, huit) >> (2 * (i - (n - 8))))
            return i + std::countr_zero(m) / 2;
    return -1;
#else
    for (; i < n; ++i)
        if (t[i] == c) return i;
    return -1;
#endif
}

qsizetype position(QStringView texte, QStringView motif, qsizetype de) {
    if (de < 1) de = 1;
    if (de > texte.size() + 1) return 0;
    if (motif.size() == 1) return indexDe(texte, motif.front().unicode(), de - 1) + 1;
    if (motif.isEmpty() || motif.size() > 4) {
        const qsizetype trouve = texte.indexOf(motif, de - 1);
        return trouve < 0 ? 0 : trouve + 1;
    }
    // Short motifs in short operands: a plain scan costs less than the general search.
    return indexDe(texte, motif, de - 1) + 1;
}

QString majusculesAscii(QStringView texte) {
    QString resultat = texte.toString();
    for (QChar& c : resultat)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return resultat;
}

int codeCaractere(QChar c) {
    char octet;
    platform::encodeCp1252Into(&octet, QStringView(&c, 1));
    return static_cast<unsigned char>(octet);
}

} // namespace olbrask::texte
