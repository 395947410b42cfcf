#include "LecteurLignes.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask {

namespace {

bool estFin(char c) {
    return c == '\r' || c == '\n';
}

// The position of the first CR or LF from de on, or n when there is none. The lines of a
// listing are long: sixteen bytes are looked at a time for one below 14, a control
// character, which is then looked at alone.
qsizetype finDeLigne(const char* t, qsizetype de, qsizetype n) {
#ifdef __SSE2__
    const __m128i quatorze = _mm_set1_epi8(14);
    for (; de + 16 <= n; de += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + de));
        // Compared as signed bytes: the bytes from 0x80 on read as negative.
        auto controles = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, quatorze)));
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

bool LecteurLignes::lireLigne(QByteArrayView& Ligne) {
    const qsizetype n = octets_.size();
    if (position_ >= n) return false;
    const char* t = octets_.data();
    const qsizetype fin = finDeLigne(t, position_, n);
    Ligne = octets_.sliced(position_, fin - position_);
    position_ = fin + 1;
    if (fin + 1 < n && t[fin] == '\r' && t[fin + 1] == '\n') ++position_;
    return true;
}

} // namespace olbrask
