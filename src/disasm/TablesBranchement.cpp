#include "TablesBranchement.h"

#include "LigneDesassemblage.h"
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
    std::int32_t ligne = 0;
    for (QChar c : NumLigne)
        ligne = ligne * 10 + (c.isDigit() ? c.unicode() - u'0' : 0);
    // The targets are the digits of the tables, their texts shared.
    int i = 0;
    if (Cible.size() == 4) {
        const int fort = paire::octetMajuscule(Cible.first(2));
        const int faible = paire::octetMajuscule(Cible.last(2));
        if (fort >= 0 && faible >= 0) i = indexDe(fort << 8 | faible);
    }
    references_.push_back(
        {i ? adresses_[static_cast<std::size_t>(i - 1)] : Cible.toString(), ligne});
    if (i) lignes_[static_cast<std::size_t>(i - 1)].push_back(ligne);
}

QString TablesBranchement::TabRefBranch(int i) const {
    const Reference& r = references_.at(static_cast<std::size_t>(i - 1));
    return r.cible + QStringLiteral("--") + numeroSurCinqChiffres(r.ligne);
}

} // namespace olbrask
