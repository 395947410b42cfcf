#include "LigneDesassemblage.h"

namespace olbrask {

namespace {

void cinqChiffres(QChar* sortie, std::int32_t numero) {
    auto reste = static_cast<std::uint32_t>(numero);
    for (int i = largeurChamp(Champ::NumLigne) - 1; i >= 0; --i) {
        sortie[i] = QChar(u'0' + reste % 10);
        reste /= 10;
    }
}

} // namespace

void LigneDesassemblage::poserNumero(std::int32_t numero) {
    cinqChiffres(texte_.data(), numero);
}

QString numeroSurCinqChiffres(std::int32_t numero) {
    QString texte(largeurChamp(Champ::NumLigne), Qt::Uninitialized);
    cinqChiffres(texte.data(), numero);
    return texte;
}

} // namespace olbrask
