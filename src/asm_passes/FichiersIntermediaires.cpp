#include "FichiersIntermediaires.h"

#include "EchecFichier.h"
#include "frm_Affich_Assembleur.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

platform::FileError FichiersIntermediaires::ecrire(platform::TextWriter& Fichier) {
    if (Fichier.pending()) return Fichier.commit();
    Fichier.discard();
    return platform::FileError::none();
}

void FichiersIntermediaires::ecrireEnAttente() {
    ecrire(Lect01);
    ecrire(Lect02);
}

void FichiersIntermediaires::abandonner() {
    Lect01.discard();
    Lect02.discard();
}

bool S_EcritureFichiersIntermediaires(frm_Affich_Assembleur& Fenetre) {
    FichiersIntermediaires& fichiers = Fenetre.Intermediaires;
    const platform::FileError erreur01 = FichiersIntermediaires::ecrire(fichiers.Lect01);
    if (erreur01.failed())
        S_BoiteArret(Fenetre, F_TexteEchecFichier(u"A151"_s, erreur01, Fenetre.ChemFicLect01));
    const platform::FileError erreur02 = FichiersIntermediaires::ecrire(fichiers.Lect02);
    if (erreur02.failed()) S_BoiteArret(Fenetre, F_TexteEchecAcces(u"A250"_s, erreur02));
    return !erreur01.failed() && !erreur02.failed();
}

} // namespace olbrask
