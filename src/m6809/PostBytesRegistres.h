#pragma once

#include "Instructions.h"
#include "NomsRegistres.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace olbrask::m6809 {

// ---- TFR and EXG: a pair of registers ----

// A register that TFR and EXG name: its code, in the high half of the post-byte for the
// first register (the source of TFR), in the low half for the second; and its size.
struct RegistrePaire {
    Registre registre;
    std::uint8_t code;
    std::uint8_t bits;

    constexpr std::u16string_view nom() const { return F_NomDuRegistre(registre); }
};

// clang-format off
inline constexpr std::array<RegistrePaire, 10> RegistresPaire{{
    {Registre::D,  0x0, 16},
    {Registre::X,  0x1, 16},
    {Registre::Y,  0x2, 16},
    {Registre::U,  0x3, 16},
    {Registre::S,  0x4, 16},
    {Registre::PC, 0x5, 16},
    {Registre::A,  0x8, 8},
    {Registre::B,  0x9, 8},
    {Registre::CC, 0xA, 8},
    {Registre::DP, 0xB, 8},
}};
// clang-format on

// The register of each code; nullptr for the six codes that name none.
inline constexpr auto RegistresParCode = [] {
    std::array<const RegistrePaire*, 16> parCode{};
    for (const RegistrePaire& r : RegistresPaire)
        parCode[r.code] = &r;
    return parCode;
}();

constexpr const RegistrePaire* F_PremierRegistre(int PostByte) {
    return RegistresParCode[static_cast<std::size_t>((PostByte >> 4) & 0xF)];
}
constexpr const RegistrePaire* F_SecondRegistre(int PostByte) {
    return RegistresParCode[static_cast<std::size_t>(PostByte & 0xF)];
}

// ---- PSHS, PULS, PSHU, PULU: a list of registers ----

// The stack of a push or pull: the hardware stack S or the user stack U.
enum class Pile : std::uint8_t { S, U };
constexpr Registre F_RegistreDeLaPile(Pile P) {
    return P == Pile::S ? Registre::S : Registre::U;
}
constexpr Pile F_AutrePile(Pile P) {
    return P == Pile::S ? Pile::U : Pile::S;
}
constexpr Pile F_PileDuGroupe(Groupe G) {
    return G == Groupe::ListeRegistresU ? Pile::U : Pile::S;
}

// A register of the list and its bits in the post-byte. A list never names its own
// stack: the bit of U on the hardware stack is the bit of S on the user stack.
struct RegistreListe {
    Registre registre;
    std::uint8_t bits;

    constexpr Registre sur(Pile P) const {
        return registre == F_RegistreDeLaPile(P) ? F_RegistreDeLaPile(F_AutrePile(P)) : registre;
    }
};

// The registers in the order of their bits, from 7 to 0: PC, U (S), Y, X, DP, B, A, CC;
// D, which is A and B, stands between DP and B.
// clang-format off
inline constexpr std::array<RegistreListe, 9> RegistresListe{{
    {Registre::PC, 0x80},
    {Registre::U,  0x40},
    {Registre::Y,  0x20},
    {Registre::X,  0x10},
    {Registre::DP, 0x08},
    {Registre::D,  0x06},
    {Registre::B,  0x04},
    {Registre::A,  0x02},
    {Registre::CC, 0x01},
}};
// clang-format on

} // namespace olbrask::m6809
