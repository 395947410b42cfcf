#pragma once

#include <array>

namespace olbrask {

// The hexadecimal digits of either case, in capitals; 0 for any other character. The
// conversions look at every character of their inputs through it.
inline constexpr std::array<char16_t, 128> ChiffresMajuscules = [] {
    std::array<char16_t, 128> chiffres{};
    for (char16_t c = u'0'; c <= u'9'; ++c)
        chiffres[c] = c;
    for (char16_t c = u'A'; c <= u'F'; ++c)
        chiffres[c] = chiffres[c + (u'a' - u'A')] = c;
    return chiffres;
}();

inline char16_t chiffreMajuscule(char16_t c) {
    return c < ChiffresMajuscules.size() ? ChiffresMajuscules[c] : char16_t(0);
}

} // namespace olbrask
