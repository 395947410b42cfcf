#pragma once

#include <QString>

namespace olbrask {

// The indexed postbyte of an operand ("2+" and "3+" size codes): PostByteIndexe (2
// hexadecimal digits), TailleDeplacementIndexe (offset bytes: 0, 1 or 2) and
// IndicateurPCR, all three set on entry ("??", 0, false). The constant offset, PCR
// target or extended-indirect address is left in ValeurOperande and ValeurOperandeHexa.
// Errors: S0101 (no X, Y, U, S or PCR after the comma), S0102 (no postbyte found),
// S0103 (auto-increment or -decrement by one between brackets), or the evaluator's.
// A constant offset that names a label defined further down takes the 16-bit form,
// so that pass 2 and pass 3 give the line one size (see ReferenceEnAvant.h).
void S_CalculPostByteIndexe(const QString& operande, const QString& mnemonique,
                            const QString& adresse);

} // namespace olbrask
