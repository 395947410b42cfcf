#pragma once

#include <QString>

namespace olbrask {

namespace m6809 {
struct FicheMnemonique;
}

// The addressing mode of a line from its mnemonic and operand, into ModeAdressage
// (emptied on entry). A prefix the mnemonic does not allow records S1301 ("#"),
// S1302 ("<") or S1303 (">"); an operand the evaluator refuses leaves its error.
// An operand that names a label defined further down, or not placed yet, is
// "Etendu" without evaluation (see ReferenceEnAvant.h); otherwise the value's high
// byte against PageDirecte decides between "Direct" and "Etendu". The line has looked up
// its mnemonic's card already (nullptr: no card).
void S_DeterminationModeAdressage(const QString& adresse, const QString& mnemonique,
                                  const QString& operande, const m6809::FicheMnemonique* fiche);

} // namespace olbrask
