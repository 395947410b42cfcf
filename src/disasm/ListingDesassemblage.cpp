#include "ListingDesassemblage.h"

#include "platform/Cp1252.h"
#include "platform/TextFiles.h"

#include <algorithm>

namespace olbrask {

void ListingDesassemblage::writeLine(std::initializer_list<QStringView> Parties) {
    if (fichier_) {
        fichier_->writeLine(Parties);
        return;
    }
    qsizetype n = 2;
    for (QStringView partie : Parties)
        n += partie.size();
    if (taille_ + n > place_) agrandir(std::max(2 * place_, taille_ + n));
    char* t = octets_.get() + taille_;
    for (QStringView partie : Parties) {
        platform::encodeCp1252Into(t, partie);
        t += partie.size();
    }
    t[0] = '\r';
    t[1] = '\n';
    taille_ += n;
}

void ListingDesassemblage::agrandir(qsizetype Octets) {
    auto plus = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(Octets));
    std::copy_n(octets_.get(), taille_, plus.get());
    octets_ = std::move(plus);
    place_ = Octets;
}

} // namespace olbrask
