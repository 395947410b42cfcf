#pragma once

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
    const int fort = octet(table, t.first(2));
    const int faible = octet(table, t.last(2));
    return (fort | faible) < 0 ? -1 : fort << 8 | faible;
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

inline QChar majuscule(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'f' ? QChar(u - 32) : c;
}

// The digits of pairs in capitals, at the end of a text; any other character as it is.
inline void ajouterEnMajuscules(QString& cible, QStringView texte) {
    for (QChar c : texte)
        cible += majuscule(c);
}

// The digits of pairs in capitals; any other character as it is.
inline QString enMajuscules(QStringView texte) {
    QString resultat(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        resultat[i] = majuscule(texte[i]);
    return resultat;
}

// Two hexadecimal digits, of either case: a byte of the program.
inline bool estOctet(QStringView p) {
    return octet(p) >= 0;
}

// The sixteen characters from t on are hexadecimal digits of either case: eight bytes.
inline bool sontHuitOctets(const QChar* t) {
#ifdef __SSE2__
    const auto chiffres = [](const QChar* de) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de));
        // A lane is below a bound when its saturated difference with it is zero.
        const auto auPlus = [](__m128i x, short borne) {
            return _mm_cmpeq_epi16(_mm_subs_epu16(x, _mm_set1_epi16(borne)), _mm_setzero_si128());
        };
        const __m128i decimal = auPlus(_mm_sub_epi16(v, _mm_set1_epi16(u'0')), 9);
        const __m128i lettre =
            auPlus(_mm_sub_epi16(_mm_or_si128(v, _mm_set1_epi16(0x20)), _mm_set1_epi16(u'a')), 5);
        return _mm_or_si128(decimal, lettre);
    };
    return _mm_movemask_epi8(_mm_and_si128(chiffres(t), chiffres(t + 8))) == 0xFFFF;
#else
    for (int i = 0; i < 16; ++i)
        if (detail::valeur(detail::DeuxCasses, t[i]) < 0) return false;
    return true;
#endif
}

} // namespace olbrask::paire
