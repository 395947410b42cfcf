#include "S_VerifNomEtiquetteNonReserve.h"

#include "Erreur.h"
#include "EstNomRegistre.h"
#include "m6809/Directives.h"
#include "m6809/FichesMnemoniques.h"

#include <QStringView>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// A register, a mnemonic or a processed directive: the other directives may name a label.
bool estReserve(const QString& nom) {
    if (nom.isEmpty()) return false; // no reserved name is empty
    if (encodage::estNomRegistre(nom)) return true;
    if (const m6809::Directive* d = m6809::F_Directive(nom); d && d->traitee) return true;
    return m6809::F_FicheMnemonique(nom) != nullptr;
}

} // namespace

void S_VerifNomEtiquetteNonReserve(const QString& nom) {
    if (!estReserve(nom)) return;
    encodage::enregistrerErreur(u"    "_s, u"err S1401 : Le nom de l'étiquette "_s + nom +
                                               u" ne doit pas correspondre à un nom de registre, "
                                               u"de directive ou de mnémonique."_s);
}

} // namespace olbrask
