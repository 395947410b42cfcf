/*
 * Turns a 6809 opcode, given as text or as a number, into its row of a fixed table, which holds
 * the mnemonic, the addressing mode and the length. Both forms end in one index of row pointers,
 * built from the table on first use, so a lookup is two subscripts and no search. The searches
 * that take an instruction's address also publish their result in the shared ModuleCommun: the
 * row's texts when the code is known, the code itself and an error when it is not. That error is
 * noted under NumLigneEnCours, which must be current before the call.
 */
#include "TableDecodageCodes.h"

#include "ErreursDesassemblage.h"
#include "PaireHexa.h"
#include "asm_encoding/ModesAdressage.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The published 6809 opcode map, one row per code; the mode names are the ones the
// assembler's tables share. Where the map gives a code two names, the first stands
// here (ASL for LSL, BCC for BHS, BCS for BLO, LBCC for LBHS, LBCS for LBLO).
// clang-format off
constexpr std::array<LigneCodeDecodage, 268> Table{{
    {u"00", u"NEG", &mode::Direct, u"2"},
    {u"03", u"COM", &mode::Direct, u"2"},
    {u"04", u"LSR", &mode::Direct, u"2"},
    {u"06", u"ROR", &mode::Direct, u"2"},
    {u"07", u"ASR", &mode::Direct, u"2"},
    {u"08", u"ASL", &mode::Direct, u"2"},
    {u"09", u"ROL", &mode::Direct, u"2"},
    {u"0A", u"DEC", &mode::Direct, u"2"},
    {u"0C", u"INC", &mode::Direct, u"2"},
    {u"0D", u"TST", &mode::Direct, u"2"},
    {u"0E", u"JMP", &mode::Direct, u"2"},
    {u"0F", u"CLR", &mode::Direct, u"2"},
    {u"12", u"NOP", &mode::Inherent, u"1"},
    {u"13", u"SYNC", &mode::Inherent, u"1"},
    {u"16", u"LBRA", &mode::RelatifLong, u"3"},
    {u"17", u"LBSR", &mode::RelatifLong, u"3"},
    {u"19", u"DAA", &mode::Inherent, u"1"},
    {u"1A", u"ORCC", &mode::Immediat, u"2"},
    {u"1C", u"ANDCC", &mode::Immediat, u"2"},
    {u"1D", u"SEX", &mode::Inherent, u"1"},
    {u"1E", u"EXG", &mode::Immediat, u"2"},
    {u"1F", u"TFR", &mode::Immediat, u"2"},
    {u"20", u"BRA", &mode::RelatifCourt, u"2"},
    {u"21", u"BRN", &mode::RelatifCourt, u"2"},
    {u"22", u"BHI", &mode::RelatifCourt, u"2"},
    {u"23", u"BLS", &mode::RelatifCourt, u"2"},
    {u"24", u"BCC", &mode::RelatifCourt, u"2"},
    {u"25", u"BCS", &mode::RelatifCourt, u"2"},
    {u"26", u"BNE", &mode::RelatifCourt, u"2"},
    {u"27", u"BEQ", &mode::RelatifCourt, u"2"},
    {u"28", u"BVC", &mode::RelatifCourt, u"2"},
    {u"29", u"BVS", &mode::RelatifCourt, u"2"},
    {u"2A", u"BPL", &mode::RelatifCourt, u"2"},
    {u"2B", u"BMI", &mode::RelatifCourt, u"2"},
    {u"2C", u"BGE", &mode::RelatifCourt, u"2"},
    {u"2D", u"BLT", &mode::RelatifCourt, u"2"},
    {u"2E", u"BGT", &mode::RelatifCourt, u"2"},
    {u"2F", u"BLE", &mode::RelatifCourt, u"2"},
    {u"30", u"LEAX", &mode::Indexe, u"2+"},
    {u"31", u"LEAY", &mode::Indexe, u"2+"},
    {u"32", u"LEAS", &mode::Indexe, u"2+"},
    {u"33", u"LEAU", &mode::Indexe, u"2+"},
    {u"34", u"PSHS", &mode::Immediat, u"2"},
    {u"35", u"PULS", &mode::Immediat, u"2"},
    {u"36", u"PSHU", &mode::Immediat, u"2"},
    {u"37", u"PULU", &mode::Immediat, u"2"},
    {u"39", u"RTS", &mode::Inherent, u"1"},
    {u"3A", u"ABX", &mode::Inherent, u"1"},
    {u"3B", u"RTI", &mode::Inherent, u"1"},
    {u"3C", u"CWAI", &mode::Immediat, u"2"},
    {u"3D", u"MUL", &mode::Inherent, u"1"},
    {u"3F", u"SWI", &mode::Inherent, u"1"},
    {u"40", u"NEGA", &mode::Inherent, u"1"},
    {u"43", u"COMA", &mode::Inherent, u"1"},
    {u"44", u"LSRA", &mode::Inherent, u"1"},
    {u"46", u"RORA", &mode::Inherent, u"1"},
    {u"47", u"ASRA", &mode::Inherent, u"1"},
    {u"48", u"ASLA", &mode::Inherent, u"1"},
    {u"49", u"ROLA", &mode::Inherent, u"1"},
    {u"4A", u"DECA", &mode::Inherent, u"1"},
    {u"4C", u"INCA", &mode::Inherent, u"1"},
    {u"4D", u"TSTA", &mode::Inherent, u"1"},
    {u"4F", u"CLRA", &mode::Inherent, u"1"},
    {u"50", u"NEGB", &mode::Inherent, u"1"},
    {u"53", u"COMB", &mode::Inherent, u"1"},
    {u"54", u"LSRB", &mode::Inherent, u"1"},
    {u"56", u"RORB", &mode::Inherent, u"1"},
    {u"57", u"ASRB", &mode::Inherent, u"1"},
    {u"58", u"ASLB", &mode::Inherent, u"1"},
    {u"59", u"ROLB", &mode::Inherent, u"1"},
    {u"5A", u"DECB", &mode::Inherent, u"1"},
    {u"5C", u"INCB", &mode::Inherent, u"1"},
    {u"5D", u"TSTB", &mode::Inherent, u"1"},
    {u"5F", u"CLRB", &mode::Inherent, u"1"},
    {u"60", u"NEG", &mode::Indexe, u"2+"},
    {u"63", u"COM", &mode::Indexe, u"2+"},
    {u"64", u"LSR", &mode::Indexe, u"2+"},
    {u"66", u"ROR", &mode::Indexe, u"2+"},
    {u"67", u"ASR", &mode::Indexe, u"2+"},
    {u"68", u"ASL", &mode::Indexe, u"2+"},
    {u"69", u"ROL", &mode::Indexe, u"2+"},
    {u"6A", u"DEC", &mode::Indexe, u"2+"},
    {u"6C", u"INC", &mode::Indexe, u"2+"},
    {u"6D", u"TST", &mode::Indexe, u"2+"},
    {u"6E", u"JMP", &mode::Indexe, u"2+"},
    {u"6F", u"CLR", &mode::Indexe, u"2+"},
    {u"70", u"NEG", &mode::Etendu, u"3"},
    {u"73", u"COM", &mode::Etendu, u"3"},
    {u"74", u"LSR", &mode::Etendu, u"3"},
    {u"76", u"ROR", &mode::Etendu, u"3"},
    {u"77", u"ASR", &mode::Etendu, u"3"},
    {u"78", u"ASL", &mode::Etendu, u"3"},
    {u"79", u"ROL", &mode::Etendu, u"3"},
    {u"7A", u"DEC", &mode::Etendu, u"3"},
    {u"7C", u"INC", &mode::Etendu, u"3"},
    {u"7D", u"TST", &mode::Etendu, u"3"},
    {u"7E", u"JMP", &mode::Etendu, u"3"},
    {u"7F", u"CLR", &mode::Etendu, u"3"},
    {u"80", u"SUBA", &mode::Immediat, u"2"},
    {u"81", u"CMPA", &mode::Immediat, u"2"},
    {u"82", u"SBCA", &mode::Immediat, u"2"},
    {u"83", u"SUBD", &mode::Immediat, u"3"},
    {u"84", u"ANDA", &mode::Immediat, u"2"},
    {u"85", u"BITA", &mode::Immediat, u"2"},
    {u"86", u"LDA", &mode::Immediat, u"2"},
    {u"88", u"EORA", &mode::Immediat, u"2"},
    {u"89", u"ADCA", &mode::Immediat, u"2"},
    {u"8A", u"ORA", &mode::Immediat, u"2"},
    {u"8B", u"ADDA", &mode::Immediat, u"2"},
    {u"8C", u"CMPX", &mode::Immediat, u"3"},
    {u"8D", u"BSR", &mode::RelatifCourt, u"2"},
    {u"8E", u"LDX", &mode::Immediat, u"3"},
    {u"90", u"SUBA", &mode::Direct, u"2"},
    {u"91", u"CMPA", &mode::Direct, u"2"},
    {u"92", u"SBCA", &mode::Direct, u"2"},
    {u"93", u"SUBD", &mode::Direct, u"2"},
    {u"94", u"ANDA", &mode::Direct, u"2"},
    {u"95", u"BITA", &mode::Direct, u"2"},
    {u"96", u"LDA", &mode::Direct, u"2"},
    {u"97", u"STA", &mode::Direct, u"2"},
    {u"98", u"EORA", &mode::Direct, u"2"},
    {u"99", u"ADCA", &mode::Direct, u"2"},
    {u"9A", u"ORA", &mode::Direct, u"2"},
    {u"9B", u"ADDA", &mode::Direct, u"2"},
    {u"9C", u"CMPX", &mode::Direct, u"2"},
    {u"9D", u"JSR", &mode::Direct, u"2"},
    {u"9E", u"LDX", &mode::Direct, u"2"},
    {u"9F", u"STX", &mode::Direct, u"2"},
    {u"A0", u"SUBA", &mode::Indexe, u"2+"},
    {u"A1", u"CMPA", &mode::Indexe, u"2+"},
    {u"A2", u"SBCA", &mode::Indexe, u"2+"},
    {u"A3", u"SUBD", &mode::Indexe, u"2+"},
    {u"A4", u"ANDA", &mode::Indexe, u"2+"},
    {u"A5", u"BITA", &mode::Indexe, u"2+"},
    {u"A6", u"LDA", &mode::Indexe, u"2+"},
    {u"A7", u"STA", &mode::Indexe, u"2+"},
    {u"A8", u"EORA", &mode::Indexe, u"2+"},
    {u"A9", u"ADCA", &mode::Indexe, u"2+"},
    {u"AA", u"ORA", &mode::Indexe, u"2+"},
    {u"AB", u"ADDA", &mode::Indexe, u"2+"},
    {u"AC", u"CMPX", &mode::Indexe, u"2+"},
    {u"AD", u"JSR", &mode::Indexe, u"2+"},
    {u"AE", u"LDX", &mode::Indexe, u"2+"},
    {u"AF", u"STX", &mode::Indexe, u"2+"},
    {u"B0", u"SUBA", &mode::Etendu, u"3"},
    {u"B1", u"CMPA", &mode::Etendu, u"3"},
    {u"B2", u"SBCA", &mode::Etendu, u"3"},
    {u"B3", u"SUBD", &mode::Etendu, u"3"},
    {u"B4", u"ANDA", &mode::Etendu, u"3"},
    {u"B5", u"BITA", &mode::Etendu, u"3"},
    {u"B6", u"LDA", &mode::Etendu, u"3"},
    {u"B7", u"STA", &mode::Etendu, u"3"},
    {u"B8", u"EORA", &mode::Etendu, u"3"},
    {u"B9", u"ADCA", &mode::Etendu, u"3"},
    {u"BA", u"ORA", &mode::Etendu, u"3"},
    {u"BB", u"ADDA", &mode::Etendu, u"3"},
    {u"BC", u"CMPX", &mode::Etendu, u"3"},
    {u"BD", u"JSR", &mode::Etendu, u"3"},
    {u"BE", u"LDX", &mode::Etendu, u"3"},
    {u"BF", u"STX", &mode::Etendu, u"3"},
    {u"C0", u"SUBB", &mode::Immediat, u"2"},
    {u"C1", u"CMPB", &mode::Immediat, u"2"},
    {u"C2", u"SBCB", &mode::Immediat, u"2"},
    {u"C3", u"ADDD", &mode::Immediat, u"3"},
    {u"C4", u"ANDB", &mode::Immediat, u"2"},
    {u"C5", u"BITB", &mode::Immediat, u"2"},
    {u"C6", u"LDB", &mode::Immediat, u"2"},
    {u"C8", u"EORB", &mode::Immediat, u"2"},
    {u"C9", u"ADCB", &mode::Immediat, u"2"},
    {u"CA", u"ORB", &mode::Immediat, u"2"},
    {u"CB", u"ADDB", &mode::Immediat, u"2"},
    {u"CC", u"LDD", &mode::Immediat, u"3"},
    {u"CE", u"LDU", &mode::Immediat, u"3"},
    {u"D0", u"SUBB", &mode::Direct, u"2"},
    {u"D1", u"CMPB", &mode::Direct, u"2"},
    {u"D2", u"SBCB", &mode::Direct, u"2"},
    {u"D3", u"ADDD", &mode::Direct, u"2"},
    {u"D4", u"ANDB", &mode::Direct, u"2"},
    {u"D5", u"BITB", &mode::Direct, u"2"},
    {u"D6", u"LDB", &mode::Direct, u"2"},
    {u"D7", u"STB", &mode::Direct, u"2"},
    {u"D8", u"EORB", &mode::Direct, u"2"},
    {u"D9", u"ADCB", &mode::Direct, u"2"},
    {u"DA", u"ORB", &mode::Direct, u"2"},
    {u"DB", u"ADDB", &mode::Direct, u"2"},
    {u"DC", u"LDD", &mode::Direct, u"2"},
    {u"DD", u"STD", &mode::Direct, u"2"},
    {u"DE", u"LDU", &mode::Direct, u"2"},
    {u"DF", u"STU", &mode::Direct, u"2"},
    {u"E0", u"SUBB", &mode::Indexe, u"2+"},
    {u"E1", u"CMPB", &mode::Indexe, u"2+"},
    {u"E2", u"SBCB", &mode::Indexe, u"2+"},
    {u"E3", u"ADDD", &mode::Indexe, u"2+"},
    {u"E4", u"ANDB", &mode::Indexe, u"2+"},
    {u"E5", u"BITB", &mode::Indexe, u"2+"},
    {u"E6", u"LDB", &mode::Indexe, u"2+"},
    {u"E7", u"STB", &mode::Indexe, u"2+"},
    {u"E8", u"EORB", &mode::Indexe, u"2+"},
    {u"E9", u"ADCB", &mode::Indexe, u"2+"},
    {u"EA", u"ORB", &mode::Indexe, u"2+"},
    {u"EB", u"ADDB", &mode::Indexe, u"2+"},
    {u"EC", u"LDD", &mode::Indexe, u"2+"},
    {u"ED", u"STD", &mode::Indexe, u"2+"},
    {u"EE", u"LDU", &mode::Indexe, u"2+"},
    {u"EF", u"STU", &mode::Indexe, u"2+"},
    {u"F0", u"SUBB", &mode::Etendu, u"3"},
    {u"F1", u"CMPB", &mode::Etendu, u"3"},
    {u"F2", u"SBCB", &mode::Etendu, u"3"},
    {u"F3", u"ADDD", &mode::Etendu, u"3"},
    {u"F4", u"ANDB", &mode::Etendu, u"3"},
    {u"F5", u"BITB", &mode::Etendu, u"3"},
    {u"F6", u"LDB", &mode::Etendu, u"3"},
    {u"F7", u"STB", &mode::Etendu, u"3"},
    {u"F8", u"EORB", &mode::Etendu, u"3"},
    {u"F9", u"ADCB", &mode::Etendu, u"3"},
    {u"FA", u"ORB", &mode::Etendu, u"3"},
    {u"FB", u"ADDB", &mode::Etendu, u"3"},
    {u"FC", u"LDD", &mode::Etendu, u"3"},
    {u"FD", u"STD", &mode::Etendu, u"3"},
    {u"FE", u"LDU", &mode::Etendu, u"3"},
    {u"FF", u"STU", &mode::Etendu, u"3"},
    {u"1021", u"LBRN", &mode::RelatifLong, u"4"},
    {u"1022", u"LBHI", &mode::RelatifLong, u"4"},
    {u"1023", u"LBLS", &mode::RelatifLong, u"4"},
    {u"1024", u"LBCC", &mode::RelatifLong, u"4"},
    {u"1025", u"LBCS", &mode::RelatifLong, u"4"},
    {u"1026", u"LBNE", &mode::RelatifLong, u"4"},
    {u"1027", u"LBEQ", &mode::RelatifLong, u"4"},
    {u"1028", u"LBVC", &mode::RelatifLong, u"4"},
    {u"1029", u"LBVS", &mode::RelatifLong, u"4"},
    {u"102A", u"LBPL", &mode::RelatifLong, u"4"},
    {u"102B", u"LBMI", &mode::RelatifLong, u"4"},
    {u"102C", u"LBGE", &mode::RelatifLong, u"4"},
    {u"102D", u"LBLT", &mode::RelatifLong, u"4"},
    {u"102E", u"LBGT", &mode::RelatifLong, u"4"},
    {u"102F", u"LBLE", &mode::RelatifLong, u"4"},
    {u"103F", u"SWI2", &mode::Inherent, u"2"},
    {u"1083", u"CMPD", &mode::Immediat, u"4"},
    {u"108C", u"CMPY", &mode::Immediat, u"4"},
    {u"108E", u"LDY", &mode::Immediat, u"4"},
    {u"1093", u"CMPD", &mode::Direct, u"3"},
    {u"109C", u"CMPY", &mode::Direct, u"3"},
    {u"109E", u"LDY", &mode::Direct, u"3"},
    {u"109F", u"STY", &mode::Direct, u"3"},
    {u"10A3", u"CMPD", &mode::Indexe, u"3+"},
    {u"10AC", u"CMPY", &mode::Indexe, u"3+"},
    {u"10AE", u"LDY", &mode::Indexe, u"3+"},
    {u"10AF", u"STY", &mode::Indexe, u"3+"},
    {u"10B3", u"CMPD", &mode::Etendu, u"4"},
    {u"10BC", u"CMPY", &mode::Etendu, u"4"},
    {u"10BE", u"LDY", &mode::Etendu, u"4"},
    {u"10BF", u"STY", &mode::Etendu, u"4"},
    {u"10CE", u"LDS", &mode::Immediat, u"4"},
    {u"10DE", u"LDS", &mode::Direct, u"3"},
    {u"10DF", u"STS", &mode::Direct, u"3"},
    {u"10EE", u"LDS", &mode::Indexe, u"3+"},
    {u"10EF", u"STS", &mode::Indexe, u"3+"},
    {u"10FE", u"LDS", &mode::Etendu, u"4"},
    {u"10FF", u"STS", &mode::Etendu, u"4"},
    {u"113F", u"SWI3", &mode::Inherent, u"2"},
    {u"1183", u"CMPU", &mode::Immediat, u"4"},
    {u"118C", u"CMPS", &mode::Immediat, u"4"},
    {u"1193", u"CMPU", &mode::Direct, u"3"},
    {u"119C", u"CMPS", &mode::Direct, u"3"},
    {u"11A3", u"CMPU", &mode::Indexe, u"3+"},
    {u"11AC", u"CMPS", &mode::Indexe, u"3+"},
    {u"11B3", u"CMPU", &mode::Etendu, u"4"},
    {u"11BC", u"CMPS", &mode::Etendu, u"4"},
}};
// clang-format on

