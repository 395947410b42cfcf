#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace olbrask::m6809 {

// The registers of the 6809, and none.
enum class Registre : std::uint8_t { Aucun, D, X, Y, U, S, PC, A, B, CC, DP };
inline constexpr std::size_t NbRegistres = 10;

inline constexpr std::array<std::u16string_view, NbRegistres + 1> NomsDesRegistres{
    u"", u"D", u"X", u"Y", u"U", u"S", u"PC", u"A", u"B", u"CC", u"DP"};
constexpr std::u16string_view F_NomDuRegistre(Registre R) {
    return NomsDesRegistres[static_cast<std::size_t>(R)];
}

// The register names, and PCR, the program counter as an indexed operand's base: no
// operand term and no label may be one.
inline constexpr auto NomsRegistres = [] {
    std::array<std::u16string_view, NbRegistres + 1> noms{};
    for (std::size_t i = 0; i < NbRegistres; ++i)
        noms[i] = NomsDesRegistres[i + 1];
    noms[NbRegistres] = u"PCR";
    return noms;
}();

} // namespace olbrask::m6809
