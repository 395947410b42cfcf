#pragma once

#include <QString>

namespace olbrask {

namespace m6809 {
struct FicheMnemonique;
}

// The opcode and size code of a mnemonic in an addressing mode, into CodeOperation and
// CodeLongueurInstr. Both slots are emptied on entry; an empty mnemonic records S0201,
// a pair that the table does not hold (LEAX in "Etendu", for one) records S0202.
void S_RechercheCodeOperation(const QString& mnemonique, const QString& mode,
                              const QString& adresse);
// The same for a line that holds its mnemonic's card already (nullptr: no card).
void S_RechercheCodeOperation(const QString& mnemonique, const QString& mode,
                              const QString& adresse, const m6809::FicheMnemonique* fiche);

} // namespace olbrask
