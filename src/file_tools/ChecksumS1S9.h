#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace olbrask {

// The ones' complement of the low byte of the sum of the pairs of characters 1-2,
// 3-4 ...; a pair is worth 16 times its first digit plus its second, and a character
// other than 0 to 9 and A to F counts 0. The text has an even length.
std::uint8_t sommeControleS1S9(QStringView Paires);

// The checksum of a run of hexadecimal digit pairs as two upper-case digits; for a
// text of odd length, "-1" after the box F0301.
QString F_CalculCheckSumS1S9(const QString& Texte);

} // namespace olbrask
