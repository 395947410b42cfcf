#include "LigneDesassemblage.h"

#include <array>
#include <cstring>

namespace olbrask {

namespace {

// The columns (from 0) of the eight separators.
constexpr std::array<int, 10> colonnesSeparateurs() {
    std::array<int, 10> colonnes{};
    std::size_t n = 0;
    for (Champ c : {Champ::Separ1, Champ::Separ2, Champ::Separ3, Champ::Separ4, Champ::Separ5,
                    Champ::Separ6, Champ::Separ7, Champ::Separ8})
        for (int i = 0; i < largeurChamp(c); ++i)
            colonnes[n++] = debutChamp(c) + i;
    return colonnes;
}
constexpr std::array<int, 10> ColonnesSeparateurs = colonnesSeparateurs();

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

void LigneDesassemblage::lireColonnes(QStringView ligne) {
    QChar* t = texte_.data();
    const qsizetype n =
        ligne.size() < LongueurLigneDesassemblage ? ligne.size() : LongueurLigneDesassemblage;
    std::memcpy(t, ligne.data(), static_cast<std::size_t>(n) * sizeof(QChar));
    for (qsizetype i = n; i < LongueurLigneDesassemblage; ++i)
        t[i] = u' ';
    for (int i : ColonnesSeparateurs)
        t[i] = u' ';
}

QString numeroSurCinqChiffres(std::int32_t numero) {
    QString texte(largeurChamp(Champ::NumLigne), Qt::Uninitialized);
    cinqChiffres(texte.data(), numero);
    return texte;
}

} // namespace olbrask
