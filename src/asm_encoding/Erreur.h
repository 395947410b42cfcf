#pragma once

#include "shell/ModuleCommun.h"

#include <QString>
#include <QStringView>

namespace olbrask::encodage {

// The error channel as every procedure of the encoders uses it: the message goes
// into MessageErreurEnCours and is recorded once, with the current line number.
void enregistrerErreur(const QString& adresse, const QString& message);

// The head of the encoders' messages: "err CODE à l'adresse $ADRESSE", and the same
// followed by " : Pour le mnémonique MNEMONIQUE".
QString enteteErreur(QStringView code, QStringView adresse);
QString enteteErreurMnemonique(QStringView code, QStringView adresse, QStringView mnemonique);

// Counts the errors recorded from its creation on (the notation functions record
// theirs themselves, and some of them clear MessageErreurEnCours first).
class CompteurErreurs {
public:
    CompteurErreurs() : depart_(commun().NbErreurs) {}
    bool aEnregistre() const { return commun().NbErreurs != depart_; }

private:
    int depart_;
};

} // namespace olbrask::encodage
