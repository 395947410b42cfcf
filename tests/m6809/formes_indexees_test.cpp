/*
 * Checks how an indexed post-byte of the 6809 is decoded into a form, a register and an indirect
 * bit, and how a form gives its byte back. One test goes through the 256 values and holds function
 * and table against each other, another reads chosen rows against expected fields. The rest cover
 * the automatic steps, the five-bit offsets and the choice of a byte from an offset's size.
 */
#include "m6809/FormesIndexees.h"

#include <gtest/gtest.h>
#include <set>

using namespace olbrask::m6809;

namespace {

// The post-bytes the published table leaves undefined.
const std::set<int> NonDefinis{0x87, 0x8A, 0x8E, 0x8F, 0x90, 0x92, 0x97, 0x9A, 0x9E, 0xA7,
                               0xAA, 0xAE, 0xAF, 0xB0, 0xB2, 0xB7, 0xBA, 0xBE, 0xBF, 0xC7,
                               0xCA, 0xCE, 0xCF, 0xD0, 0xD2, 0xD7, 0xDA, 0xDE, 0xDF, 0xE7,
                               0xEA, 0xEE, 0xEF, 0xF0, 0xF2, 0xF7, 0xFA, 0xFE, 0xFF};

TEST(FormesIndexees, EveryPostByteHasItsFormOrNone) {
    for (int p = 0; p < 256; ++p) {
        const FormeDuPostByte f = F_FormeDuPostByte(p);
        EXPECT_EQ(f.forme == nullptr, NonDefinis.contains(p)) << p;
        EXPECT_EQ(FormesDesPostBytes[static_cast<std::size_t>(p)].forme, f.forme) << p;
        // An undefined byte has no form to read, so its other fields are not compared.
        if (!f.forme) continue;
        EXPECT_EQ(FormesDesPostBytes[static_cast<std::size_t>(p)].indirect, f.indirect) << p;
        EXPECT_EQ(FormesDesPostBytes[static_cast<std::size_t>(p)].registre, f.registre) << p;
        // Bits 5 and 6 number the register: 0xB1 >> 5 is 5, and 5 & 3 is 1, which is Y.
        EXPECT_EQ(f.registre, static_cast<std::size_t>((p >> 5) & 3)) << p;
        // Below 0x80, bit 4 is the sign of the five-bit offset, not indirection: 0x1F has it set
        // and is still direct.
        EXPECT_EQ(f.indirect, p >= 0x80 && (p & BitIndirect) != 0) << p;
        // Back from the form: its post-byte, the register's field and the indirect bit.
        const int champs = F_BitsRegistreIndex(f.registre) | (f.indirect ? BitIndirect : 0);
        // Bytes under 0x80 are left out because their low five bits hold the offset, which the
        // form does not know. Above, 0xB1 is rebuilt as 0x81 | 0x20 | 0x10.
        if (p >= 0x80) {
            EXPECT_EQ(f.forme->postByte | champs, p) << p;
        }
    }
    EXPECT_EQ(F_FormeDuPostByte(0x1F).forme->deplacement, Deplacement::CinqBits);
    // Of 0x9F, 0xBF, 0xDF and 0xFF, which differ only by the register field, just the first is
    // defined.
    EXPECT_EQ(F_FormeDuPostByte(0x9F).forme->base, Base::Adresse);
    // The register field of 0xEC holds 3, the number of S, yet the base is the program counter:
    // the base must be read before the register.
    EXPECT_EQ(F_FormeDuPostByte(0xEC).forme->base, Base::CompteurProgramme);
    // 0xD8 is 0x88 with U in the register field and the indirect bit: one offset byte follows it.
    EXPECT_EQ(F_FormeDuPostByte(0xD8).forme->octetsDeplacement, 1);
}

// Rows of the published 6809 indexed post-byte map, read against the table.
TEST(FormesIndexees, AgreesWithThePublishedPostByteMap) {
    using enum Deplacement;
    const struct {
        int postByte;
        Deplacement deplacement;
        Base base;
        int octetsDeplacement;
        bool indirect;
        // Stays 0 in the rows based on an address or on the program counter, where it names no
        // register.
        std::size_t registre; // X 0, Y 1, U 2, S 3
    } lignes[] = {
        {0x84, Aucun, Base::Registre, 0, false, 0},             // ,X
        {0x80, PostIncrement1, Base::Registre, 0, false, 0},    // ,X+
        {0x81, PostIncrement2, Base::Registre, 0, false, 0},    // ,X++
        {0x82, PreDecrement1, Base::Registre, 0, false, 0},     // ,-X
        {0x83, PreDecrement2, Base::Registre, 0, false, 0},     // ,--X
        {0x85, AccumulateurB, Base::Registre, 0, false, 0},     // B,X
        {0x86, AccumulateurA, Base::Registre, 0, false, 0},     // A,X
        {0x88, Constant, Base::Registre, 1, false, 0},          // n,X 8 bits
        {0x89, Constant, Base::Registre, 2, false, 0},          // n,X 16 bits
        {0x8B, AccumulateurD, Base::Registre, 0, false, 0},     // D,X
        {0x8C, Constant, Base::CompteurProgramme, 1, false, 0}, // n,PCR 8 bits
        {0x8D, Constant, Base::CompteurProgramme, 2, false, 0}, // n,PCR 16 bits
        {0x9F, Constant, Base::Adresse, 2, true, 0},            // [n]
        {0xB1, PostIncrement2, Base::Registre, 0, true, 1},     // [,Y++]
        {0x94, Aucun, Base::Registre, 0, true, 0},              // [,X]
        {0xE8, Constant, Base::Registre, 1, false, 3},          // n,S 8 bits
        {0x00, CinqBits, Base::Registre, 0, false, 0},          // 0,X
        {0x1F, CinqBits, Base::Registre, 0, false, 0},          // -1,X
        {0x60, CinqBits, Base::Registre, 0, false, 3},          // 0,S
    };
    for (const auto& l : lignes) {
        const FormeDuPostByte& f = FormesDesPostBytes[static_cast<std::size_t>(l.postByte)];
        // ASSERT, because the next lines read through the pointer.
        ASSERT_NE(f.forme, nullptr) << l.postByte;
        EXPECT_EQ(f.forme->deplacement, l.deplacement) << l.postByte;
        EXPECT_EQ(f.forme->base, l.base) << l.postByte;
        EXPECT_EQ(f.forme->octetsDeplacement, l.octetsDeplacement) << l.postByte;
        EXPECT_EQ(f.indirect, l.indirect) << l.postByte;
        EXPECT_EQ(f.registre, l.registre) << l.postByte;
    }
    // Undefined in the map; [,R+] and [,-R] do not exist.
    for (const int p : {0x87, 0x8A, 0x8E, 0x8F, 0x90, 0x92})
        EXPECT_EQ(FormesDesPostBytes[static_cast<std::size_t>(p)].forme, nullptr) << p;
}

TEST(FormesIndexees, TheAutomaticFormsMoveTheirRegisterAndTheFiveBitOnesHoldASignedOffset) {
    // The step is signed: positive for an increment, negative for a decrement, 0 for a form that
    // leaves its register alone. Indirection does not change it, as 0xA1 and 0xB1 both give 2.
    const struct {
        int postByte;
        int pas;
    } pas[] = {{0x80, 1},  {0xA1, 2}, {0xB1, 2}, {0xC2, -1}, {0xE3, -2},
               {0xF3, -2}, {0x84, 0}, {0x88, 0}, {0x9F, 0},  {0x1F, 0}};
    for (const auto& c : pas)
        EXPECT_EQ(F_PasAutomatique(F_FormeDuPostByte(c.postByte).forme->deplacement), c.pas)
            << c.postByte;
    EXPECT_EQ(F_DeplacementCinqBits(0x00), 0);
    EXPECT_EQ(F_DeplacementCinqBits(0x0F), 15);
    EXPECT_EQ(F_DeplacementCinqBits(0x1F), -1);
    // The register bits are masked out: 0x25 is Y's field 0x20 plus an offset of 5.
    EXPECT_EQ(F_DeplacementCinqBits(0x25), 5);
    // The low five bits are two's complement, from -16 to 15: 0x70 leaves 0x10, which is 16 - 32 =
    // -16.
    EXPECT_EQ(F_DeplacementCinqBits(0x70), -16);
}

TEST(FormesIndexees, TheFormsAnOffsetChoosesHaveThePublishedPostBytes) {
    EXPECT_EQ(F_PostByte(Deplacement::CinqBits), 0x00);
    EXPECT_EQ(F_PostByte(Deplacement::Aucun), 0x84);
    EXPECT_EQ(F_PostByte(Deplacement::AccumulateurD), 0x8B);
    EXPECT_EQ(F_PostByte(Deplacement::Constant, Base::Registre, 1), 0x88);
    EXPECT_EQ(F_PostByte(Deplacement::Constant, Base::Registre, 2), 0x89);
    EXPECT_EQ(F_PostByte(Deplacement::Constant, Base::CompteurProgramme, 1), 0x8C);
    EXPECT_EQ(F_PostByte(Deplacement::Constant, Base::CompteurProgramme, 2), 0x8D);
    // The OR sets the bit whether or not the form's byte already has it, so the check holds in
    // both cases.
    EXPECT_EQ(F_PostByte(Deplacement::Constant, Base::Adresse, 2) | BitIndirect, 0x9F);
    // A constant offset from a register needs at least one byte here. With no such form the answer
    // is -1, which no post-byte from 0 to 255 can equal.
    EXPECT_EQ(F_PostByte(Deplacement::Constant, Base::Registre, 0), -1);
}

} // namespace
