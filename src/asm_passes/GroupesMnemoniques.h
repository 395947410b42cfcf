#pragma once

#include "m6809/Directives.h"
#include "platform/Texte.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <utility>

namespace olbrask {

namespace m6809 {
struct FicheMnemonique;
}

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
    Inherent,        // no operand
    CodeCondition,   // ANDCC, ORCC
    AvecOperande,
};

// The group of a mnemonic, compared exactly, given the card of the instruction set the
// line looked up for it (nullptr: no instruction's mnemonic).
GroupeMnemonique F_GroupeMnemonique(const QString& Mnemonique, const m6809::FicheMnemonique* Fiche);

// The data directives, the group Donnees.
inline constexpr auto DirectivesDonnees = m6809::F_NomsDirectives<&m6809::Directive::donnees>();

// A data directive. Asked of every line: the names are compared as constants.
inline bool F_EstDirectiveDonnees(QStringView Mnemonique) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (texte::egal(Mnemonique, DirectivesDonnees[I]) || ...);
    }
    (std::make_index_sequence<DirectivesDonnees.size()>{});
}

} // namespace olbrask
