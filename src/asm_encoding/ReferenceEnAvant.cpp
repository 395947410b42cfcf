#include "ReferenceEnAvant.h"

#include "EstNomRegistre.h"
#include "TableSymboles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

namespace {

bool estSeparateur(QChar c) {
    switch (c.unicode()) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'(':
    case u')':
    case u',':
    case u'[':
    case u']':
    case u'#':
    case u'<':
    case u'>':
    case u' ':
        return true;
    default:
        return false;
    }
}

// Pass 1 enters no name that begins with a digit or a notation sign, nor a register
// name: such a term is looked up in neither table.
bool peutNommerUnSymbole(QStringView terme) {
    const QChar c = terme.front();
    if ((c >= u'0' && c <= u'9') || c == u'$' || c == u'%' || c == u'@' || c == u'\'' || c == u'{')
        return false;
    return !encodage::estNomRegistre(terme);
}

// True as soon as a whole term names a constant whose EQU line comes after the line
// being assembled, or names label i (and no constant) with etiquette(i) true.
template <typename Predicat>
bool unTermeEnAvant(QStringView operande, Predicat etiquette) {
    TableSymboles& table = symboles();
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= operande.size(); ++i) {
        if (i < operande.size() && !estSeparateur(operande[i])) continue;
        if (i > debut && peutNommerUnSymbole(operande.sliced(debut, i - debut))) {
            const QStringView terme = operande.sliced(debut, i - debut);
            if (const int c = table.premiereConstante(terme)) {
                if (table.constanteDefinieApres(c)) return true;
            } else if (const int n = table.premiereEtiquette(terme); n != 0 && etiquette(n)) {
                return true;
            }
        }
        debut = i + 1;
    }
    return false;
}

} // namespace

bool F_ReferenceEnAvant(QStringView operande) {
    return unTermeEnAvant(operande, [](int i) { return symboles().etiquetteDefinieApres(i); });
}

bool F_ReferenceEnAvantOuNonPlacee(QStringView operande) {
    return unTermeEnAvant(operande, [](int i) {
        return symboles().etiquetteDefinieApres(i) ||
               texte::sansBlancs(commun().TabEtiquettesAdresse[i]).isEmpty();
    });
}

} // namespace olbrask