// The rows by page (1, prefix 10, prefix 11) and by the code's last byte.
struct Pages {
    // A slot with no row stays null, which is how a code such as 01 is told from a known one. The
    // pointers own nothing: they lead to the rows of Table.
    std::array<std::array<const LigneCodeDecodage*, 256>, 3> lignes{};
    Pages() {
        // The rows are taken by reference because their addresses are kept. A copy would leave the
        // slots dangling, and the register tracker's effetDe subtracts the table's start from a
        // row's address to get its number.
        for (const LigneCodeDecodage& l : Table) {
            const QStringView code(l.code);
            // A code of two digits goes to page 0; a longer one gets its page from its prefix,
            // 0x10 - 0x0F = 1 or 0x11 - 0x0F = 2. So 10A3 lands on page 1 at slot 0xA3, apart from
            // A3 on page 0. The result is used as a subscript unchecked: a row added to Table must
            // have two or four digits that octetMajuscule can read, and the longer form must begin
            // with 10 or 11.
            const int page = code.size() == 2 ? 0 : paire::octetMajuscule(code.first(2)) - 0x0F;
            // With two rows of the same code the later would take the slot and the earlier would
            // never be found, so each code needs a single row.
            lignes[static_cast<std::size_t>(page)]
                  [static_cast<std::size_t>(paire::octetMajuscule(code.last(2)))] = &l;
        }
    }
};

