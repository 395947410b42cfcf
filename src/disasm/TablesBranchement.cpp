#include "TablesBranchement.h"

#include "LigneDesassemblage.h"
#include "platform/Cp1252.h"
#include "platform/Hexa.h"
#include "shell/NotationHexa.h"
#include "shell/NumeroLigne.h"

#include <algorithm>

namespace olbrask {

void TablesBranchement::vider() {
    index_.vider();
    entrees_.clear();
    viderReferences();
}

void TablesBranchement::ajouter(std::int32_t Adresse, QByteArrayView Prefixe) {
    const std::int32_t a = Adresse & 0xFFFF;
    if (index_.contient(a)) return;
    entrees_.push_back({a, Prefixe});
    index_.ajouter(a, NbAdrBranch());
}

QString TablesBranchement::TabAdrBranch(int i) const {
    return QStringView(hexa4(adresseBranchement(i))).toString();
}

TablesBranchement::NomEtiquette TablesBranchement::nomEtiquette(int i) const {
    const Entree& e = entree(i);
    NomEtiquette nom;
    nom << e.prefixe << hexaOctets4(e.adresse);
    return nom;
}

void TablesBranchement::viderReferences() {
    references_.clear();
    ciblesHorsTable_.clear();
}

void TablesBranchement::ajouterReference(QByteArrayView Cible, QByteArrayView NumLigne) {
    std::int32_t ligne = 0;
    for (char c : NumLigne)
        ligne = ligne * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    const int adresse = hexa::motMajuscule(Cible);
    const int i = adresse >= 0 ? indexDe(adresse) : 0;
    if (i == 0) ciblesHorsTable_.push_back(platform::decodeCp1252(Cible));
    references_.push_back({i, i ? 0 : static_cast<int>(ciblesHorsTable_.size()) - 1, ligne});
}

QString TablesBranchement::TabRefBranch(int i) const {
    const Reference& r = references_.at(static_cast<std::size_t>(i - 1));
    return (r.entree ? TabAdrBranch(r.entree)
                     : ciblesHorsTable_[static_cast<std::size_t>(r.horsTable)]) +
           QStringLiteral("--") + numeroSurCinqChiffres(r.ligne);
}

std::vector<std::vector<std::int32_t>> TablesBranchement::lignesParEntree() const {
    // Slot 0 stays empty so that ranks index directly.
    std::vector<std::vector<std::int32_t>> lignes(entrees_.size() + 1);
    for (const Reference& r : references_)
        if (r.entree) lignes[static_cast<std::size_t>(r.entree)].push_back(r.ligne);
    return lignes;
}

} // namespace olbrask
