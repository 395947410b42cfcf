#pragma once

#include "platform/Texte.h"

#include <QString>
#include <QStringView>
#include <string_view>

namespace olbrask {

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

// The group of a mnemonic, compared exactly.
GroupeMnemonique F_GroupeMnemonique(const QString& Mnemonique);

// The data directives, the group Donnees.
inline constexpr std::u16string_view DirectivesDonnees[] = {u"FCB", u"FDB", u"FCC"};

// A data directive; asked of every line, so it stays at hand.
inline bool F_EstDirectiveDonnees(QStringView Mnemonique) {
    for (std::u16string_view d : DirectivesDonnees)
        if (texte::egal(Mnemonique, d)) return true;
    return false;
}

// The assembler's directives: the data directives, END, EQU, ORG, RMB and SETDP.
bool F_EstDirective(QStringView Mnemonique);

} // namespace olbrask