// The index is a local static: C++ builds it once, at the first call, even if several threads
// arrive together, and it is only read afterwards.
const Pages& pages() {
    static const Pages p;
    return p;
}

// The row of a code of one byte, or of two after the prefix 10 or 11.
const LigneCodeDecodage* ligneDuCode(int code) {
    // The high byte gives the page as in the constructor: 0x10A3 gives 0x10 - 0x0F = 1, and the
    // low byte 0xA3 then picks the CMPD indexed row. A prefix must come joined to its second byte,
    // since 0x10 and 0x11 alone are codes of page 0 with no row there.
    const int page = code < 0x100 ? 0 : (code >> 8) - 0x0F;
    // A negative code has to be tested for itself, as the line above gives it page 0. The page
    // tests keep the subscript inside the three pages: 0x1200, for instance, would give page 3.
    if (code < 0 || page < 0 || page > 2) return nullptr;
    // The mask leaves 0 to 255, so the slot exists for whatever code comes this far; what it holds
    // is null when the table has no such code.
    return pages().lignes[static_cast<std::size_t>(page)][static_cast<std::size_t>(code & 0xFF)];
}

// Wraps a text of the table in a QString without copying its characters. fromRawData requires them
// to outlive the string and to stay unchanged, so only string literals or other permanent text may
// be given here, never a text built on the fly. The cast holds because QChar and char16_t are both
// one 16-bit unit.
QString texteDuTableau(std::u16string_view texte) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(texte.data()),
                                static_cast<qsizetype>(texte.size()));
}

