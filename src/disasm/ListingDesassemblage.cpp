#include "ListingDesassemblage.h"

#include "platform/TextFiles.h"

#include <cstring>

namespace olbrask {

void ListingDesassemblage::writeLine(std::initializer_list<QStringView> Parties) {
    if (fichier_) {
        fichier_->writeLine(Parties);
        return;
    }
    qsizetype fin = lignes_.size();
    qsizetype n = 2;
    for (QStringView partie : Parties)
        n += partie.size();
    lignes_.resize(fin + n);
    QChar* t = lignes_.data();
    for (QStringView partie : Parties) {
        std::memcpy(t + fin, partie.data(),
                    static_cast<std::size_t>(partie.size()) * sizeof(QChar));
        fin += partie.size();
    }
    t[fin] = u'\r';
    t[fin + 1] = u'\n';
}

} // namespace olbrask
