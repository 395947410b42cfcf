#pragma once

#include "NomsRegistres.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace olbrask::m6809 {

// What an indexed operand adds to its base.
enum class Deplacement : std::uint8_t {
    CinqBits, // a signed 5-bit offset, in the post-byte itself
    Aucun,
    PostIncrement1,
    PostIncrement2,
    PreDecrement1,
    PreDecrement2,
    AccumulateurA,
    AccumulateurB,
    AccumulateurD,
    Constant, // a signed offset of 1 or 2 bytes after the post-byte
};

// What the offset is added to.
enum class Base : std::uint8_t {
    Registre,          // X, Y, U or S, named by bits 6 and 5 of the post-byte
    CompteurProgramme, // the program counter, under any of the four register fields
    Adresse,           // none: an address, between brackets, under the field of X only
};

// The index registers in the order of their field, bits 6 and 5 of the post-byte.
inline constexpr std::array<Registre, 4> RegistresIndex{Registre::X, Registre::Y, Registre::U,
                                                        Registre::S};
constexpr int F_BitsRegistreIndex(std::size_t Rang) {
    return static_cast<int>(Rang) << 5;
}
// The bit that makes a form with bit 7 indirect.
inline constexpr int BitIndirect = 0x10;

// One form of the published indexed post-byte table: its post-byte under the field of X
// and without the indirect bit, what it adds to what, the offset bytes after the
// post-byte, whether it exists bare and between brackets, and the assembler form it is
// written in (R the register, n the offset).
struct FormeIndexee {
    std::uint8_t postByte;
    Deplacement deplacement;
    Base base;
    std::uint8_t octetsDeplacement;
    bool direct;
    bool indirect;
    std::u16string_view forme;
};

// clang-format off
inline constexpr std::array<FormeIndexee, 14> FormesIndexees{{
    {0x00, Deplacement::CinqBits,       Base::Registre,          0, true,  false, u"n,R"},
    {0x80, Deplacement::PostIncrement1, Base::Registre,          0, true,  false, u",R+"},
    {0x81, Deplacement::PostIncrement2, Base::Registre,          0, true,  true,  u",R++"},
    {0x82, Deplacement::PreDecrement1,  Base::Registre,          0, true,  false, u",-R"},
    {0x83, Deplacement::PreDecrement2,  Base::Registre,          0, true,  true,  u",--R"},
    {0x84, Deplacement::Aucun,          Base::Registre,          0, true,  true,  u",R"},
    {0x85, Deplacement::AccumulateurB,  Base::Registre,          0, true,  true,  u"B,R"},
    {0x86, Deplacement::AccumulateurA,  Base::Registre,          0, true,  true,  u"A,R"},
    {0x88, Deplacement::Constant,       Base::Registre,          1, true,  true,  u"n,R"},
    {0x89, Deplacement::Constant,       Base::Registre,          2, true,  true,  u"n,R"},
    {0x8B, Deplacement::AccumulateurD,  Base::Registre,          0, true,  true,  u"D,R"},
    {0x8C, Deplacement::Constant,       Base::CompteurProgramme, 1, true,  true,  u"n,PCR"},
    {0x8D, Deplacement::Constant,       Base::CompteurProgramme, 2, true,  true,  u"n,PCR"},
    {0x8F, Deplacement::Constant,       Base::Adresse,           2, false, true,  u"n"},
}};
// clang-format on

// The form of a post-byte, and whether it is the indirect one; nullptr for the
// post-bytes the table leaves undefined.
struct FormeDuPostByte {
    const FormeIndexee* forme = nullptr;
    bool indirect = false;
    std::size_t registre = 0; // the rank of the register field
};
constexpr FormeDuPostByte F_FormeDuPostByte(int PostByte) {
    const auto registre = static_cast<std::size_t>((PostByte >> 5) & 3);
    if (PostByte < 0x80) return {&FormesIndexees[0], false, registre};
    const bool indirect = (PostByte & BitIndirect) != 0;
    const int sansChamps = PostByte & ~(0x60 | BitIndirect);
    for (const FormeIndexee& f : FormesIndexees) {
        if (f.postByte != sansChamps || !(indirect ? f.indirect : f.direct)) continue;
        if (f.base == Base::Adresse && registre != 0) return {};
        return {&f, indirect, registre};
    }
    return {};
}

// The form of each post-byte.
inline constexpr auto FormesDesPostBytes = [] {
    std::array<FormeDuPostByte, 256> formes{};
    for (int p = 0; p < 256; ++p)
        formes[static_cast<std::size_t>(p)] = F_FormeDuPostByte(p);
    return formes;
}();

// The signed offset that a post-byte of the 5-bit form holds, -16 to 15.
constexpr int F_DeplacementCinqBits(int PostByte) {
    const int cinqBits = PostByte & 0x1F;
    return cinqBits >= 16 ? cinqBits - 32 : cinqBits;
}

// What an auto-increment or auto-decrement form adds to its register; 0 for the others.
constexpr int F_PasAutomatique(Deplacement D) {
    switch (D) {
    case Deplacement::PostIncrement1:
        return 1;
    case Deplacement::PostIncrement2:
        return 2;
    case Deplacement::PreDecrement1:
        return -1;
    case Deplacement::PreDecrement2:
        return -2;
    default:
        return 0;
    }
}

// The post-byte of a form, under the field of X and without the indirect bit; for a
// constant offset, the one of its base and size.
constexpr int F_PostByte(Deplacement D, Base B = Base::Registre, int OctetsDeplacement = 0) {
    for (const FormeIndexee& f : FormesIndexees)
        if (f.deplacement == D && f.base == B && f.octetsDeplacement == OctetsDeplacement)
            return f.postByte;
    return -1;
}

} // namespace olbrask::m6809