// The slots take the table's own texts, which stay for the whole program: nothing is
// copied.
const LigneCodeDecodage* codeTrouve(const LigneCodeDecodage& ligne) {
    // The three slots are written together from one row, so they agree with each other until the
    // next successful search. A failed search does not come here and leaves them with the values
    // of the code found before it.
    ModuleCommun& m = commun();
    m.CodeLongueurInstr = texteDuTableau(ligne.taille);
    m.MnemoniqueTrouve = texteDuTableau(ligne.mnemonique);
    // This passes on the mode's text, whereas the row holds a pointer to the shared mode object.
    // The register tracker compares modes by address, so it has to be given the row's pointer; the
    // address of this slot would match none of them.
    m.ModeAdressage = *ligne.mode;
    return &ligne;
}

// Records a failed search and returns the null that the callers pass on. The key is copied into
// the shared texts, because the view may rest on a temporary that ends with the caller's
// statement.
const LigneCodeDecodage* codeInconnu(QStringView cle, QStringView AdresseInstr) {
    ModuleCommun& m = commun();
    // The message is stored first and then handed to noterErreur, so the shared slot and the noted
    // error carry the same words. For the code 01 it begins "err S0401 : Le code $01".
    m.MessageErreurEnCours = u"err S0401 : Le code $"_s + cle.toString() +
                             u" n'est pas dans la table "_s + u"des Mnémoniques !"_s;
    // The code is kept as it was searched, after trimming when it came as text, so a caller can
    // show it or test for it.
    m.CodeOpInconnu = cle.toString();
    noterErreur(m.NumLigneEnCours, AdresseInstr, m.MessageErreurEnCours);
    return nullptr;
}

} // namespace

