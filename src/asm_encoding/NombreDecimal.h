#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace olbrask::encodage {

// A decimal number: blanks at both ends, an optional sign, decimal digits and, when
// allowed, a fraction after a "." (rounded to the nearest integer, a half to the even
// one). A value too large for 62 bits reads as ±2^62, beyond every limit the callers test.
std::optional<std::int64_t> F_LireDecimal(QStringView texte, bool avecFraction);

} // namespace olbrask::encodage
