#pragma once

#include "Texte.h"

#include <QByteArrayView>
#include <cstring>

// The small text functions of Texte.h for the texts held as their bytes, a byte for each
// character of code page 1252, as files hold them: the disassembler builds its listing so.
// Those that do the same for both are written once there; its copier and blanchir serve
// these texts too.
// Blanks are the only characters a trim takes off; positions count from 0.
namespace olbrask::texte {

inline QByteArrayView sansBlancsADroite(QByteArrayView texte) {
    return texte.first(detail::finSansBlancs(texte.data(), 0, texte.size()));
}

inline QByteArrayView sansBlancs(QByteArrayView texte) {
    return sansBlancsADroite(texte.sliced(detail::premierNonBlanc(texte.data(), 0, texte.size())));
}

inline bool egal(QByteArrayView a, QByteArrayView b) {
    return detail::egal(a, b);
}

// The position of the first c from position de on; -1 when there is none. The texts of a
// line are short: they are looked at in place, a longer one by the library.
inline qsizetype indexDe(QByteArrayView texte, char c, qsizetype de = 0) {
    if (de < 0) de = 0;
    const qsizetype n = texte.size();
    if (n - de > 64) {
        const void* trouve = std::memchr(texte.data() + de, c, static_cast<std::size_t>(n - de));
        return trouve ? static_cast<const char*>(trouve) - texte.data() : -1;
    }
    for (qsizetype i = de; i < n; ++i)
        if (texte[i] == c) return i;
    return -1;
}

inline bool contient(QByteArrayView texte, char c) {
    return indexDe(texte, c) >= 0;
}

inline bool commencePar(QByteArrayView texte, char c) {
    return detail::commencePar(texte, c);
}

inline bool commencePar(QByteArrayView texte, QByteArrayView debut) {
    return detail::commencePar(texte, debut);
}

inline bool finitPar(QByteArrayView texte, QByteArrayView fin) {
    return detail::finitPar(texte, fin);
}

// True when the text holds at least one character other than a blank.
inline bool aUnNonBlanc(QByteArrayView texte) {
    return detail::aUnNonBlanc(texte);
}

} // namespace olbrask::texte
