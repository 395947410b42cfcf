#include "LigneDesassemblage.h"

#include "shell/NumeroLigne.h"

#include <array>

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

} // namespace

void LigneDesassemblage::poserNumero(std::int32_t numero) {
    static_assert(largeurChamp(Champ::NumLigne) == ChiffresNumeroLigne);
    char* chiffres = texte_.data() + debutChamp(Champ::NumLigne);
    if (numero_ != AucunNumero && numero == numero_ + 1)
        avancerNumeroLigne(chiffres);
    else
        ecrireNumeroLigne(chiffres, static_cast<std::uint32_t>(numero));
    numero_ = numero;
    fin(Champ::NumLigne) = largeurChamp(Champ::NumLigne);
}

void LigneDesassemblage::lireColonnes(QByteArrayView ligne) {
    constexpr int debut = debutChamp(Champ::Separ1);
    const qsizetype n = std::clamp<qsizetype>(ligne.size(), debut, LongueurLigneDesassemblage);
    texte::copier(texte_.data() + debut, ligne.data() + debut, n - debut);
    texte::blanchir(texte_.data() + n, LongueurLigneDesassemblage - n);
    for (int i : ColonnesSeparateurs)
        texte_[static_cast<std::size_t>(i)] = ' ';
    const std::int8_t numero = fin(Champ::NumLigne);
    fins_.fill(-1);
    fin(Champ::NumLigne) = numero;
}

} // namespace olbrask
