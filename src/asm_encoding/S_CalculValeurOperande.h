#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace olbrask {

// The second half of the operand evaluator: converts the terms AAA to DDD (numbers in
// decimal, "$" hexadecimal, "%" binary, "@" octal, character constants, the tokens of
// quoted characters, constant and label names, "*" for the last ORG) and applies the
// format's formula. Result in ValeurOperande and ValeurOperandeHexa; an error leaves
// 0 and "" with its message in MessageErreurEnCours, recorded once.
// Beyond the formats' own errors, a decimal term or a result that a signed 32-bit
// ValeurOperande cannot hold records S1239.
void S_CalculValeurOperande(const QString& AAA, const QString& BBB, const QString& CCC,
                            const QString& DDD, const QString& format, const QString& adresse,
                            const QString& mnemonique, const QString& operande, std::int16_t signe);

// The same for the format "AAA" with the whole normalised operand as its term, taken
// straight: the term converted, then given its sign. Both results are set whatever the
// outcome, so the evaluator need not empty them first.
void S_CalculValeurTerme(QStringView terme, const QString& adresse, QStringView mnemonique,
                         std::int16_t signe);

} // namespace olbrask
