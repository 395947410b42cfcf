#include "ChecksumS1S9.h"

#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

int valeurChiffre(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return 0;
}

} // namespace

std::uint8_t sommeControleS1S9(QStringView Paires) {
    std::uint32_t somme = 0;
    for (qsizetype i = 0; i + 1 < Paires.size(); i += 2)
        somme += 16 * valeurChiffre(Paires[i]) + valeurChiffre(Paires[i + 1]);
    return static_cast<std::uint8_t>(~somme);
}

QString F_CalculCheckSumS1S9(const QString& Texte) {
    if (Texte.size() % 2 != 0) {
        platform::ui().messageBox(
            u"F0301 : La taille de la chaîne de caractère traitée n'a pas une valeur paire !"_s,
            commun().NumVersion + u" : Fonction Calcul du CheckSum"_s, platform::StyleCritique);
        return u"-1"_s;
    }
    return F_ValeurEnHexa2(sommeControleS1S9(Texte));
}

} // namespace olbrask
