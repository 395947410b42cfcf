#pragma once

#include "platform/Hexa.h"

#include <QByteArray>
#include <QByteArrayView>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The pairs of the disassembler's input as bytes, read through the hexadecimal codec.
namespace olbrask::paire {

// The digits of pairs in capitals, at the end of a text; any other character as it is.
inline void ajouterEnMajuscules(QByteArray& cible, QByteArrayView texte) {
    for (char c : texte)
        cible += hexa::majuscule(c);
}

// The digits of pairs in capitals; any other character as it is.
inline QByteArray enMajuscules(QByteArrayView texte) {
    QByteArray resultat(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        resultat[i] = hexa::majuscule(texte[i]);
    return resultat;
}

// Two hexadecimal digits, of either case: a byte of the program.
inline bool estOctet(QByteArrayView p) {
    return hexa::octet(p) >= 0;
}

// The sixteen bytes from t on are hexadecimal digits of either case: eight bytes of the
// program.
inline bool sontHuitOctets(const char* t) {
#ifdef __SSE2__
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    // A byte is below a bound when its saturated difference with it is zero.
    const auto auPlus = [](__m128i x, char borne) {
        return _mm_cmpeq_epi8(_mm_subs_epu8(x, _mm_set1_epi8(borne)), _mm_setzero_si128());
    };
    const __m128i decimal = auPlus(_mm_sub_epi8(v, _mm_set1_epi8('0')), 9);
    const __m128i lettre =
        auPlus(_mm_sub_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8('a')), 5);
    return _mm_movemask_epi8(_mm_or_si128(decimal, lettre)) == 0xFFFF;
#else
    for (int i = 0; i < 16; ++i)
        if (hexa::chiffre(t[i]) < 0) return false;
    return true;
#endif
}

} // namespace olbrask::paire
