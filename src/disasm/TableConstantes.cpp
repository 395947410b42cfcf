#include "TableConstantes.h"

#include "platform/Texte.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

void TableConstantes::vider() {
    adresses_.clear();
    noms_.clear();
    index_.clear();
    refuse_ = false;
}

bool TableConstantes::ajouter(QStringView Adresse) {
    const QStringView net = texte::sansBlancs(Adresse);
    if (net.size() != 4) return false;
    QString adresse = net.toString();
    if (index_.contains(adresse)) return true;
    if (NbConst() >= Capacite) {
        refuse_ = true;
        return true;
    }
    noms_.push_back(u"Const_"_s + adresse);
    adresses_.push_back(adresse);
    index_.insert(std::move(adresse), NbConst());
    return true;
}

} // namespace olbrask
