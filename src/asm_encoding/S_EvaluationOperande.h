#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace olbrask {

// The value of an operand (an instruction's operand, an EQU, ORG, RMB or SETDP
// operand, an FCB or FDB item, an indexed offset): ValeurOperande and
// ValeurOperandeHexa (4 digits), or 0 and "" with the error's message left in
// MessageErreurEnCours and recorded once. adresse is the line's address, the current
// address "*" (blanks or "" when the line has none); mnemonique goes into the messages.
void S_EvaluationOperande(QStringView operande, const QString& adresse, const QString& mnemonique);

// The first half of the evaluation, on its own: the operand normalised, checked and
// matched against the catalogue of formats. erreur tells that a check failed (its
// error recorded, as S_EvaluationOperande records it); otherwise format (empty when no
// format matched) and the terms are what S_CalculValeurOperande receives.
struct AnalyseOperande {
    QString operande; // the normalised operand
    QString format;
    std::array<QString, 4> termes;
    std::int16_t signe = 1;
    bool erreur = false;
};
AnalyseOperande F_AnalyseOperande(QStringView operande, const QString& adresse,
                                  const QString& mnemonique);

} // namespace olbrask
