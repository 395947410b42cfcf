#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The number converter of the main window, apart from its controls: an entry in
// one base read as a 16-bit value, and every display made from that value.
namespace olbrask {

enum class BaseSaisie { Hexa, Octal, Binaire, Decimal };

struct LectureSaisie {
    QString Message;         // the refusal ("P001 : ..."), empty when the entry reads
    std::int32_t Valeur = 0; // 0 to 65535
    QString TexteOctal;      // the octal text as typed, in the octal base only
};

// s: the upper-cased entry without blanks at both ends.
LectureSaisie lectureSaisieConvertisseur(BaseSaisie Base, const QString& s);

struct AffichagesConversion {
    QString Hexa, Octal, Binaire, Decimal;          // the four displays
    QString NbBits, Signe, HexaSigne, DecimalSigne; // the signed reading
    QString MarqueAdresse;                          // the mark beside the memory cell
    int Case = 0;                                   // the memory cell, 0 to 63
    std::array<QChar, 4> Chiffres{};                // the seven-segment digits, left to right
};

// texteOctal: the octal text when the entry gave one, else empty.
AffichagesConversion affichagesConversion(std::int32_t Valeur, const QString& TexteOctal);

// The lit segments of a hexadecimal digit: bit 0 is segment a ... bit 6 segment g.
std::uint8_t segmentsAllumes(QChar Chiffre);

} // namespace olbrask
