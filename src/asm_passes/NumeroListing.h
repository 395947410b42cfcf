#pragma once

#include <QString>
#include <cstdint>

namespace olbrask {

// A listing line number in the "00000" format. The listing counts its data lines
// too, so it may pass 99999: the number then keeps its last five digits.
inline QString F_NumeroListing(std::int32_t Numero) {
    return QString::number(Numero % 100000).rightJustified(5, u'0');
}

} // namespace olbrask
