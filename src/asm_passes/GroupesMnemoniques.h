#pragma once

#include <QString>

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
    Inherent,
    CodeCondition, // ANDCC, ORCC
    AvecOperande,
};

// The group of a mnemonic, compared exactly.
GroupeMnemonique F_GroupeMnemonique(const QString& Mnemonique);

} // namespace olbrask
