#pragma once

#include <array>
#include <cstdint>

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

// The value of a digit in capitals; 0 for any other character, a lower-case one included.
inline constexpr std::array<std::uint8_t, 128> ValeursChiffresMajuscules = [] {
    std::array<std::uint8_t, 128> valeurs{};
    for (int c = '0'; c <= '9'; ++c)
        valeurs[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        valeurs[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    return valeurs;
}();

inline unsigned valeurChiffreMajuscule(char16_t c) {
    return c < ValeursChiffresMajuscules.size() ? ValeursChiffresMajuscules[c] : 0;
}

} // namespace olbrask
