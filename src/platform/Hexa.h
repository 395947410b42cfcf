#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QStringView>
#include <array>
#include <cstdint>
#include <type_traits>

// Hexadecimal digits read and written through tables, without room of their own: the one
// place where the program turns a digit into its value or a value into its digits. Texts
// are read as characters (QStringView) or as the bytes of a file (QByteArrayView) alike.
// Written digits are always capitals.
namespace olbrask::hexa {

namespace detail {

// The value of each ASCII character as a digit, -1 for the others: in capitals only, or
// in either case.
constexpr std::array<std::int8_t, 128> valeurs(bool minuscules) {
    std::array<std::int8_t, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[c] = c >= '0' && c <= '9'                 ? static_cast<std::int8_t>(c - '0')
               : c >= 'A' && c <= 'F'               ? static_cast<std::int8_t>(c - 'A' + 10)
               : minuscules && c >= 'a' && c <= 'f' ? static_cast<std::int8_t>(c - 'a' + 10)
                                                    : std::int8_t{-1};
    return t;
}
inline constexpr std::array<std::int8_t, 128> Majuscules = valeurs(false);
inline constexpr std::array<std::int8_t, 128> DeuxCasses = valeurs(true);

constexpr int valeur(const std::array<std::int8_t, 128>& table, char16_t c) {
    return c < 128 ? table[c] : -1;
}
constexpr int valeur(const std::array<std::int8_t, 128>& table, QChar c) {
    return valeur(table, c.unicode());
}
// A byte of a file, in code page 1252: only its ASCII bytes may be digits.
constexpr int valeur(const std::array<std::int8_t, 128>& table, char c) {
    return valeur(table, static_cast<char16_t>(static_cast<unsigned char>(c)));
}

// For a text of characters or of bytes alike.
template <typename Vue>
constexpr int octet(const std::array<std::int8_t, 128>& table, Vue p) {
    if (p.size() != 2) return -1;
    const int fort = valeur(table, p[0]);
    const int faible = valeur(table, p[1]);
    return (fort | faible) < 0 ? -1 : fort * 16 + faible;
}

template <typename Vue>
constexpr int mot(const std::array<std::int8_t, 128>& table, Vue t) {
    if (t.size() != 4) return -1;
    const int a = valeur(table, t[0]);
    const int b = valeur(table, t[1]);
    const int c = valeur(table, t[2]);
    const int d = valeur(table, t[3]);
    return (a | b | c | d) < 0 ? -1 : a << 12 | b << 8 | c << 4 | d;
}

} // namespace detail

// ---- Reading ----

// The value of a digit of either case; -1 for any other character or byte.
constexpr int chiffre(char16_t c) {
    return detail::valeur(detail::DeuxCasses, c);
}
constexpr int chiffre(QChar c) {
    return detail::valeur(detail::DeuxCasses, c);
}
constexpr int chiffre(char c) {
    return detail::valeur(detail::DeuxCasses, c);
}

// The value of a digit in capitals; -1 for any other character, a lower-case digit too.
constexpr int chiffreMajuscule(char16_t c) {
    return detail::valeur(detail::Majuscules, c);
}
constexpr int chiffreMajuscule(QChar c) {
    return detail::valeur(detail::Majuscules, c);
}
constexpr int chiffreMajuscule(char c) {
    return detail::valeur(detail::Majuscules, c);
}

// The byte of two digits of either case; -1 for any other text.
constexpr int octet(QStringView p) {
    return detail::octet(detail::DeuxCasses, p);
}
constexpr int octet(QByteArrayView p) {
    return detail::octet(detail::DeuxCasses, p);
}

// The byte of two digits in capitals; -1 for any other text.
constexpr int octetMajuscule(QStringView p) {
    return detail::octet(detail::Majuscules, p);
}
constexpr int octetMajuscule(QByteArrayView p) {
    return detail::octet(detail::Majuscules, p);
}

// The word of four digits of either case; -1 for any other text.
constexpr int mot(QStringView t) {
    return detail::mot(detail::DeuxCasses, t);
}
constexpr int mot(QByteArrayView t) {
    return detail::mot(detail::DeuxCasses, t);
}

// The word of four digits in capitals; -1 for any other text.
constexpr int motMajuscule(QStringView t) {
    return detail::mot(detail::Majuscules, t);
}
constexpr int motMajuscule(QByteArrayView t) {
    return detail::mot(detail::Majuscules, t);
}

// A digit "a" to "f" in capitals; any other character or byte as it is.
constexpr char16_t majuscule(char16_t c) {
    return c >= u'a' && c <= u'f' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}
constexpr char majuscule(char c) {
    return c >= 'a' && c <= 'f' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// ---- Writing ----

inline constexpr char16_t Chiffres[] = u"0123456789ABCDEF";

// The digit of the low 4 bits of the value.
constexpr char16_t chiffreDe(std::uint32_t Valeur) {
    return Chiffres[Valeur & 0xF];
}

// The low 4 × n bits of the value as n digits with leading zeros, from Sortie on, as
// characters (char16_t) or as the bytes of a file (char); the place after them.
template <typename Caractere>
constexpr Caractere* ecrireChiffres(Caractere* Sortie, std::uint32_t Valeur, int n) {
    for (int i = n - 1; i >= 0; --i)
        *Sortie++ = static_cast<Caractere>(chiffreDe(Valeur >> (4 * i)));
    return Sortie;
}

// The two digits of the low byte of the value, from Sortie on; the place after them.
template <typename Caractere>
constexpr Caractere* ecrireOctet(Caractere* Sortie, std::uint32_t Octet) {
    *Sortie++ = static_cast<Caractere>(chiffreDe(Octet >> 4));
    *Sortie++ = static_cast<Caractere>(chiffreDe(Octet));
    return Sortie;
}

// The last digits of a value, up to four, held on the stack and read as a view: for the
// callers that copy them into a text or a field they already have. As characters (QChar,
// read as a QStringView) or as the bytes of a file (char, read as a QByteArrayView).
template <typename Caractere>
class ChiffresDe {
public:
    using Vue = std::conditional_t<sizeof(Caractere) == 1, QByteArrayView, QStringView>;

    ChiffresDe() = default; // no digit
    ChiffresDe(std::int32_t Valeur, int n) {
        // The count after the digits: bytes written through a pointer may be any object's,
        // and a count written before them would be unknown where the view is read.
        ecrireChiffres(chiffres_, static_cast<std::uint32_t>(Valeur), n);
        nombre_ = n;
    }
    operator Vue() const { return Vue(chiffres_, nombre_); }

private:
    // Held as what the view reads: the optimiser keeps the digits only when they are
    // written as such.
    Caractere chiffres_[4] = {};
    int nombre_ = 0;
};

// The two digits of every byte, one after the other, held once for the whole run.
inline constexpr std::array<char16_t, 512> Paires = [] {
    std::array<char16_t, 512> p{};
    for (std::uint32_t i = 0; i < 256; ++i)
        ecrireOctet(&p[2 * i], i);
    return p;
}();

// The two digits of the low byte of the value, in the table: a text made over them
// shares them without a count to keep.
constexpr const char16_t* paireDe(std::uint32_t Octet) {
    return &Paires[2 * (Octet & 0xFF)];
}

} // namespace olbrask::hexa
