#include "TableConstantes.h"

#include "PaireHexa.h"
#include "platform/TexteOctets.h"

namespace olbrask {

void TableConstantes::vider() {
    parValeur_.vider();
    autres_.clear();
    adresses_.clear();
    noms_.clear();
    refuse_ = false;
}

int TableConstantes::indexDAutre(QByteArrayView Adresse) const {
    return autres_.isEmpty() ? 0 : autres_.value(Adresse.toByteArray(), 0);
}

bool TableConstantes::ajouter(QByteArrayView Adresse) {
    const QByteArrayView net = texte::sansBlancs(Adresse);
    if (net.size() != 4) return false;
    const int valeur = paire::motMajuscule(net);
    // Whether it is held, without the lookup of its entry, which pass 2 makes.
    if (valeur >= 0 ? parValeur_.contient(valeur) : indexDAutre(net) != 0) return true;
    if (NbConst() >= Capacite) {
        refuse_ = true;
        return true;
    }
    QByteArray adresse = net.toByteArray();
    noms_.push_back("Const_" + adresse);
    adresses_.push_back(adresse);
    if (valeur >= 0)
        parValeur_.ajouter(valeur, NbConst());
    else
        autres_.insert(adresse, NbConst());
    return true;
}

} // namespace olbrask
