#pragma once

#include "platform/Texte.h"

#include <QString>
#include <QStringView>
#include <iterator>
#include <string_view>
#include <utility>

namespace olbrask {

struct LigneCodesOperation;

// How pass 3 encodes a line, by its mnemonic.
enum class GroupeMnemonique {
    Aucun, // "", END, RMB and any other text: no code
    ORG,
    EQU,
    SETDP,
    Donnees, // FCB, FDB, FCC
    Branchement,
    PaireRegistres,  // TFR, EXG
    ListeRegistresS, // PSHS, PULS
    ListeRegistresU, // PSHU, PULU
    Inherent,        // the opcode table's rows with an inherent opcode
    CodeCondition,   // ANDCC, ORCC
    AvecOperande,
};

// The group of a mnemonic, compared exactly, given the row of the opcode table the line
// looked up for it (nullptr: no row).
GroupeMnemonique F_GroupeMnemonique(const QString& Mnemonique, const LigneCodesOperation* Ligne);

// The data directives, the group Donnees.
inline constexpr std::u16string_view DirectivesDonnees[] = {u"FCB", u"FDB", u"FCC"};

// A data directive. Asked of every line: the names are compared as constants.
inline bool F_EstDirectiveDonnees(QStringView Mnemonique) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (texte::egal(Mnemonique, DirectivesDonnees[I]) || ...);
    }
    (std::make_index_sequence<std::size(DirectivesDonnees)>{});
}

// The assembler's directives: the data directives, END, EQU, ORG, RMB and SETDP.
bool F_EstDirective(QStringView Mnemonique);

} // namespace olbrask
