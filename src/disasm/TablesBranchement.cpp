#include "TablesBranchement.h"

#include "PaireHexa.h"
#include "shell/NotationHexa.h"

#include <algorithm>

namespace olbrask {

void TablesBranchement::vider() {
    std::fill(index_.begin(), index_.end(), 0);
    adresses_.clear();
    noms_.clear();
    viderReferences();
}

void TablesBranchement::ajouter(std::int32_t Adresse, QStringView Prefixe) {
    const std::int32_t a = Adresse & 0xFFFF;
    if (index_[static_cast<std::size_t>(a)] != 0) return;
    const QString chiffres = F_ValeurEnHexa4(a);
    adresses_.push_back(chiffres);
    noms_.push_back(Prefixe.toString() + chiffres);
    index_[static_cast<std::size_t>(a)] = NbAdrBranch();
}

void TablesBranchement::viderReferences() {
    references_.clear();
    lignes_.assign(adresses_.size(), {});
}

void TablesBranchement::ajouterReference(QStringView Cible, QStringView NumLigne) {
    references_.push_back(Cible.toString() + QStringLiteral("--") + NumLigne.toString());
    if (Cible.size() != 4) return;
    const int fort = paire::octetMajuscule(Cible.first(2));
    const int faible = paire::octetMajuscule(Cible.last(2));
    if (fort < 0 || faible < 0) return;
    if (const int i = indexDe(fort << 8 | faible))
        lignes_[static_cast<std::size_t>(i - 1)].push_back(NumLigne.toString());
}

} // namespace olbrask
