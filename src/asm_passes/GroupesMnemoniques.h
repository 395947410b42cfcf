#pragma once

#include <QString>
#include <QStringView>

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

// The assembler's directives: END, EQU, FCB, FDB, FCC, ORG, RMB and SETDP.
bool F_EstDirective(QStringView Mnemonique);
// The data directives FCB, FDB and FCC.
bool F_EstDirectiveDonnees(QStringView Mnemonique);

} // namespace olbrask
