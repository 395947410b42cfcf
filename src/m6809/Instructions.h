#pragma once

#include "ModesAdressage.h"
#include "NomsRegistres.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace olbrask::m6809 {

// The groups in which the assembler's passes handle the instructions of a mnemonic.
enum class Groupe : std::uint8_t {
    Branchement,     // the short and long branches
    PaireRegistres,  // TFR, EXG
    ListeRegistresS, // PSHS, PULS
    ListeRegistresU, // PSHU, PULU
    Inherent,        // no operand
    CodeCondition,   // ANDCC, ORCC
    AvecOperande,    // every other: a value, an address or an indexed operand
};

// What an instruction does: the loads, the operations on one operand, ABX and MUL, and
// those whose post-byte names the registers are told apart.
enum class Operation : std::uint8_t {
    Autre,               // with a second value, a store, a compare, a test, a branch...
    Chargement,          // LD: the operand
    Adresse,             // LEA: the address of the indexed operand
    Transfert,           // TFR, the pair of its post-byte
    Echange,             // EXG, the pair of its post-byte
    Empilement,          // PSH, the list of its post-byte
    Depilement,          // PUL, the list of its post-byte
    AjoutB,              // ABX: X plus B, unsigned
    Multiplication,      // MUL: D is A times B
    DecalageGauche,      // ASL, LSL
    DecalageDroite,      // LSR: bit 7 becomes 0
    DecalageDroiteSigne, // ASR: bit 7 stays
    RotationGauche,      // ROL, through the carry
    RotationDroite,      // ROR, through the carry
    Complement,          // COM
    Negation,            // NEG
    Decrement,           // DEC
    Increment,           // INC
    Effacement,          // CLR
};

// One instruction of the published 6809 opcode map: a mnemonic in one addressing mode,
// its operation code (the page prefix 10 or 11 in the high byte), its size in bytes with
// the standard sizes of the map (for the indexed mode, up to and including the post-byte:
// the offset bytes it announces come on top), the group of its mnemonic, its operation
// and the register that takes its result (none for a result in memory, for no result
// but the condition codes and for the registers a post-byte names), and whether the
// mnemonic is the map's second name for the code (the first stands for it when a code
// is named).
struct Instruction {
    std::u16string_view mnemonique;
    Mode mode;
    std::uint16_t code;
    std::uint8_t octets;
    Groupe groupe;
    Operation operation;
    Registre registre;
    bool secondNom = false;

    constexpr int octetsCode() const { return code > 0xFF ? 2 : 1; }
    // The bytes after the operation code; for the indexed mode, the post-byte.
    constexpr int octetsOperande() const { return octets - octetsCode(); }
};

