#pragma once

#include <QString>

namespace olbrask {

// The operand byte of ANDCC and ORCC as 2 hexadecimal digits: a flag letter E, F, H,
// I, N, Z, V or C (either case) gives its bit of the condition-code register, any
// other operand is evaluated and gives the low byte of its value. The empty text
// when the evaluator refused the operand (its error recorded).
QString F_MasqueCodeCondition(const QString& TxOperande, const QString& AdresseHexa,
                              const QString& Mnemonique);

} // namespace olbrask
