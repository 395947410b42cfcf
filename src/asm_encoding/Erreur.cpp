#include "Erreur.h"

#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

namespace olbrask::encodage {

using namespace Qt::Literals::StringLiterals;

void enregistrerErreur(const QString& adresse, const QString& message) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = message;
    if (texte::aUnNonBlanc(message)) S_AjoutErreur(m.NumLigneEnCours, adresse, message);
}

QString enteteErreur(QStringView code, QStringView adresse) {
    return u"err "_s + code.toString() + u" à l'adresse $"_s + adresse.toString();
}

QString enteteErreurMnemonique(QStringView code, QStringView adresse, QStringView mnemonique) {
    return enteteErreur(code, adresse) + u" : Pour le mnémonique "_s + mnemonique.toString();
}

} // namespace olbrask::encodage
