#include "ListingDesassemblage.h"

#include "platform/TextFiles.h"

#include <cstring>

namespace olbrask {

void ListingDesassemblage::writeLine(std::initializer_list<QStringView> Parties) {
    fichier_.writeLine(Parties);
    if (!gardees_) return;
    qsizetype fin = gardees_->size();
    qsizetype n = 2;
    for (QStringView partie : Parties)
        n += partie.size();
    gardees_->resize(fin + n);
    QChar* t = gardees_->data();
    for (QStringView partie : Parties) {
        std::memcpy(t + fin, partie.data(),
                    static_cast<std::size_t>(partie.size()) * sizeof(QChar));
        fin += partie.size();
    }
    t[fin] = u'\r';
    t[fin + 1] = u'\n';
}

} // namespace olbrask
