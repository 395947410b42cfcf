#include "GroupesMnemoniques.h"

#include "asm_encoding/TableCodesOperation.h"

#include <QString>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace olbrask {

namespace {

struct Groupe {
    GroupeMnemonique groupe;
    std::initializer_list<std::u16string_view> mnemoniques;
};

const Groupe groupes[] = {
    {GroupeMnemonique::ORG, {u"ORG"}},
    {GroupeMnemonique::EQU, {u"EQU"}},
    {GroupeMnemonique::SETDP, {u"SETDP"}},
    {GroupeMnemonique::Donnees, {u"FCB", u"FDB", u"FCC"}},
    {GroupeMnemonique::Branchement,
     {u"BRA", u"LBRA", u"BRN", u"LBRN", u"BSR", u"LBSR", u"BCC", u"LBCC", u"BHS", u"LBHS",
      u"BCS", u"LBCS", u"BLO", u"LBLO", u"BPL", u"LBPL", u"BMI", u"LBMI", u"BVC", u"LBVC",
      u"BVS", u"LBVS", u"BNE", u"LBNE", u"BEQ", u"LBEQ", u"BLT", u"LBLT", u"BGT", u"LBGT",
      u"BHI", u"LBHI", u"BGE", u"LBGE", u"BLE", u"LBLE", u"BLS", u"LBLS"}},
    {GroupeMnemonique::PaireRegistres, {u"TFR", u"EXG"}},
    {GroupeMnemonique::ListeRegistresS, {u"PSHS", u"PULS"}},
    {GroupeMnemonique::ListeRegistresU, {u"PSHU", u"PULU"}},
    {GroupeMnemonique::Inherent,
     {u"ABX", u"ASLA", u"ASLB", u"ASRA", u"ASRB", u"CLRA", u"CLRB", u"COMA", u"COMB",
      u"DAA", u"DECA", u"DECB", u"INCA", u"INCB", u"LSLA", u"LSLB", u"LSRA", u"LSRB",
      u"MUL", u"NEGA", u"NEGB", u"NOP",  u"ROLA", u"ROLB", u"RORA", u"RORB", u"RTI",
      u"RTS", u"SEX",  u"SWI",  u"SWI2", u"SWI3", u"SYNC", u"TSTA", u"TSTB"}},
    {GroupeMnemonique::CodeCondition, {u"ANDCC", u"ORCC"}},
    {GroupeMnemonique::AvecOperande,
     {u"ADCA", u"ADCB", u"ADDA", u"ADDB", u"ADDD", u"ANDA", u"ANDB", u"ASL",  u"ASR",  u"BITA",
      u"BITB", u"CLR",  u"CMPA", u"CMPB", u"CMPD", u"CMPS", u"CMPU", u"CMPX", u"CMPY", u"COM",
      u"CWAI", u"DEC",  u"EORA", u"EORB", u"INC",  u"JMP",  u"JSR",  u"LDA",  u"LDB",  u"LDD",
      u"LDS",  u"LDU",  u"LDX",  u"LDY",  u"LEAS", u"LEAU", u"LEAX", u"LEAY", u"LSL",  u"LSR",
      u"NEG",  u"ORA",  u"ORB",  u"ROL",  u"ROR",  u"SBCA", u"SBCB", u"STA",  u"STB",  u"STD",
      u"STS",  u"STU",  u"STX",  u"STY",  u"SUBA", u"SUBB", u"SUBD", u"TST"}},
};

// The group of each row of the opcode table, and the directives that are no row.
struct Groupes {
    std::vector<GroupeMnemonique> parLigne;
    std::vector<std::pair<std::u16string_view, GroupeMnemonique>> directives;
};

const Groupes& lesGroupes() {
    static const Groupes g = [] {
        const std::span<const LigneCodesOperation> table = F_TableCodesOperation();
        Groupes r{std::vector<GroupeMnemonique>(table.size(), GroupeMnemonique::Aucun), {}};
        for (const Groupe& groupe : groupes)
            for (std::u16string_view m : groupe.mnemoniques) {
                if (const LigneCodesOperation* ligne = F_LigneCodesOperation(m))
                    r.parLigne[static_cast<std::size_t>(ligne - table.data())] = groupe.groupe;
                else
                    r.directives.emplace_back(m, groupe.groupe);
            }
        return r;
    }();
    return g;
}

} // namespace

GroupeMnemonique F_GroupeMnemonique(const QString& Mnemonique) {
    const Groupes& g = lesGroupes();
    if (const LigneCodesOperation* ligne = F_LigneCodesOperation(Mnemonique))
        return g.parLigne[static_cast<std::size_t>(ligne - F_TableCodesOperation().data())];
    for (const auto& [nom, groupe] : g.directives)
        if (QStringView(Mnemonique) == QStringView(nom)) return groupe;
    return GroupeMnemonique::Aucun;
}

} // namespace olbrask
