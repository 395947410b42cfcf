#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace olbrask::encodage {

// A decimal number: blanks at both ends, an optional sign, decimal digits and, when
// allowed, a fraction after a "." (rounded to the nearest integer, a half to the even
// one). A value too large for 62 bits reads as ±2^62, beyond every limit the callers test.
std::optional<std::int64_t> F_LireDecimal(QStringView texte, bool avecFraction);

// A value from 0 to 65535 as the data encoders write it: 2 hexadecimal digits up to
// 255, 4 above.
QString F_HexaDeuxOuQuatreChiffres(std::int64_t valeur);

} // namespace olbrask::encodage