// The view covers the rows in their written order and stays valid for the whole program. The
// register tracker numbers its effects by position in it, so this must be the same array that the
// lookups point into.
std::span<const LigneCodeDecodage> F_TableDecodageCodes() {
    return Table;
}

// A pure lookup: it neither trims the text, nor touches the shared slots, nor notes an error, and
// null is its only sign of failure. The length is tested first because first(2) and last(2) need
// at least two characters.
const LigneCodeDecodage* F_LigneCodeDecodage(QStringView Code) {
    if (Code.size() != 2 && Code.size() != 4) return nullptr;
    const int dernier = paire::octetMajuscule(Code.last(2));
    // A negative value means that the last two characters are not a pair of digits octetMajuscule
    // accepts; it must not reach the shift and the OR below.
    if (dernier < 0) return nullptr;
    // With two characters the last pair is the whole code, so it is looked up on page 0 directly.
    if (Code.size() == 2) return ligneDuCode(dernier);
    const int prefixe = paire::octetMajuscule(Code.first(2));
    // The prefix is checked here because joining the bytes would hide a wrong one: 0012 would
    // become 0x12 and be found as NOP. The test also stops the negative value of an unreadable
    // pair. For 10A3 the shift gives 0x1000 and the OR 0x10A3.
    return prefixe == 0x10 || prefixe == 0x11 ? ligneDuCode(prefixe << 8 | dernier) : nullptr;
}

