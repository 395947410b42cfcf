#pragma once

#include "Texte.h"

#include <QByteArrayView>
#include <bit>
#include <cstdint>
#include <cstring>

// The small text functions of Texte.h for the texts held as their bytes, a byte for each
// character of code page 1252, as files hold them: the disassembler builds its listing so.
// Texte.h's copier and blanchir serve them too.
// Blanks are the only characters a trim takes off; positions count from 0.
namespace olbrask::texte {

namespace detail {

// The fields are padded with blanks: they are passed over eight bytes at a time, a byte
// of the word being a blank when it is zero once exclusive-or'ed with eight blanks.
inline constexpr std::uint64_t HuitBlancs = 0x2020202020202020u;
static_assert(std::endian::native == std::endian::little);

} // namespace detail

inline QByteArrayView sansBlancsADroite(QByteArrayView texte) {
    const char* t = texte.data();
    qsizetype n = texte.size();
    for (std::uint64_t x; n >= 8; n -= 8) {
        std::memcpy(&x, t + n - 8, 8);
        if (x != detail::HuitBlancs)
            return texte.first(n - std::countl_zero(x ^ detail::HuitBlancs) / 8);
    }
    while (n > 0 && t[n - 1] == ' ')
        --n;
    return texte.first(n);
}

inline QByteArrayView sansBlancs(QByteArrayView texte) {
    const char* t = texte.data();
    qsizetype debut = 0;
    for (std::uint64_t x; texte.size() - debut >= 8; debut += 8) {
        std::memcpy(&x, t + debut, 8);
        if (x != detail::HuitBlancs) {
            debut += std::countr_zero(x ^ detail::HuitBlancs) / 8;
            return sansBlancsADroite(texte.sliced(debut));
        }
    }
    while (debut < texte.size() && t[debut] == ' ')
        ++debut;
    return sansBlancsADroite(texte.sliced(debut));
}

// Equality done in place: the texts compared are short, most of them differ at once.
inline bool egal(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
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
    return !texte.isEmpty() && texte.front() == c;
}

inline bool commencePar(QByteArrayView texte, QByteArrayView debut) {
    return texte.size() >= debut.size() && egal(texte.first(debut.size()), debut);
}

inline bool finitPar(QByteArrayView texte, QByteArrayView fin) {
    return texte.size() >= fin.size() && egal(texte.last(fin.size()), fin);
}

// True when the text holds at least one character other than a blank.
inline bool aUnNonBlanc(QByteArrayView texte) {
    for (char c : texte)
        if (c != ' ') return true;
    return false;
}

} // namespace olbrask::texte
