#pragma once

#include "platform/Hexa.h"

#include <QString>
#include <QStringView>
#include <cstdint>

// Hexadecimal text and values. Values travel between the parts of the program as
// upper-case hexadecimal text; most functions first work on a copy without the
// blanks at both ends and in upper case (the prepared text).
namespace olbrask {

// 2 characters ("$" in front when the prepared text had one): last 2, or padded with "0".
QString F_NormaliseHexa2(const QString& Texte);
// As F_NormaliseHexa2 with 4 characters; an empty prepared text stays empty.
QString F_NormaliseHexa4(const QString& Texte);

// The low 8, 16 or 32 bits, two's complement for a negative value.
QString F_ValeurEnHexa2(std::int32_t Valeur);
QString F_ValeurEnHexa4(std::int32_t Valeur);
QString F_ValeurEnHexa8(std::int32_t Valeur);

// The digits of F_ValeurEnHexa2 and F_ValeurEnHexa4 held on the stack, read as a view:
// as characters, or as the bytes of a file for the texts built as bytes.
using ChiffresHexa = hexa::ChiffresDe<QChar>;
using HexaOctets = hexa::ChiffresDe<char>;
inline ChiffresHexa hexa2(std::int32_t Valeur) {
    return ChiffresHexa(Valeur, 2);
}
inline ChiffresHexa hexa4(std::int32_t Valeur) {
    return ChiffresHexa(Valeur, 4);
}
inline HexaOctets hexaOctets2(std::int32_t Valeur) {
    return HexaOctets(Valeur, 2);
}
inline HexaOctets hexaOctets4(std::int32_t Valeur) {
    return HexaOctets(Valeur, 4);
}

// Hexadecimal digits only once one "$" and then one "-" are removed; empty is true.
bool F_EstHexa(QStringView Texte);
// The same test and the signed value of the digits in one pass, for a caller that wants
// both: valeur holds when hexa does and there are at most 4 digits.
struct LectureHexa {
    bool hexa = true;
    qsizetype chiffres = 0;
    std::int32_t valeur = 0;
};
LectureHexa F_LectureHexa(QStringView Texte);
// As F_EstHexa, but no "-" is removed and blanks are allowed.
bool F_EstHexaOuEspace(const QString& Texte);

// -65535 to 65535; more than 4 digits records F4101 (the address goes into the
// message only) and gives 0.
std::int32_t F_HexaEnValeur(QStringView Texte, const QString& Adresse);
// For the fields that are read as texts.
inline std::int32_t F_HexaEnValeur(const QString& Texte, const QString& Adresse) {
    return F_HexaEnValeur(QStringView(Texte), Adresse);
}
// A byte with an optional sign, no two's complement: -255 to 255.
std::int16_t F_OctetHexaEnValeurSignee(const QString& Texte);
// The first 4 digits as a 16-bit two's complement word: -32768 to 32767.
std::int16_t F_MotHexaEnDecimalSigne(const QString& Texte);

// Trimmed, then every blank and "-" taken out.
QString F_SupprimeEspacesEtTirets(const QString& Texte);

// A value from -16 to -1 is raised by 32 in the caller's variable; the result is its
// hexadecimal text without leading zeros (4 digits below -16).
QString F_Hexa5BitsSigne(std::int16_t& Valeur);

// "0"s in front up to the width.
QString F_CompleteZerosAGauche(const QString& Texte, std::int16_t Largeur);

} // namespace olbrask
