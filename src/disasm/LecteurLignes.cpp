#include "LecteurLignes.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask {

namespace {

// The position of the first CR or LF from de on, or n when there is none. The lines of a
// listing are long: eight characters are looked at a time.
qsizetype finDeLigne(const char16_t* t, qsizetype de, qsizetype n) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    for (; de + 8 <= n; de += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + de));
        const int trouves =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        if (trouves != 0) return de + __builtin_ctz(static_cast<unsigned>(trouves)) / 2;
    }
#endif
    for (; de < n; ++de)
        if (t[de] == u'\r' || t[de] == u'\n') return de;
    return n;
}

} // namespace

bool LecteurLignes::lireLigne(QStringView& Ligne) {
    const qsizetype n = texte_.size();
    if (position_ >= n) return false;
    const qsizetype fin = finDeLigne(texte_.utf16(), position_, n);
    Ligne = texte_.sliced(position_, fin - position_);
    position_ = fin + 1;
    if (fin + 1 < n && texte_[fin] == u'\r' && texte_[fin + 1] == u'\n') ++position_;
    return true;
}

} // namespace olbrask
