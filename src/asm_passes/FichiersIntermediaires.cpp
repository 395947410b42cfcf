#include "FichiersIntermediaires.h"

#include "EchecFichier.h"
#include "frm_Affich_Assembleur.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

void FichiersIntermediaires::ecrireEnAttente() {
    Lect01.commit();
    Lect02.commit();
}

void FichiersIntermediaires::abandonner() {
    Lect01.discard();
    Lect02.discard();
}

bool S_EcritureFichiersIntermediaires(frm_Affich_Assembleur& Fenetre) {
    FichiersIntermediaires& fichiers = Fenetre.Intermediaires;
    const platform::FileError erreur01 = fichiers.Lect01.commit();
    if (erreur01.failed())
        S_BoiteArret(Fenetre, F_TexteEchecFichier(u"A151"_s, erreur01, Fenetre.ChemFicLect01));
    const platform::FileError erreur02 = fichiers.Lect02.commit();
    if (erreur02.failed()) S_BoiteArret(Fenetre, F_TexteEchecAcces(u"A250"_s, erreur02));
    return !erreur01.failed() && !erreur02.failed();
}

} // namespace olbrask
