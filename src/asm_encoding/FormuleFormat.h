#pragma once

#include <QStringView>
#include <array>
#include <cstdint>

namespace olbrask::format {

// The value of a format for its term values a, b, c, d. A format's name is its
// formula: AAA to DDD, and a "*" in the place of a term, take the values in order;
// "*" between terms multiplies; products and quotients bind before sums; the sign
// multiplies the first term or the first group. Without a division the arithmetic is
// exact in 64-bit integers; with one the whole expression is computed in double and
// truncated toward zero once, at the end.
struct ResultatFormule {
    std::int64_t valeur = 0;
    bool divisionParZero = false; // the divisor was 0: no value
    bool depassement = false;     // beyond 64 bits: no value
};

ResultatFormule F_CalculFormule(QStringView format, const std::array<std::int64_t, 4>& valeurs,
                                int signe);

} // namespace olbrask::format
