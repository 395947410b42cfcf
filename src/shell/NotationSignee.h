#pragma once

#include <cstdint>

// Bytes and words read as two's complement numbers.
namespace olbrask {

// A byte (0 to FF) as -128 to 127.
constexpr std::int32_t octetSigne(std::int32_t Octet) {
    return Octet >= 0x80 ? Octet - 0x100 : Octet;
}

// A word (0 to FFFF) as -32768 to 32767.
constexpr std::int32_t motSigne(std::int32_t Mot) {
    return Mot >= 0x8000 ? Mot - 0x10000 : Mot;
}

} // namespace olbrask
