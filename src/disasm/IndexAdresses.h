#pragma once

#include "EnsembleAdresses.h"

#include <cstdint>
#include <vector>

namespace olbrask {

// The entries of a table (numbered from 1) found by their address of memory. A run first
// fills its tables, then reads them: the lookups go through a set of bits and a dense list
// of the entries in the order of their addresses, some kilobytes that stay in the cache
// where an index of 64 K entries would not. The list is made again at the first lookup
// after the table grew.
class IndexAdresses {
public:
    void vider();
    bool contient(std::int32_t Adresse) const { return adresses_.contient(Adresse); }
    // An address the index does not hold yet, with its entry.
    void ajouter(std::int32_t Adresse, int Entree);
    // The entry of an address; 0 when the index does not hold it.
    int entree(std::int32_t Adresse) const {
        if (!adresses_.contient(Adresse)) return 0;
        if (parRang_.size() != ajouts_.size()) classer();
        return parRang_[static_cast<std::size_t>(adresses_.rang(Adresse, avant_))];
    }

private:
    void classer() const;

    struct Ajout {
        std::int32_t adresse;
        int entree;
    };
    EnsembleAdresses adresses_;
    std::vector<Ajout> ajouts_;
    mutable EnsembleAdresses::Comptes avant_{};
    mutable std::vector<int> parRang_;
};

} // namespace olbrask
