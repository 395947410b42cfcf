#include "EchecFichier.h"

#include "frm_Affich_Assembleur.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString F_TexteEchecAcces(const QString& Code, const platform::FileError& Erreur) {
    return F_TexteEchecAcces(Code, Erreur, u"Erreur n°  "_s);
}

QString F_TexteEchecAccesChemin(const QString& Code, const platform::FileError& Erreur) {
    return F_TexteEchecAcces(Code, Erreur) + commun().CRLF +
           u"Peut-être revoir la longueur du chemin et du fichier."_s;
}

void S_BoiteEchecEcriture(frm_Affich_Assembleur& Fenetre, const QString& Code,
                          const platform::FileError& Erreur, const QString& Chemin) {
    S_BoiteEchecSortie(Fenetre, F_TexteEchecAcces(Code, Erreur) + commun().CRLF +
                                    u"Fichier concerné : "_s + Chemin);
}

void S_BoiteEchecSortie(frm_Affich_Assembleur& Fenetre, const QString& Message) {
    ++Fenetre.NbEchecsFichiers;
    Fenetre.afficherMessage(Message, platform::StyleCritique);
}

void S_BoiteArret(frm_Affich_Assembleur& Fenetre, const QString& Message) {
    platform::ui().setHourglass(false);
    Fenetre.afficherMessage(Message, platform::StyleCritique);
}

} // namespace olbrask
