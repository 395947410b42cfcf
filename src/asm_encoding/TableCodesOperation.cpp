#include "TableCodesOperation.h"

#include "ModesAdressage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

using L = LigneCodesOperation;

// The published 6809 opcode map, one row per mnemonic; LSL is ASL under its other name,
// BHS/BLO (LBHS/LBLO) are BCC/BCS (LBCC/LBCS).
// clang-format off
constexpr std::array<LigneCodesOperation, 139> Table{{
    // mnemonic  inherent  immediate direct    extended  indexed   short     long    imm
    L{u"ABX",   u"3A",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"ADCA",  u"",      u"89",    u"99",    u"B9",    u"A9",    u"",      u"",     1},
    L{u"ADCB",  u"",      u"C9",    u"D9",    u"F9",    u"E9",    u"",      u"",     1},
    L{u"ADDA",  u"",      u"8B",    u"9B",    u"BB",    u"AB",    u"",      u"",     1},
    L{u"ADDB",  u"",      u"CB",    u"DB",    u"FB",    u"EB",    u"",      u"",     1},
    L{u"ADDD",  u"",      u"C3",    u"D3",    u"F3",    u"E3",    u"",      u"",     2},
    L{u"ANDA",  u"",      u"84",    u"94",    u"B4",    u"A4",    u"",      u"",     1},
    L{u"ANDB",  u"",      u"C4",    u"D4",    u"F4",    u"E4",    u"",      u"",     1},
    L{u"ANDCC", u"",      u"1C",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"ASL",   u"",      u"",      u"08",    u"78",    u"68",    u"",      u"",     0},
    L{u"ASLA",  u"48",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"ASLB",  u"58",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"ASR",   u"",      u"",      u"07",    u"77",    u"67",    u"",      u"",     0},
    L{u"ASRA",  u"47",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"ASRB",  u"57",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"BCC",   u"",      u"",      u"",      u"",      u"",      u"24",    u"",     0},
    L{u"BCS",   u"",      u"",      u"",      u"",      u"",      u"25",    u"",     0},
    L{u"BEQ",   u"",      u"",      u"",      u"",      u"",      u"27",    u"",     0},
    L{u"BGE",   u"",      u"",      u"",      u"",      u"",      u"2C",    u"",     0},
    L{u"BGT",   u"",      u"",      u"",      u"",      u"",      u"2E",    u"",     0},
    L{u"BHI",   u"",      u"",      u"",      u"",      u"",      u"22",    u"",     0},
    L{u"BHS",   u"",      u"",      u"",      u"",      u"",      u"24",    u"",     0},
    L{u"BITA",  u"",      u"85",    u"95",    u"B5",    u"A5",    u"",      u"",     1},
    L{u"BITB",  u"",      u"C5",    u"D5",    u"F5",    u"E5",    u"",      u"",     1},
    L{u"BLE",   u"",      u"",      u"",      u"",      u"",      u"2F",    u"",     0},
    L{u"BLO",   u"",      u"",      u"",      u"",      u"",      u"25",    u"",     0},
    L{u"BLS",   u"",      u"",      u"",      u"",      u"",      u"23",    u"",     0},
    L{u"BLT",   u"",      u"",      u"",      u"",      u"",      u"2D",    u"",     0},
    L{u"BMI",   u"",      u"",      u"",      u"",      u"",      u"2B",    u"",     0},
    L{u"BNE",   u"",      u"",      u"",      u"",      u"",      u"26",    u"",     0},
    L{u"BPL",   u"",      u"",      u"",      u"",      u"",      u"2A",    u"",     0},
    L{u"BRA",   u"",      u"",      u"",      u"",      u"",      u"20",    u"",     0},
    L{u"BRN",   u"",      u"",      u"",      u"",      u"",      u"21",    u"",     0},
    L{u"BSR",   u"",      u"",      u"",      u"",      u"",      u"8D",    u"",     0},
    L{u"BVC",   u"",      u"",      u"",      u"",      u"",      u"28",    u"",     0},
    L{u"BVS",   u"",      u"",      u"",      u"",      u"",      u"29",    u"",     0},
    L{u"CLR",   u"",      u"",      u"0F",    u"7F",    u"6F",    u"",      u"",     0},
    L{u"CLRA",  u"4F",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"CLRB",  u"5F",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"CMPA",  u"",      u"81",    u"91",    u"B1",    u"A1",    u"",      u"",     1},
    L{u"CMPB",  u"",      u"C1",    u"D1",    u"F1",    u"E1",    u"",      u"",     1},
    L{u"CMPD",  u"",      u"1083",  u"1093",  u"10B3",  u"10A3",  u"",      u"",     2},
    L{u"CMPS",  u"",      u"118C",  u"119C",  u"11BC",  u"11AC",  u"",      u"",     2},
    L{u"CMPU",  u"",      u"1183",  u"1193",  u"11B3",  u"11A3",  u"",      u"",     2},
    L{u"CMPX",  u"",      u"8C",    u"9C",    u"BC",    u"AC",    u"",      u"",     2},
    L{u"CMPY",  u"",      u"108C",  u"109C",  u"10BC",  u"10AC",  u"",      u"",     2},
    L{u"COM",   u"",      u"",      u"03",    u"73",    u"63",    u"",      u"",     0},
    L{u"COMA",  u"43",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"COMB",  u"53",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"CWAI",  u"",      u"3C",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"DAA",   u"19",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"DEC",   u"",      u"",      u"0A",    u"7A",    u"6A",    u"",      u"",     0},
    L{u"DECA",  u"4A",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"DECB",  u"5A",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"EORA",  u"",      u"88",    u"98",    u"B8",    u"A8",    u"",      u"",     1},
    L{u"EORB",  u"",      u"C8",    u"D8",    u"F8",    u"E8",    u"",      u"",     1},
    L{u"EXG",   u"",      u"1E",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"INC",   u"",      u"",      u"0C",    u"7C",    u"6C",    u"",      u"",     0},
    L{u"INCA",  u"4C",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"INCB",  u"5C",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"JMP",   u"",      u"",      u"0E",    u"7E",    u"6E",    u"",      u"",     0},
    L{u"JSR",   u"",      u"",      u"9D",    u"BD",    u"AD",    u"",      u"",     0},
    L{u"LBCC",  u"",      u"",      u"",      u"",      u"",      u"",      u"1024", 0},
    L{u"LBCS",  u"",      u"",      u"",      u"",      u"",      u"",      u"1025", 0},
    L{u"LBEQ",  u"",      u"",      u"",      u"",      u"",      u"",      u"1027", 0},
    L{u"LBGE",  u"",      u"",      u"",      u"",      u"",      u"",      u"102C", 0},
    L{u"LBGT",  u"",      u"",      u"",      u"",      u"",      u"",      u"102E", 0},
    L{u"LBHI",  u"",      u"",      u"",      u"",      u"",      u"",      u"1022", 0},
    L{u"LBHS",  u"",      u"",      u"",      u"",      u"",      u"",      u"1024", 0},
    L{u"LBLE",  u"",      u"",      u"",      u"",      u"",      u"",      u"102F", 0},
    L{u"LBLO",  u"",      u"",      u"",      u"",      u"",      u"",      u"1025", 0},
    L{u"LBLS",  u"",      u"",      u"",      u"",      u"",      u"",      u"1023", 0},
    L{u"LBLT",  u"",      u"",      u"",      u"",      u"",      u"",      u"102D", 0},
    L{u"LBMI",  u"",      u"",      u"",      u"",      u"",      u"",      u"102B", 0},
    L{u"LBNE",  u"",      u"",      u"",      u"",      u"",      u"",      u"1026", 0},
    L{u"LBPL",  u"",      u"",      u"",      u"",      u"",      u"",      u"102A", 0},
    L{u"LBRA",  u"",      u"",      u"",      u"",      u"",      u"",      u"16",   0},
    L{u"LBRN",  u"",      u"",      u"",      u"",      u"",      u"",      u"1021", 0},
    L{u"LBSR",  u"",      u"",      u"",      u"",      u"",      u"",      u"17",   0},
    L{u"LBVC",  u"",      u"",      u"",      u"",      u"",      u"",      u"1028", 0},
    L{u"LBVS",  u"",      u"",      u"",      u"",      u"",      u"",      u"1029", 0},
    L{u"LDA",   u"",      u"86",    u"96",    u"B6",    u"A6",    u"",      u"",     1},
    L{u"LDB",   u"",      u"C6",    u"D6",    u"F6",    u"E6",    u"",      u"",     1},
    L{u"LDD",   u"",      u"CC",    u"DC",    u"FC",    u"EC",    u"",      u"",     2},
    L{u"LDS",   u"",      u"10CE",  u"10DE",  u"10FE",  u"10EE",  u"",      u"",     2},
    L{u"LDU",   u"",      u"CE",    u"DE",    u"FE",    u"EE",    u"",      u"",     2},
    L{u"LDX",   u"",      u"8E",    u"9E",    u"BE",    u"AE",    u"",      u"",     2},
    L{u"LDY",   u"",      u"108E",  u"109E",  u"10BE",  u"10AE",  u"",      u"",     2},
    L{u"LEAS",  u"",      u"",      u"",      u"",      u"32",    u"",      u"",     0},
    L{u"LEAU",  u"",      u"",      u"",      u"",      u"33",    u"",      u"",     0},
    L{u"LEAX",  u"",      u"",      u"",      u"",      u"30",    u"",      u"",     0},
    L{u"LEAY",  u"",      u"",      u"",      u"",      u"31",    u"",      u"",     0},
    L{u"LSL",   u"",      u"",      u"08",    u"78",    u"68",    u"",      u"",     0},
    L{u"LSLA",  u"48",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"LSLB",  u"58",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"LSR",   u"",      u"",      u"04",    u"74",    u"64",    u"",      u"",     0},
    L{u"LSRA",  u"44",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"LSRB",  u"54",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"MUL",   u"3D",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"NEG",   u"",      u"",      u"00",    u"70",    u"60",    u"",      u"",     0},
    L{u"NEGA",  u"40",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"NEGB",  u"50",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"NOP",   u"12",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"ORA",   u"",      u"8A",    u"9A",    u"BA",    u"AA",    u"",      u"",     1},
    L{u"ORB",   u"",      u"CA",    u"DA",    u"FA",    u"EA",    u"",      u"",     1},
    L{u"ORCC",  u"",      u"1A",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"PSHS",  u"",      u"34",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"PSHU",  u"",      u"36",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"PULS",  u"",      u"35",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"PULU",  u"",      u"37",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"ROL",   u"",      u"",      u"09",    u"79",    u"69",    u"",      u"",     0},
    L{u"ROLA",  u"49",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"ROLB",  u"59",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"ROR",   u"",      u"",      u"06",    u"76",    u"66",    u"",      u"",     0},
    L{u"RORA",  u"46",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"RORB",  u"56",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"RTI",   u"3B",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"RTS",   u"39",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"SBCA",  u"",      u"82",    u"92",    u"B2",    u"A2",    u"",      u"",     1},
    L{u"SBCB",  u"",      u"C2",    u"D2",    u"F2",    u"E2",    u"",      u"",     1},
    L{u"SEX",   u"1D",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"STA",   u"",      u"",      u"97",    u"B7",    u"A7",    u"",      u"",     0},
    L{u"STB",   u"",      u"",      u"D7",    u"F7",    u"E7",    u"",      u"",     0},
    L{u"STD",   u"",      u"",      u"DD",    u"FD",    u"ED",    u"",      u"",     0},
    L{u"STS",   u"",      u"",      u"10DF",  u"10FF",  u"10EF",  u"",      u"",     0},
    L{u"STU",   u"",      u"",      u"DF",    u"FF",    u"EF",    u"",      u"",     0},
    L{u"STX",   u"",      u"",      u"9F",    u"BF",    u"AF",    u"",      u"",     0},
    L{u"STY",   u"",      u"",      u"109F",  u"10BF",  u"10AF",  u"",      u"",     0},
    L{u"SUBA",  u"",      u"80",    u"90",    u"B0",    u"A0",    u"",      u"",     1},
    L{u"SUBB",  u"",      u"C0",    u"D0",    u"F0",    u"E0",    u"",      u"",     1},
    L{u"SUBD",  u"",      u"83",    u"93",    u"B3",    u"A3",    u"",      u"",     2},
    L{u"SWI",   u"3F",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"SWI2",  u"103F",  u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"SWI3",  u"113F",  u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"SYNC",  u"13",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"TFR",   u"",      u"1F",    u"",      u"",      u"",      u"",      u"",     1},
    L{u"TST",   u"",      u"",      u"0D",    u"7D",    u"6D",    u"",      u"",     0},
    L{u"TSTA",  u"4D",    u"",      u"",      u"",      u"",      u"",      u"",     0},
    L{u"TSTB",  u"5D",    u"",      u"",      u"",      u"",      u"",      u"",     0},
}};
// clang-format on

