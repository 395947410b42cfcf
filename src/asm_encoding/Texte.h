#pragma once

#include <QString>
#include <QStringView>

// Bounds-safe cuts of a text, with the 1-based positions the assembler counts in.
namespace olbrask::texte {

// The text without the blanks at both ends (blanks only: other characters stay).
QString sansBlancs(QStringView texte);
// The same; a text with no blank at its ends comes back shared, without a copy.
QString sansBlancs(const QString& texte);

// True when the text holds at least one character other than a blank.
bool aUnNonBlanc(QStringView texte);

// The character at a 1-based position; the null character outside the text.
QChar caractere(QStringView texte, qsizetype position);

// The characters from position de to position a, both included (1-based); the part
// outside the text is left out, and a > de gives the empty text.
QString plage(QStringView texte, qsizetype de, qsizetype a);

// The 1-based position of the first occurrence of motif from position de on; 0 if none.
qsizetype position(QStringView texte, QStringView motif, qsizetype de = 1);

// The text with its letters a to z in capitals (other characters stay as they are).
QString majusculesAscii(QStringView texte);

// The code of a character in the system's 8-bit character set (code page 1252).
int codeCaractere(QChar c);

} // namespace olbrask::texte