// For callers that only read the shared slots: the row is dropped, so a failure shows in
// CodeOpInconnu and in the noted error.
void S_RechercheMnemoniqueDuCode(QStringView CodeOpATraiter, QStringView AdresseInstr) {
    F_RechercheMnemoniqueDuCode(CodeOpATraiter, AdresseInstr);
}

const LigneCodeDecodage* F_RechercheMnemoniqueDuCode(QStringView CodeOpATraiter,
                                                     QStringView AdresseInstr) {
    // Cleared before the search, so that the unknown code of an earlier instruction does not
    // remain after a successful one. The code to search must therefore not be a view of this very
    // slot.
    texte::viderTexte(commun().CodeOpInconnu);
    // The lookup accepts exactly two or four characters, so blanks around the code have to go
    // first: " 86 " is found as 86, LDA immediate.
    const QStringView cle = texte::sansBlancs(CodeOpATraiter);
    const LigneCodeDecodage* ligne = F_LigneCodeDecodage(cle);
    return ligne ? codeTrouve(*ligne) : codeInconnu(cle, AdresseInstr);
}

// The same search for a code already held as a number, with any prefix in its high byte, as 0x108E
// for LDY immediate. No text is made of the code unless the search fails.
const LigneCodeDecodage* F_RechercheMnemoniqueDuCode(int Code, QStringView AdresseInstr) {
    texte::viderTexte(commun().CodeOpInconnu);
    if (const LigneCodeDecodage* ligne = ligneDuCode(Code)) return codeTrouve(*ligne);
    // The number is written back with the digits the text form would have, two below 0x100 and
    // four from there on, so 0x01 is reported as 01 and 0x1001 as 1001. The temporary text lasts
    // until the call returns, which is enough since codeInconnu copies it.
    return codeInconnu(Code < 0x100 ? hexa2(Code) : hexa4(Code), AdresseInstr);
}

} // namespace olbrask
