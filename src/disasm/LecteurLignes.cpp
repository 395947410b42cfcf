#include "LecteurLignes.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask {

namespace {

bool estFin(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// The position of the first CR or LF from de on, or n when there is none. The lines of a
// listing are long: sixteen characters are looked at a time for one below 14, a control
// character, which is then looked at alone.
qsizetype finDeLigne(const char16_t* t, qsizetype de, qsizetype n) {
#ifdef __SSE2__
    const __m128i quatorze = _mm_set1_epi8(14);
    for (; de + 16 <= n; de += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + de));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + de + 8));
        // Packed with signed saturation: a character from 0x8000 on reads as negative.
        auto controles = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmplt_epi8(_mm_packs_epi16(a, b), quatorze)));
        for (; controles != 0; controles &= controles - 1) {
            const qsizetype i = de + __builtin_ctz(controles);
            if (estFin(t[i])) return i;
        }
    }
#endif
    for (; de < n; ++de)
        if (estFin(t[de])) return de;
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
