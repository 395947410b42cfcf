#include "F_MasqueCodeCondition.h"

#include "S_EvaluationOperande.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <array>

namespace olbrask {

namespace {

struct LettreDrapeau {
    QChar lettre;
    QStringView masque;
};
constexpr std::array<LettreDrapeau, 8> Drapeaux{{
    {u'E', u"80"},
    {u'F', u"40"},
    {u'H', u"20"},
    {u'I', u"10"},
    {u'N', u"08"},
    {u'Z', u"04"},
    {u'V', u"02"},
    {u'C', u"01"},
}};

} // namespace

QString F_MasqueCodeCondition(const QString& TxOperande, const QString& AdresseHexa,
                              const QString& Mnemonique) {
    if (TxOperande.size() == 1) {
        const QChar c = TxOperande[0];
        for (const LettreDrapeau& d : Drapeaux)
            if (c == d.lettre || c == d.lettre.toLower()) return d.masque.toString();
    }
    S_EvaluationOperande(TxOperande, AdresseHexa, Mnemonique);
    const ModuleCommun& m = commun();
    if (!m.MessageErreurEnCours.isEmpty()) return QString();
    return F_ValeurEnHexa2(m.ValeurOperande);
}

} // namespace olbrask