static_assert(std::is_sorted(Table.begin(), Table.end(),
                             [](const L& a, const L& b) { return a.mnemonique < b.mnemonique; }),
              "the rows are given in alphabetical order");

// A column of the table, with the bytes that follow the opcode in that mode.
struct Colonne {
    const QString* mode;
    std::u16string_view LigneCodesOperation::*code;
    int octetsOperande; // -1: those of the row's immediate operand
    bool indexe;        // the postbyte follows, then TailleDeplacementIndexe bytes
};

const std::array<Colonne, 7>& colonnes() {
    static const std::array<Colonne, 7> liste{{
        {&mode::Inherent, &L::inherent, 0, false},
        {&mode::Immediat, &L::immediat, -1, false},
        {&mode::Direct, &L::direct, 1, false},
        {&mode::Etendu, &L::etendu, 2, false},
        {&mode::Indexe, &L::indexe, 1, true},
        {&mode::RelatifCourt, &L::relatifCourt, 1, false},
        {&mode::RelatifLong, &L::relatifLong, 2, false},
    }};
    return liste;
}

const Colonne* colonne(QStringView mode) {
    // The modes travel as the shared texts of ModesAdressage.h: the same characters first.
    for (const Colonne& c : colonnes())
        if (c.mode->constData() == mode.data() && c.mode->size() == mode.size()) return &c;
    const QStringView nom = mode == mode::IndexeIndirectEtendu ? QStringView(mode::Indexe) : mode;
    for (const Colonne& c : colonnes())
        if (*c.mode == nom) return &c;
    return nullptr;
}

} // namespace

