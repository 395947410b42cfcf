#include "GroupesMnemoniques.h"

#include "asm_encoding/TableCodesOperation.h"
#include "platform/Texte.h"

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

// The directives but the data ones, which are no row of the opcode table either.
constexpr std::pair<std::u16string_view, GroupeMnemonique> autresDirectives[] = {
    {u"END", GroupeMnemonique::Aucun},   {u"EQU", GroupeMnemonique::EQU},
    {u"ORG", GroupeMnemonique::ORG},     {u"RMB", GroupeMnemonique::Aucun},
    {u"SETDP", GroupeMnemonique::SETDP},
};

// The instructions of each group; the inherent ones are the opcode table's.
const Groupe groupes[] = {
    {GroupeMnemonique::Branchement,
     {u"BRA", u"LBRA", u"BRN", u"LBRN", u"BSR", u"LBSR", u"BCC", u"LBCC", u"BHS", u"LBHS",
      u"BCS", u"LBCS", u"BLO", u"LBLO", u"BPL", u"LBPL", u"BMI", u"LBMI", u"BVC", u"LBVC",
      u"BVS", u"LBVS", u"BNE", u"LBNE", u"BEQ", u"LBEQ", u"BLT", u"LBLT", u"BGT", u"LBGT",
      u"BHI", u"LBHI", u"BGE", u"LBGE", u"BLE", u"LBLE", u"BLS", u"LBLS"}},
    {GroupeMnemonique::PaireRegistres, {u"TFR", u"EXG"}},
    {GroupeMnemonique::ListeRegistresS, {u"PSHS", u"PULS"}},
    {GroupeMnemonique::ListeRegistresU, {u"PSHU", u"PULU"}},
    {GroupeMnemonique::CodeCondition, {u"ANDCC", u"ORCC"}},
    {GroupeMnemonique::AvecOperande,
     {u"ADCA", u"ADCB", u"ADDA", u"ADDB", u"ADDD", u"ANDA", u"ANDB", u"ASL",  u"ASR",  u"BITA",
      u"BITB", u"CLR",  u"CMPA", u"CMPB", u"CMPD", u"CMPS", u"CMPU", u"CMPX", u"CMPY", u"COM",
      u"CWAI", u"DEC",  u"EORA", u"EORB", u"INC",  u"JMP",  u"JSR",  u"LDA",  u"LDB",  u"LDD",
      u"LDS",  u"LDU",  u"LDX",  u"LDY",  u"LEAS", u"LEAU", u"LEAX", u"LEAY", u"LSL",  u"LSR",
      u"NEG",  u"ORA",  u"ORB",  u"ROL",  u"ROR",  u"SBCA", u"SBCB", u"STA",  u"STB",  u"STD",
      u"STS",  u"STU",  u"STX",  u"STY",  u"SUBA", u"SUBB", u"SUBD", u"TST"}},
};

// The group of each row of the opcode table.
const std::vector<GroupeMnemonique>& groupesParLigne() {
    static const std::vector<GroupeMnemonique> parLigne = [] {
        const std::span<const LigneCodesOperation> table = F_TableCodesOperation();
        std::vector<GroupeMnemonique> r(table.size(), GroupeMnemonique::Aucun);
        for (std::size_t i = 0; i < table.size(); ++i)
            if (!table[i].inherent.empty()) r[i] = GroupeMnemonique::Inherent;
        for (const Groupe& groupe : groupes)
            for (std::u16string_view m : groupe.mnemoniques)
                if (const LigneCodesOperation* ligne = F_LigneCodesOperation(m))
                    r[static_cast<std::size_t>(ligne - table.data())] = groupe.groupe;
        return r;
    }();
    return parLigne;
}

const std::pair<std::u16string_view, GroupeMnemonique>* autreDirective(QStringView Mnemonique) {
    for (const auto& d : autresDirectives)
        if (texte::egal(Mnemonique, d.first)) return &d;
    return nullptr;
}

} // namespace

GroupeMnemonique F_GroupeMnemonique(const QString& Mnemonique, const LigneCodesOperation* ligne) {
    if (ligne)
        return groupesParLigne()[static_cast<std::size_t>(ligne - F_TableCodesOperation().data())];
    if (F_EstDirectiveDonnees(Mnemonique)) return GroupeMnemonique::Donnees;
    const auto* d = autreDirective(Mnemonique);
    return d ? d->second : GroupeMnemonique::Aucun;
}

bool F_EstDirective(QStringView Mnemonique) {
    return F_EstDirectiveDonnees(Mnemonique) || autreDirective(Mnemonique) != nullptr;
}

} // namespace olbrask
