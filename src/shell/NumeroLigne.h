#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace olbrask {

// The width of a line number in the listings: "00000".
inline constexpr int ChiffresNumeroLigne = 5;

// The last five digits of a line number, with leading zeros, from Sortie on: as both
// listings number their lines, whose count may pass 99999.
inline void ecrireNumeroLigne(char16_t* Sortie, std::uint32_t Numero) {
    // The two digits of each number below 100, copied a pair at a time.
    static constexpr auto paires = [] {
        std::array<std::array<char16_t, 2>, 100> p{};
        for (int i = 0; i < 100; ++i)
            p[static_cast<std::size_t>(i)] = {static_cast<char16_t>(u'0' + i / 10),
                                              static_cast<char16_t>(u'0' + i % 10)};
        return p;
    }();
    Numero %= 100000;
    Sortie[0] = static_cast<char16_t>(u'0' + Numero / 10000);
    std::memcpy(Sortie + 1, paires[Numero / 100 % 100].data(), sizeof(char16_t[2]));
    std::memcpy(Sortie + 3, paires[Numero % 100].data(), sizeof(char16_t[2]));
}

} // namespace olbrask