std::span<const LigneCodesOperation> F_TableCodesOperation() {
    return Table;
}

namespace {

// A mnemonic of 1 to 5 ASCII characters as one number, 8 bits a character; 0 for a
// text that no row can hold.
constexpr std::uint64_t cleMnemonique(std::u16string_view texte) {
    if (texte.empty() || texte.size() > 5) return 0;
    std::uint64_t cle = 0;
    for (char16_t c : texte) {
        if (c == 0 || c >= 0x80) return 0;
        cle = (cle << 8) | c;
    }
    return cle;
}

// The rows by the number of their mnemonic, in a table of four slots a row or more: a
// lookup goes to the slot of its number and on to the next ones until it meets its
// number or an empty slot. The table is made when the program is compiled.
class IndexMnemoniques {
public:
    constexpr IndexMnemoniques() {
        for (std::size_t i = 0; i < Table.size(); ++i) {
            const std::uint64_t cle = cleMnemonique(Table[i].mnemonique);
            std::size_t k = place(cle);
            while (cles_[k] != 0)
                k = (k + 1) % Taille;
            cles_[k] = cle;
            rangs_[k] = static_cast<std::uint8_t>(i);
        }
    }

    const LigneCodesOperation* chercher(std::uint64_t cle) const {
        if (cle == 0) return nullptr;
        for (std::size_t k = place(cle);; k = (k + 1) % Taille) {
            if (cles_[k] == cle) return &Table[rangs_[k]];
            if (cles_[k] == 0) return nullptr;
        }
    }

private:
    static constexpr std::size_t Taille = 1024;
    static_assert(Table.size() * 4 <= Taille && Table.size() <= 256);

