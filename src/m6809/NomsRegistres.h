#pragma once

#include <array>
#include <string_view>

namespace olbrask::m6809 {

// The register names of the 6809, and PCR, the program counter as an indexed operand's
// base: no operand term and no label may be one.
inline constexpr std::array<std::u16string_view, 11> NomsRegistres{
    u"PC", u"Y", u"X", u"S", u"U", u"DP", u"A", u"B", u"D", u"CC", u"PCR"};

} // namespace olbrask::m6809
