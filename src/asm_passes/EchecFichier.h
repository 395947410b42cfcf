#pragma once

#include "FichiersIntermediaires.h"
#include "platform/FileError.h"
#include "shell/TexteEchecFichier.h"

#include <QString>

namespace olbrask {

class frm_Affich_Assembleur;

// "Code : " and the description, "Erreur n°  " and the number: the form of A250 and
// A350 (an output that cannot be opened).
QString F_TexteEchecAcces(const QString& Code, const platform::FileError& Erreur);
// The same with the hint on the path's length: the form of A351 and A052.
QString F_TexteEchecAccesChemin(const QString& Code, const platform::FileError& Erreur);

// An output of pass 3 that could not be written whole (disk full, permission): a
// critical box of the A350 form with the file. Counts the failure, so that the run
// does not end with the box of an assembly without error.
void S_BoiteEchecEcriture(frm_Affich_Assembleur& Fenetre, const QString& Code,
                          const platform::FileError& Erreur, const QString& Chemin);
// An output of pass 3 that could not be opened: the message in a critical box, counted
// as a failure as above.
void S_BoiteEchecSortie(frm_Affich_Assembleur& Fenetre, const QString& Message);

// A pass that cannot go on: the pointer back to normal, the message in a critical box.
void S_BoiteArret(frm_Affich_Assembleur& Fenetre, const QString& Message);

// The same, once the pass's files are closed and the intermediate files written.
template <typename... Fichiers>
void S_ArretPasse(frm_Affich_Assembleur& Fenetre, const QString& Message, Fichiers&... Ouverts) {
    (static_cast<void>(Ouverts.close()), ...);
    S_EcritureFichiersIntermediaires(Fenetre);
    S_BoiteArret(Fenetre, Message);
}

} // namespace olbrask
