#include "Erreur.h"

#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

namespace olbrask::encodage {

void enregistrerErreur(const QString& adresse, const QString& message) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = message;
    if (texte::aUnNonBlanc(message)) S_AjoutErreur(m.NumLigneEnCours, adresse, message);
}

} // namespace olbrask::encodage