    static constexpr std::size_t place(std::uint64_t cle) {
        return static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15u) >> 54);
    }

    std::array<std::uint64_t, Taille> cles_{};
    std::array<std::uint8_t, Taille> rangs_{};
};

} // namespace

const LigneCodesOperation* F_LigneCodesOperation(QStringView mnemonique) {
    static constexpr IndexMnemoniques index;
    return index.chercher(
        cleMnemonique(std::u16string_view(mnemonique.utf16(), mnemonique.size())));
}

namespace {

// The size codes the table gives: 1 to 4 bytes in all, or the opcode bytes and the
// postbyte before the offset. Literals: the fields that take them share no counted data.
const QString& codeLongueur(int octets, bool indexe) {
    static const QString entiers[] = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    static const QString indexes[] = {u"2+"_s, u"3+"_s};
    return indexe ? indexes[octets - 2] : entiers[octets - 1];
}

// The answers the table gives, made once, and for each row and column the place of its
// answer among them, or nothing: the lookups then share its texts, in little room.
struct Reponses {
    std::vector<CodeOperationTrouve> trouves;
    std::vector<std::array<const CodeOperationTrouve*, 7>> places;
};

const CodeOperationTrouve* reponse(const LigneCodesOperation& ligne, const Colonne& c) {
    static const Reponses reponses = [] {
        Reponses r;
        // Room for the cells that hold a code, and no more: the places point into it.
        std::size_t cellules = 0;
        for (const LigneCodesOperation& ligne : Table)
            for (const Colonne& col : colonnes())
                cellules += !(ligne.*(col.code)).empty();
        r.trouves.reserve(cellules);
        r.places.resize(Table.size());
        for (std::size_t i = 0; i < Table.size(); ++i) {
            for (std::size_t k = 0; k < colonnes().size(); ++k) {
                const Colonne& col = colonnes()[k];
                const std::u16string_view code = Table[i].*(col.code);
                if (code.empty()) continue;
                const int octetsCode = static_cast<int>(code.size()) / 2;
                const int operande =
                    col.octetsOperande < 0 ? Table[i].octetsImmediat : col.octetsOperande;
                const int octets = octetsCode + operande;
                r.trouves.push_back(CodeOperationTrouve{
                    QString::fromRawData(reinterpret_cast<const QChar*>(code.data()),
                                         static_cast<qsizetype>(code.size())),
                    codeLongueur(octets, col.indexe)});
                r.places[i][k] = &r.trouves.back();
            }
        }
        return r;
    }();
    return reponses.places[static_cast<std::size_t>(&ligne - Table.data())]
                          [static_cast<std::size_t>(&c - colonnes().data())];
}

} // namespace

const CodeOperationTrouve* F_CodeOperationDansTable(QStringView mnemonique, QStringView mode) {
    return F_CodeOperationDansTable(F_LigneCodesOperation(mnemonique), mode);
}

const CodeOperationTrouve* F_CodeOperationDansTable(const LigneCodesOperation* ligne,
                                                    QStringView mode) {
    const Colonne* c = ligne ? colonne(mode) : nullptr;
    if (!c) return nullptr;
    return reponse(*ligne, *c);
}

std::span<const QString> F_ModesDeLaTable() {
    static const std::array<QString, 7> modes{mode::Inherent,   mode::Immediat, mode::Direct,
                                              mode::Etendu,     mode::Indexe,   mode::RelatifCourt,
                                              mode::RelatifLong};
    return modes;
}

} // namespace olbrask
