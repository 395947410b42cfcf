#include "EchecFichier.h"

#include "frm_Affich_Assembleur.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

void S_BoiteEchecEcriture(frm_Affich_Assembleur& Fenetre, const QString& Code,
                          const platform::FileError& Erreur, const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    ++Fenetre.NbEchecsFichiers;
    Fenetre.MessageFenetre = Code + u" : "_s + Erreur.description + crlf + u"Erreur n°  "_s +
                             QString::number(Erreur.numero) + crlf + u"Fichier concerné : "_s +
                             Chemin;
    platform::ui().messageBox(Fenetre.MessageFenetre, Fenetre.TitreFenetre,
                              platform::StyleCritique);
}

} // namespace olbrask
