#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The pairs of the disassembler's input as bytes.
namespace olbrask::paire {

namespace detail {

// The value of each ASCII character as a hexadecimal digit, -1 for the others: in upper
// case only, or in either case.
constexpr std::array<std::int8_t, 128> chiffres(bool minuscules) {
    std::array<std::int8_t, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[c] = c >= '0' && c <= '9'                 ? static_cast<std::int8_t>(c - '0')
               : c >= 'A' && c <= 'F'               ? static_cast<std::int8_t>(c - 'A' + 10)
               : minuscules && c >= 'a' && c <= 'f' ? static_cast<std::int8_t>(c - 'a' + 10)
                                                    : std::int8_t{-1};
    return t;
}
inline constexpr std::array<std::int8_t, 128> Majuscules = chiffres(false);
inline constexpr std::array<std::int8_t, 128> DeuxCasses = chiffres(true);

inline int valeur(const std::array<std::int8_t, 128>& table, QChar c) {
    const char16_t u = c.unicode();
    return u < 128 ? table[u] : -1;
}
inline int valeur(const std::array<std::int8_t, 128>& table, char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 128 ? table[u] : -1;
}

// For a text of characters or of bytes alike.
template <typename Vue>
int octet(const std::array<std::int8_t, 128>& table, Vue p) {
    if (p.size() != 2) return -1;
    const int fort = valeur(table, p[0]);
    const int faible = valeur(table, p[1]);
    return (fort | faible) < 0 ? -1 : fort * 16 + faible;
}

template <typename Vue>
int mot(const std::array<std::int8_t, 128>& table, Vue t) {
    if (t.size() != 4) return -1;
    const int a = valeur(table, t[0]);
    const int b = valeur(table, t[1]);
    const int c = valeur(table, t[2]);
    const int d = valeur(table, t[3]);
    return (a | b | c | d) < 0 ? -1 : a << 12 | b << 8 | c << 4 | d;
}

} // namespace detail

// The value of a hexadecimal digit in upper case; -1 for any other character.
inline int chiffreMajuscule(QChar c) {
    return detail::valeur(detail::Majuscules, c);
}
inline int chiffreMajuscule(char c) {
    return detail::valeur(detail::Majuscules, c);
}

// The value of a hexadecimal digit of either case; -1 for any other character.
inline int chiffre(QChar c) {
    return detail::valeur(detail::DeuxCasses, c);
}

// The byte of two upper-case digits; -1 for any other text.
inline int octetMajuscule(QStringView p) {
    return detail::octet(detail::Majuscules, p);
}
inline int octetMajuscule(QByteArrayView p) {
    return detail::octet(detail::Majuscules, p);
}

// The byte of two digits of either case; -1 for any other text.
inline int octet(QStringView p) {
    return detail::octet(detail::DeuxCasses, p);
}
inline int octet(QByteArrayView p) {
    return detail::octet(detail::DeuxCasses, p);
}

// The word of four upper-case digits, as the address columns hold it; -1 for any other text.
inline int motMajuscule(QStringView t) {
    return detail::mot(detail::Majuscules, t);
}
inline int motMajuscule(QByteArrayView t) {
    return detail::mot(detail::Majuscules, t);
}

// The word of four digits of either case; -1 for any other text.
inline int mot(QStringView t) {
    return detail::mot(detail::DeuxCasses, t);
}

inline char majuscule(char c) {
    return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c;
}

// The digits of pairs in capitals, at the end of a text; any other character as it is.
inline void ajouterEnMajuscules(QByteArray& cible, QByteArrayView texte) {
    for (char c : texte)
        cible += majuscule(c);
}

// The digits of pairs in capitals; any other character as it is.
inline QByteArray enMajuscules(QByteArrayView texte) {
    QByteArray resultat(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        resultat[i] = majuscule(texte[i]);
    return resultat;
}

// Two hexadecimal digits, of either case: a byte of the program.
inline bool estOctet(QByteArrayView p) {
    return octet(p) >= 0;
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
        if (detail::valeur(detail::DeuxCasses, t[i]) < 0) return false;
    return true;
#endif
}

} // namespace olbrask::paire
