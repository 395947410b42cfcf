/*
 * Gathers distinct four-character addresses and names each, filing its position under its numeric
 * value or, when it has none, under its text.
 */
#include "TableConstantes.h"

#include "platform/Hexa.h"
#include "platform/TexteOctets.h"

#include <cstring>

namespace olbrask {

void TableConstantes::vider() {
    parValeur_.vider();
    autres_.clear();
    noms_.clear();
    noms_.reserve(Capacite);
    refuse_ = false;
}

int TableConstantes::indexDAutre(QByteArrayView Adresse) const {
    return autres_.isEmpty() ? 0 : autres_.value(Adresse.toByteArray(), 0);
}

bool TableConstantes::ajouter(QByteArrayView Adresse) {
    const QByteArrayView net = texte::sansBlancs(Adresse);
    if (net.size() != 4) return false;
    const int valeur = hexa::motMajuscule(net);
    // Whether it is held, without the lookup of its entry, which pass 2 makes.
    if (valeur >= 0 ? parValeur_.contient(valeur) : indexDAutre(net) != 0) return true;
    if (NbConst() >= Capacite) {
        // Still true, as false means only a wrong length; an address already held returned earlier
        // and leaves this mark alone.
        refuse_ = true;
        return true;
    }
    Nom& nom = noms_.emplace_back();
    std::memcpy(nom.data(), "Const_", 6);
    std::memcpy(nom.data() + 6, net.data(), 4);
    // The name is already appended, so NbConst() is the new entry's own index: 1 for the first,
    // leaving 0 for absent.
    if (valeur >= 0)
        parValeur_.ajouter(valeur, NbConst());
    else
        autres_.insert(net.toByteArray(), NbConst());
    return true;
}

} // namespace olbrask
