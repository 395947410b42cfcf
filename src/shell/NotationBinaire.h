#pragma once

#include <QString>
#include <cstdint>

// Binary text (prefix "%"), octal text (prefix "@"), bit strings, signed bytes and
// character constants. The functions that take a non-const text write their cleaned
// or padded text back into the caller's variable: the callers rely on it.
namespace olbrask {

// Trims the variable and drops one leading "%" (or "@") from it; true when the
// rest is not empty and holds only binary (or octal) digits.
bool F_EstBinaire(QString& Texte);
bool F_EstOctal(QString& Texte);

// Decimal text of the bits (one leading "%" dropped from the variable, no trimming);
// characters left of the 16th from the right count nothing.
QString F_BinaireEnDecimal(QString& Texte);
// Decimal text of the octal digits (variable trimmed, one leading "@" dropped);
// characters left of the 6th from the right count nothing.
QString F_OctalEnDecimal(QString& Texte);

// The variable is padded with "0"s to 8 (or 16) bits; the result is 2 (or 4)
// hexadecimal digits.
QString F_Binaire8EnHexa2(QString& Texte);
QString F_Binaire16EnHexa4(QString& Texte);

// The 8-bit complement of a trimmed bit string padded to 8 bits.
QString F_ComplementBinaire8(const QString& Texte);

// A word of 1 to 4 hexadecimal digits as four groups of 4 bits joined by "_".
QString F_MotHexaEnBinaireGroupe(const QString& Texte);

// A byte of 2 hexadecimal digits as 8 bits; another length records F4201 and gives "".
QString F_OctetHexaEnBinaire(const QString& Texte, const QString& Adresse);
// A byte of 1 or 2 hexadecimal digits as a signed value, -128 to 127; another
// length records F4301 and gives 0.
std::int16_t F_OctetHexaEnDecimalSigne(const QString& Texte, const QString& Adresse);

// The code, 33 to 126, of a character constant 'c or 'c'; clears the current message
// first and records F6101 to F6104 with a result 0.
std::int16_t F_CodeCaractereApostrophe(const QString& Constante, const QString& Adresse);

// True when the word standing at the position (from 1) of the text touches no letter
// "A" to "Z", digit or "_" on either side; only the word's length counts.
bool F_MotIsole(const QString& Texte, const QString& Mot, std::int16_t Position);

} // namespace olbrask
