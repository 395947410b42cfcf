#include "ListesMnemoniques.h"

#include "platform/Texte.h"

#include <array>

namespace olbrask {

namespace {

using std::u16string_view;

// clang-format off
constexpr std::array<u16string_view, 156> Mnemoniques = {
    // instructions
    u"ABX", u"ADCA", u"ADCB", u"ADDA", u"ADDB", u"ADDD", u"ANDA", u"ANDB", u"ANDCC", u"ASLA",
    u"ASLB", u"ASL", u"ASRA", u"ASRB", u"ASR", u"BITA", u"BITB", u"CLRA", u"CLRB", u"CLR",
    u"CMPA", u"CMPB", u"CMPD", u"CMPS", u"CMPU", u"CMPX", u"CMPY", u"COMA", u"COMB", u"COM",
    u"CWAI", u"DAA", u"DECA", u"DECB", u"DEC", u"EORA", u"EORB", u"EXG", u"INCA", u"INCB",
    u"INC", u"JMP", u"JSR", u"LDA", u"LDB", u"LDD", u"LDS", u"LDU", u"LDX", u"LDY",
    u"LEAS", u"LEAU", u"LEAX", u"LEAY", u"LSLA", u"LSLB", u"LSL", u"LSRA", u"LSRB", u"LSR",
    u"MUL", u"NEGA", u"NEGB", u"NEG", u"NOP", u"ORA", u"ORB", u"ORCC", u"PSHS", u"PSHU",
    u"PULS", u"PULU", u"ROLA", u"ROLB", u"ROL", u"RORA", u"RORB", u"ROR", u"RTI", u"RTS",
    u"SBCA", u"SBCB", u"SEX", u"STA", u"STB", u"STD", u"STS", u"STU", u"STX", u"STY",
    u"SUBA", u"SUBB", u"SUBD", u"SWI", u"SWI2", u"SWI3", u"SYNC", u"TFR", u"TSTA", u"TSTB",
    u"TST",
    // branches, short and long
    u"BRA", u"LBRA", u"BRN", u"LBRN", u"BSR", u"LBSR", u"BCC", u"LBCC", u"BHS", u"LBHS",
    u"BCS", u"LBCS", u"BLO", u"LBLO", u"BPL", u"LBPL", u"BMI", u"LBMI", u"BVC", u"LBVC",
    u"BVS", u"LBVS", u"BNE", u"LBNE", u"BEQ", u"LBEQ", u"BLT", u"LBLT", u"BGT", u"LBGT",
    u"BHI", u"LBHI", u"BGE", u"LBGE", u"BLE", u"LBLE", u"BLS", u"LBLS",
    // directives
    u"ORG", u"BSZ", u"END", u"EQU", u"FAIL", u"OPT", u"PAGE", u"NAM", u"SET", u"SPC",
    u"TTL", u"REG", u"FCB", u"FDB", u"FCC", u"RMB", u"SETDP",
};

constexpr std::array<u16string_view, 35> Inherents = {
    u"ABX", u"ASLA", u"ASLB", u"ASRA", u"ASRB", u"CLRA", u"CLRB", u"COMA", u"COMB", u"DAA",
    u"DECA", u"DECB", u"INCA", u"INCB", u"LSLA", u"LSLB", u"LSRA", u"LSRB", u"MUL", u"NEGA",
    u"NEGB", u"NOP", u"ROLA", u"ROLB", u"RORA", u"RORB", u"RTI", u"RTS", u"SEX", u"SWI",
    u"SWI2", u"SWI3", u"SYNC", u"TSTA", u"TSTB",
};
// clang-format on

} // namespace

std::span<const u16string_view> listeMnemoniques() {
    return Mnemoniques;
}

std::span<const u16string_view> listeMnemoniquesInherents() {
    return Inherents;
}

bool dansListe(std::span<const u16string_view> Liste, QStringView Texte) {
    const QStringView nom = texte::sansBlancs(Texte);
    for (u16string_view entree : Liste)
        if (texte::egal(nom, QStringView(entree.data(), entree.size()))) return true;
    return false;
}

} // namespace olbrask
