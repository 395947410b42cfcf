#include "S_VerifNomEtiquetteNonReserve.h"

#include "Erreur.h"
#include "EstNomRegistre.h"
#include "m6809/Directives.h"
#include "m6809/FichesMnemoniques.h"

#include <QStringView>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The directives the assembler processes; the others may name a label.
constexpr auto Directives = m6809::F_NomsDirectives<&m6809::Directive::traitee>();

// A register, a mnemonic or a processed directive.
bool estReserve(const QString& nom) {
    if (nom.isEmpty()) return false; // no reserved name is empty
    if (encodage::estNomRegistre(nom)) return true;
    for (QStringView d : Directives)
        if (nom == d) return true;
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