// The instructions, the mnemonics in alphabetical order and the modes of each in the
// order of the enumeration. LSL is ASL under its other name, BHS and BLO (LBHS and LBLO)
// are BCC and BCS (LBCC and LBCS).
// clang-format off
inline constexpr std::array<Instruction, 277> Instructions = [] {
    using M = Mode;
    using G = Groupe;
    using O = Operation;
    using R = Registre;
    return std::array<Instruction, 277>{{
        {u"ABX",   M::Inherent,     0x3A,   1, G::Inherent,     O::AjoutB,     R::X},
        {u"ADCA",  M::Immediat,     0x89,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ADCA",  M::Direct,       0x99,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ADCA",  M::Etendu,       0xB9,   3, G::AvecOperande, O::Autre,      R::A},
        {u"ADCA",  M::Indexe,       0xA9,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ADCB",  M::Immediat,     0xC9,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ADCB",  M::Direct,       0xD9,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ADCB",  M::Etendu,       0xF9,   3, G::AvecOperande, O::Autre,      R::B},
        {u"ADCB",  M::Indexe,       0xE9,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ADDA",  M::Immediat,     0x8B,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ADDA",  M::Direct,       0x9B,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ADDA",  M::Etendu,       0xBB,   3, G::AvecOperande, O::Autre,      R::A},
        {u"ADDA",  M::Indexe,       0xAB,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ADDB",  M::Immediat,     0xCB,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ADDB",  M::Direct,       0xDB,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ADDB",  M::Etendu,       0xFB,   3, G::AvecOperande, O::Autre,      R::B},
        {u"ADDB",  M::Indexe,       0xEB,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ADDD",  M::Immediat,     0xC3,   3, G::AvecOperande, O::Autre,      R::D},
        {u"ADDD",  M::Direct,       0xD3,   2, G::AvecOperande, O::Autre,      R::D},
        {u"ADDD",  M::Etendu,       0xF3,   3, G::AvecOperande, O::Autre,      R::D},
        {u"ADDD",  M::Indexe,       0xE3,   2, G::AvecOperande, O::Autre,      R::D},
        {u"ANDA",  M::Immediat,     0x84,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ANDA",  M::Direct,       0x94,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ANDA",  M::Etendu,       0xB4,   3, G::AvecOperande, O::Autre,      R::A},
        {u"ANDA",  M::Indexe,       0xA4,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ANDB",  M::Immediat,     0xC4,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ANDB",  M::Direct,       0xD4,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ANDB",  M::Etendu,       0xF4,   3, G::AvecOperande, O::Autre,      R::B},
        {u"ANDB",  M::Indexe,       0xE4,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ANDCC", M::Immediat,     0x1C,   2, G::CodeCondition, O::Autre,      R::CC},
        {u"ASL",   M::Direct,       0x08,   2, G::AvecOperande, O::DecalageGauche, R::Aucun},
        {u"ASL",   M::Etendu,       0x78,   3, G::AvecOperande, O::DecalageGauche, R::Aucun},
        {u"ASL",   M::Indexe,       0x68,   2, G::AvecOperande, O::DecalageGauche, R::Aucun},
        {u"ASLA",  M::Inherent,     0x48,   1, G::Inherent,     O::DecalageGauche, R::A},
        {u"ASLB",  M::Inherent,     0x58,   1, G::Inherent,     O::DecalageGauche, R::B},
        {u"ASR",   M::Direct,       0x07,   2, G::AvecOperande, O::DecalageDroiteSigne, R::Aucun},
        {u"ASR",   M::Etendu,       0x77,   3, G::AvecOperande, O::DecalageDroiteSigne, R::Aucun},
        {u"ASR",   M::Indexe,       0x67,   2, G::AvecOperande, O::DecalageDroiteSigne, R::Aucun},
        {u"ASRA",  M::Inherent,     0x47,   1, G::Inherent,     O::DecalageDroiteSigne, R::A},
        {u"ASRB",  M::Inherent,     0x57,   1, G::Inherent,     O::DecalageDroiteSigne, R::B},
        {u"BCC",   M::RelatifCourt, 0x24,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BCS",   M::RelatifCourt, 0x25,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BEQ",   M::RelatifCourt, 0x27,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BGE",   M::RelatifCourt, 0x2C,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BGT",   M::RelatifCourt, 0x2E,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BHI",   M::RelatifCourt, 0x22,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BHS",   M::RelatifCourt, 0x24,   2, G::Branchement,  O::Autre,      R::Aucun, true},
        {u"BITA",  M::Immediat,     0x85,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BITA",  M::Direct,       0x95,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BITA",  M::Etendu,       0xB5,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BITA",  M::Indexe,       0xA5,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BITB",  M::Immediat,     0xC5,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BITB",  M::Direct,       0xD5,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BITB",  M::Etendu,       0xF5,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BITB",  M::Indexe,       0xE5,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"BLE",   M::RelatifCourt, 0x2F,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BLO",   M::RelatifCourt, 0x25,   2, G::Branchement,  O::Autre,      R::Aucun, true},
        {u"BLS",   M::RelatifCourt, 0x23,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BLT",   M::RelatifCourt, 0x2D,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BMI",   M::RelatifCourt, 0x2B,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BNE",   M::RelatifCourt, 0x26,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BPL",   M::RelatifCourt, 0x2A,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BRA",   M::RelatifCourt, 0x20,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BRN",   M::RelatifCourt, 0x21,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BSR",   M::RelatifCourt, 0x8D,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BVC",   M::RelatifCourt, 0x28,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"BVS",   M::RelatifCourt, 0x29,   2, G::Branchement,  O::Autre,      R::Aucun},
        {u"CLR",   M::Direct,       0x0F,   2, G::AvecOperande, O::Effacement, R::Aucun},
        {u"CLR",   M::Etendu,       0x7F,   3, G::AvecOperande, O::Effacement, R::Aucun},
        {u"CLR",   M::Indexe,       0x6F,   2, G::AvecOperande, O::Effacement, R::Aucun},
        {u"CLRA",  M::Inherent,     0x4F,   1, G::Inherent,     O::Effacement, R::A},
        {u"CLRB",  M::Inherent,     0x5F,   1, G::Inherent,     O::Effacement, R::B},
        {u"CMPA",  M::Immediat,     0x81,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPA",  M::Direct,       0x91,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPA",  M::Etendu,       0xB1,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPA",  M::Indexe,       0xA1,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPB",  M::Immediat,     0xC1,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPB",  M::Direct,       0xD1,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPB",  M::Etendu,       0xF1,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPB",  M::Indexe,       0xE1,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPD",  M::Immediat,     0x1083, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPD",  M::Direct,       0x1093, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPD",  M::Etendu,       0x10B3, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPD",  M::Indexe,       0x10A3, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPS",  M::Immediat,     0x118C, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPS",  M::Direct,       0x119C, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPS",  M::Etendu,       0x11BC, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPS",  M::Indexe,       0x11AC, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPU",  M::Immediat,     0x1183, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPU",  M::Direct,       0x1193, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPU",  M::Etendu,       0x11B3, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPU",  M::Indexe,       0x11A3, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPX",  M::Immediat,     0x8C,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPX",  M::Direct,       0x9C,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPX",  M::Etendu,       0xBC,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPX",  M::Indexe,       0xAC,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPY",  M::Immediat,     0x108C, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPY",  M::Direct,       0x109C, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPY",  M::Etendu,       0x10BC, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"CMPY",  M::Indexe,       0x10AC, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"COM",   M::Direct,       0x03,   2, G::AvecOperande, O::Complement, R::Aucun},
        {u"COM",   M::Etendu,       0x73,   3, G::AvecOperande, O::Complement, R::Aucun},
        {u"COM",   M::Indexe,       0x63,   2, G::AvecOperande, O::Complement, R::Aucun},
        {u"COMA",  M::Inherent,     0x43,   1, G::Inherent,     O::Complement, R::A},
        {u"COMB",  M::Inherent,     0x53,   1, G::Inherent,     O::Complement, R::B},
        {u"CWAI",  M::Immediat,     0x3C,   2, G::AvecOperande, O::Autre,      R::CC},
        {u"DAA",   M::Inherent,     0x19,   1, G::Inherent,     O::Autre,      R::A},
        {u"DEC",   M::Direct,       0x0A,   2, G::AvecOperande, O::Decrement,  R::Aucun},
        {u"DEC",   M::Etendu,       0x7A,   3, G::AvecOperande, O::Decrement,  R::Aucun},
        {u"DEC",   M::Indexe,       0x6A,   2, G::AvecOperande, O::Decrement,  R::Aucun},
        {u"DECA",  M::Inherent,     0x4A,   1, G::Inherent,     O::Decrement,  R::A},
        {u"DECB",  M::Inherent,     0x5A,   1, G::Inherent,     O::Decrement,  R::B},
        {u"EORA",  M::Immediat,     0x88,   2, G::AvecOperande, O::Autre,      R::A},
        {u"EORA",  M::Direct,       0x98,   2, G::AvecOperande, O::Autre,      R::A},
        {u"EORA",  M::Etendu,       0xB8,   3, G::AvecOperande, O::Autre,      R::A},
        {u"EORA",  M::Indexe,       0xA8,   2, G::AvecOperande, O::Autre,      R::A},
        {u"EORB",  M::Immediat,     0xC8,   2, G::AvecOperande, O::Autre,      R::B},
        {u"EORB",  M::Direct,       0xD8,   2, G::AvecOperande, O::Autre,      R::B},
        {u"EORB",  M::Etendu,       0xF8,   3, G::AvecOperande, O::Autre,      R::B},
        {u"EORB",  M::Indexe,       0xE8,   2, G::AvecOperande, O::Autre,      R::B},
        {u"EXG",   M::Immediat,     0x1E,   2, G::PaireRegistres, O::Echange,    R::Aucun},
        {u"INC",   M::Direct,       0x0C,   2, G::AvecOperande, O::Increment,  R::Aucun},
        {u"INC",   M::Etendu,       0x7C,   3, G::AvecOperande, O::Increment,  R::Aucun},
        {u"INC",   M::Indexe,       0x6C,   2, G::AvecOperande, O::Increment,  R::Aucun},
        {u"INCA",  M::Inherent,     0x4C,   1, G::Inherent,     O::Increment,  R::A},
        {u"INCB",  M::Inherent,     0x5C,   1, G::Inherent,     O::Increment,  R::B},
        {u"JMP",   M::Direct,       0x0E,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"JMP",   M::Etendu,       0x7E,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"JMP",   M::Indexe,       0x6E,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"JSR",   M::Direct,       0x9D,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"JSR",   M::Etendu,       0xBD,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"JSR",   M::Indexe,       0xAD,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"LBCC",  M::RelatifLong,  0x1024, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBCS",  M::RelatifLong,  0x1025, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBEQ",  M::RelatifLong,  0x1027, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBGE",  M::RelatifLong,  0x102C, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBGT",  M::RelatifLong,  0x102E, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBHI",  M::RelatifLong,  0x1022, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBHS",  M::RelatifLong,  0x1024, 4, G::Branchement,  O::Autre,      R::Aucun, true},
        {u"LBLE",  M::RelatifLong,  0x102F, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBLO",  M::RelatifLong,  0x1025, 4, G::Branchement,  O::Autre,      R::Aucun, true},
        {u"LBLS",  M::RelatifLong,  0x1023, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBLT",  M::RelatifLong,  0x102D, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBMI",  M::RelatifLong,  0x102B, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBNE",  M::RelatifLong,  0x1026, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBPL",  M::RelatifLong,  0x102A, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBRA",  M::RelatifLong,  0x16,   3, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBRN",  M::RelatifLong,  0x1021, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBSR",  M::RelatifLong,  0x17,   3, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBVC",  M::RelatifLong,  0x1028, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LBVS",  M::RelatifLong,  0x1029, 4, G::Branchement,  O::Autre,      R::Aucun},
        {u"LDA",   M::Immediat,     0x86,   2, G::AvecOperande, O::Chargement, R::A},
        {u"LDA",   M::Direct,       0x96,   2, G::AvecOperande, O::Chargement, R::A},
        {u"LDA",   M::Etendu,       0xB6,   3, G::AvecOperande, O::Chargement, R::A},
        {u"LDA",   M::Indexe,       0xA6,   2, G::AvecOperande, O::Chargement, R::A},
        {u"LDB",   M::Immediat,     0xC6,   2, G::AvecOperande, O::Chargement, R::B},
        {u"LDB",   M::Direct,       0xD6,   2, G::AvecOperande, O::Chargement, R::B},
        {u"LDB",   M::Etendu,       0xF6,   3, G::AvecOperande, O::Chargement, R::B},
        {u"LDB",   M::Indexe,       0xE6,   2, G::AvecOperande, O::Chargement, R::B},
        {u"LDD",   M::Immediat,     0xCC,   3, G::AvecOperande, O::Chargement, R::D},
        {u"LDD",   M::Direct,       0xDC,   2, G::AvecOperande, O::Chargement, R::D},
        {u"LDD",   M::Etendu,       0xFC,   3, G::AvecOperande, O::Chargement, R::D},
        {u"LDD",   M::Indexe,       0xEC,   2, G::AvecOperande, O::Chargement, R::D},
        {u"LDS",   M::Immediat,     0x10CE, 4, G::AvecOperande, O::Chargement, R::S},
        {u"LDS",   M::Direct,       0x10DE, 3, G::AvecOperande, O::Chargement, R::S},
        {u"LDS",   M::Etendu,       0x10FE, 4, G::AvecOperande, O::Chargement, R::S},
        {u"LDS",   M::Indexe,       0x10EE, 3, G::AvecOperande, O::Chargement, R::S},
        {u"LDU",   M::Immediat,     0xCE,   3, G::AvecOperande, O::Chargement, R::U},
        {u"LDU",   M::Direct,       0xDE,   2, G::AvecOperande, O::Chargement, R::U},
        {u"LDU",   M::Etendu,       0xFE,   3, G::AvecOperande, O::Chargement, R::U},
        {u"LDU",   M::Indexe,       0xEE,   2, G::AvecOperande, O::Chargement, R::U},
        {u"LDX",   M::Immediat,     0x8E,   3, G::AvecOperande, O::Chargement, R::X},
        {u"LDX",   M::Direct,       0x9E,   2, G::AvecOperande, O::Chargement, R::X},
        {u"LDX",   M::Etendu,       0xBE,   3, G::AvecOperande, O::Chargement, R::X},
        {u"LDX",   M::Indexe,       0xAE,   2, G::AvecOperande, O::Chargement, R::X},
        {u"LDY",   M::Immediat,     0x108E, 4, G::AvecOperande, O::Chargement, R::Y},
        {u"LDY",   M::Direct,       0x109E, 3, G::AvecOperande, O::Chargement, R::Y},
        {u"LDY",   M::Etendu,       0x10BE, 4, G::AvecOperande, O::Chargement, R::Y},
        {u"LDY",   M::Indexe,       0x10AE, 3, G::AvecOperande, O::Chargement, R::Y},
        {u"LEAS",  M::Indexe,       0x32,   2, G::AvecOperande, O::Adresse,    R::S},
        {u"LEAU",  M::Indexe,       0x33,   2, G::AvecOperande, O::Adresse,    R::U},
        {u"LEAX",  M::Indexe,       0x30,   2, G::AvecOperande, O::Adresse,    R::X},
        {u"LEAY",  M::Indexe,       0x31,   2, G::AvecOperande, O::Adresse,    R::Y},
        {u"LSL",   M::Direct,       0x08,   2, G::AvecOperande, O::DecalageGauche, R::Aucun, true},
        {u"LSL",   M::Etendu,       0x78,   3, G::AvecOperande, O::DecalageGauche, R::Aucun, true},
        {u"LSL",   M::Indexe,       0x68,   2, G::AvecOperande, O::DecalageGauche, R::Aucun, true},
        {u"LSLA",  M::Inherent,     0x48,   1, G::Inherent,     O::DecalageGauche, R::A, true},
        {u"LSLB",  M::Inherent,     0x58,   1, G::Inherent,     O::DecalageGauche, R::B, true},
        {u"LSR",   M::Direct,       0x04,   2, G::AvecOperande, O::DecalageDroite, R::Aucun},
        {u"LSR",   M::Etendu,       0x74,   3, G::AvecOperande, O::DecalageDroite, R::Aucun},
        {u"LSR",   M::Indexe,       0x64,   2, G::AvecOperande, O::DecalageDroite, R::Aucun},
        {u"LSRA",  M::Inherent,     0x44,   1, G::Inherent,     O::DecalageDroite, R::A},
        {u"LSRB",  M::Inherent,     0x54,   1, G::Inherent,     O::DecalageDroite, R::B},
        {u"MUL",   M::Inherent,     0x3D,   1, G::Inherent,     O::Multiplication, R::D},
        {u"NEG",   M::Direct,       0x00,   2, G::AvecOperande, O::Negation,   R::Aucun},
        {u"NEG",   M::Etendu,       0x70,   3, G::AvecOperande, O::Negation,   R::Aucun},
        {u"NEG",   M::Indexe,       0x60,   2, G::AvecOperande, O::Negation,   R::Aucun},
        {u"NEGA",  M::Inherent,     0x40,   1, G::Inherent,     O::Negation,   R::A},
        {u"NEGB",  M::Inherent,     0x50,   1, G::Inherent,     O::Negation,   R::B},
        {u"NOP",   M::Inherent,     0x12,   1, G::Inherent,     O::Autre,      R::Aucun},
        {u"ORA",   M::Immediat,     0x8A,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ORA",   M::Direct,       0x9A,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ORA",   M::Etendu,       0xBA,   3, G::AvecOperande, O::Autre,      R::A},
        {u"ORA",   M::Indexe,       0xAA,   2, G::AvecOperande, O::Autre,      R::A},
        {u"ORB",   M::Immediat,     0xCA,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ORB",   M::Direct,       0xDA,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ORB",   M::Etendu,       0xFA,   3, G::AvecOperande, O::Autre,      R::B},
        {u"ORB",   M::Indexe,       0xEA,   2, G::AvecOperande, O::Autre,      R::B},
        {u"ORCC",  M::Immediat,     0x1A,   2, G::CodeCondition, O::Autre,      R::CC},
        {u"PSHS",  M::Immediat,     0x34,   2, G::ListeRegistresS, O::Empilement, R::Aucun},
        {u"PSHU",  M::Immediat,     0x36,   2, G::ListeRegistresU, O::Empilement, R::Aucun},
        {u"PULS",  M::Immediat,     0x35,   2, G::ListeRegistresS, O::Depilement, R::Aucun},
        {u"PULU",  M::Immediat,     0x37,   2, G::ListeRegistresU, O::Depilement, R::Aucun},
        {u"ROL",   M::Direct,       0x09,   2, G::AvecOperande, O::RotationGauche, R::Aucun},
        {u"ROL",   M::Etendu,       0x79,   3, G::AvecOperande, O::RotationGauche, R::Aucun},
        {u"ROL",   M::Indexe,       0x69,   2, G::AvecOperande, O::RotationGauche, R::Aucun},
        {u"ROLA",  M::Inherent,     0x49,   1, G::Inherent,     O::RotationGauche, R::A},
        {u"ROLB",  M::Inherent,     0x59,   1, G::Inherent,     O::RotationGauche, R::B},
        {u"ROR",   M::Direct,       0x06,   2, G::AvecOperande, O::RotationDroite, R::Aucun},
        {u"ROR",   M::Etendu,       0x76,   3, G::AvecOperande, O::RotationDroite, R::Aucun},
        {u"ROR",   M::Indexe,       0x66,   2, G::AvecOperande, O::RotationDroite, R::Aucun},
        {u"RORA",  M::Inherent,     0x46,   1, G::Inherent,     O::RotationDroite, R::A},
        {u"RORB",  M::Inherent,     0x56,   1, G::Inherent,     O::RotationDroite, R::B},
        {u"RTI",   M::Inherent,     0x3B,   1, G::Inherent,     O::Autre,      R::Aucun},
        {u"RTS",   M::Inherent,     0x39,   1, G::Inherent,     O::Autre,      R::Aucun},
        {u"SBCA",  M::Immediat,     0x82,   2, G::AvecOperande, O::Autre,      R::A},
        {u"SBCA",  M::Direct,       0x92,   2, G::AvecOperande, O::Autre,      R::A},
        {u"SBCA",  M::Etendu,       0xB2,   3, G::AvecOperande, O::Autre,      R::A},
        {u"SBCA",  M::Indexe,       0xA2,   2, G::AvecOperande, O::Autre,      R::A},
        {u"SBCB",  M::Immediat,     0xC2,   2, G::AvecOperande, O::Autre,      R::B},
        {u"SBCB",  M::Direct,       0xD2,   2, G::AvecOperande, O::Autre,      R::B},
        {u"SBCB",  M::Etendu,       0xF2,   3, G::AvecOperande, O::Autre,      R::B},
        {u"SBCB",  M::Indexe,       0xE2,   2, G::AvecOperande, O::Autre,      R::B},
        {u"SEX",   M::Inherent,     0x1D,   1, G::Inherent,     O::Autre,      R::D},
        {u"STA",   M::Direct,       0x97,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STA",   M::Etendu,       0xB7,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STA",   M::Indexe,       0xA7,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STB",   M::Direct,       0xD7,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STB",   M::Etendu,       0xF7,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STB",   M::Indexe,       0xE7,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STD",   M::Direct,       0xDD,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STD",   M::Etendu,       0xFD,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STD",   M::Indexe,       0xED,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STS",   M::Direct,       0x10DF, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STS",   M::Etendu,       0x10FF, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STS",   M::Indexe,       0x10EF, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STU",   M::Direct,       0xDF,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STU",   M::Etendu,       0xFF,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STU",   M::Indexe,       0xEF,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STX",   M::Direct,       0x9F,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STX",   M::Etendu,       0xBF,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STX",   M::Indexe,       0xAF,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STY",   M::Direct,       0x109F, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STY",   M::Etendu,       0x10BF, 4, G::AvecOperande, O::Autre,      R::Aucun},
        {u"STY",   M::Indexe,       0x10AF, 3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"SUBA",  M::Immediat,     0x80,   2, G::AvecOperande, O::Autre,      R::A},
        {u"SUBA",  M::Direct,       0x90,   2, G::AvecOperande, O::Autre,      R::A},
        {u"SUBA",  M::Etendu,       0xB0,   3, G::AvecOperande, O::Autre,      R::A},
        {u"SUBA",  M::Indexe,       0xA0,   2, G::AvecOperande, O::Autre,      R::A},
        {u"SUBB",  M::Immediat,     0xC0,   2, G::AvecOperande, O::Autre,      R::B},
        {u"SUBB",  M::Direct,       0xD0,   2, G::AvecOperande, O::Autre,      R::B},
        {u"SUBB",  M::Etendu,       0xF0,   3, G::AvecOperande, O::Autre,      R::B},
        {u"SUBB",  M::Indexe,       0xE0,   2, G::AvecOperande, O::Autre,      R::B},
        {u"SUBD",  M::Immediat,     0x83,   3, G::AvecOperande, O::Autre,      R::D},
        {u"SUBD",  M::Direct,       0x93,   2, G::AvecOperande, O::Autre,      R::D},
        {u"SUBD",  M::Etendu,       0xB3,   3, G::AvecOperande, O::Autre,      R::D},
        {u"SUBD",  M::Indexe,       0xA3,   2, G::AvecOperande, O::Autre,      R::D},
        {u"SWI",   M::Inherent,     0x3F,   1, G::Inherent,     O::Autre,      R::Aucun},
        {u"SWI2",  M::Inherent,     0x103F, 2, G::Inherent,     O::Autre,      R::Aucun},
        {u"SWI3",  M::Inherent,     0x113F, 2, G::Inherent,     O::Autre,      R::Aucun},
        {u"SYNC",  M::Inherent,     0x13,   1, G::Inherent,     O::Autre,      R::Aucun},
        {u"TFR",   M::Immediat,     0x1F,   2, G::PaireRegistres, O::Transfert,  R::Aucun},
        {u"TST",   M::Direct,       0x0D,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"TST",   M::Etendu,       0x7D,   3, G::AvecOperande, O::Autre,      R::Aucun},
        {u"TST",   M::Indexe,       0x6D,   2, G::AvecOperande, O::Autre,      R::Aucun},
        {u"TSTA",  M::Inherent,     0x4D,   1, G::Inherent,     O::Autre,      R::Aucun},
        {u"TSTB",  M::Inherent,     0x5D,   1, G::Inherent,     O::Autre,      R::Aucun},
    }};
}();
// clang-format on

// The size code of an instruction, as the lookups leave it in CodeLongueurInstr: "1" to
// "4" bytes in all, or "2+" and "3+", the bytes before the offset of an indexed operand.
constexpr std::u16string_view F_CodeLongueur(const Instruction& I) {
    constexpr std::u16string_view octets[] = {u"1", u"2", u"3", u"4"};
    constexpr std::u16string_view avantDeplacement[] = {u"2+", u"3+"};
    return I.mode == Mode::Indexe ? avantDeplacement[I.octets - 2] : octets[I.octets - 1];
}

namespace detail {

constexpr bool avant(const Instruction& a, const Instruction& b) {
    return a.mnemonique < b.mnemonique || (a.mnemonique == b.mnemonique && a.mode < b.mode);
}

// The operand bytes a mode gives, the immediate one's by the register it loads.
constexpr bool tailleDuMode(const Instruction& i) {
    const int operande = i.octetsOperande();
    switch (i.mode) {
    case Mode::Inherent:
        return operande == 0;
    case Mode::Immediat:
        return operande == 1 || operande == 2;
    case Mode::Direct:
    case Mode::Indexe:
    case Mode::RelatifCourt:
        return operande == 1;
    case Mode::Etendu:
    case Mode::RelatifLong:
        return operande == 2;
    default:
        return false;
    }
}

constexpr bool instructionsEnOrdre() {
    for (std::size_t i = 0; i < Instructions.size(); ++i) {
        if (!tailleDuMode(Instructions[i])) return false;
        if (i > 0 && !avant(Instructions[i - 1], Instructions[i])) return false;
        const Instruction& p = Instructions[i > 0 ? i - 1 : 0];
        const Instruction& n = Instructions[i];
        if (p.mnemonique == n.mnemonique &&
            (p.groupe != n.groupe || p.operation != n.operation || p.registre != n.registre))
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::instructionsEnOrdre(),
              "one row per mnemonic and mode, in order, each of its mode's size and its "
              "mnemonic's group, operation and register");

} // namespace olbrask::m6809
