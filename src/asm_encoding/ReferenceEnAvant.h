#pragma once

#include <QStringView>

namespace olbrask {

// Forward references. Pass 3 must encode every line in the size pass 2 gave it, so
// the size of an operand that names a symbol defined further down may not depend on
// its value: pass 2 does not know it yet (a constant's EQU may use "*" or a label,
// and pass 2 evaluates it again only when it reaches it). The rule holds in both passes,
// with the line being assembled given by TableSymboles::fixerLigneEnCours:
// - such an operand gets the extended mode (S_DeterminationModeAdressage);
// - such an indexed offset gets the 16-bit form (S_CalculPostByteIndexe).
// A symbol counts when a whole term of the operand names it: the text between the
// characters + - * / ( ) , [ ] # < > and blanks, compared exactly. A term that names
// a constant is the constant (constants win over labels of the same name).

// A whole term names a label or a constant defined on a line after the line being
// assembled.
bool F_ReferenceEnAvant(QStringView operande);

// The same, or a whole term names a label that pass 2 has not placed (empty address).
bool F_ReferenceEnAvantOuNonPlacee(QStringView operande);

} // namespace olbrask
