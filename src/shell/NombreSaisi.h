#pragma once

#include <QString>
#include <optional>

namespace olbrask {

// What reads as a number in an entry box: an optional sign, digits, and a fraction
// after "." or ","; no blank, exponent or other separator. A number too long for a
// double reads as an infinity of its sign, beyond every limit the callers test.
std::optional<double> lireNombreSaisi(const QString& s);

} // namespace olbrask
