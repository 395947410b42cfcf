#include "IndexAdresses.h"

namespace olbrask {

void IndexAdresses::vider() {
    adresses_.vider();
    ajouts_.clear();
    parRang_.clear();
}

void IndexAdresses::ajouter(std::int32_t Adresse, int Entree) {
    adresses_.ajouter(Adresse);
    ajouts_.push_back({Adresse, Entree});
}

void IndexAdresses::classer() const {
    avant_ = adresses_.comptesAvant();
    parRang_.assign(ajouts_.size(), 0);
    for (const Ajout& a : ajouts_)
        parRang_[static_cast<std::size_t>(adresses_.rang(a.adresse, avant_))] = a.entree;
}

} // namespace olbrask
