#include "Erreur.h"

#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

namespace olbrask::encodage {

void enregistrerErreur(const QString& adresse, const QString& message) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = message;
    if (texte::aUnNonBlanc(message)) S_AjoutErreur(m.NumLigneEnCours, adresse, message);
}

CompteurErreurs::CompteurErreurs() : depart_(commun().NbErreurs) {}

bool CompteurErreurs::aEnregistre() const {
    return commun().NbErreurs != depart_;
}

} // namespace olbrask::encodage
