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

// The two digits of each number from 0 to 99.
constexpr std::array<std::array<char, 2>, 100> DeuxChiffres = [] {
    std::array<std::array<char, 2>, 100> t{};
    for (int i = 0; i < 100; ++i)
        t[static_cast<std::size_t>(i)] = {static_cast<char>('0' + i / 10),
                                          static_cast<char>('0' + i % 10)};
    return t;
}();

void cinqChiffres(char* sortie, std::int32_t numero) {
    static_assert(largeurChamp(Champ::NumLigne) == 5);
    const auto n = static_cast<std::uint32_t>(numero) % 100000;
    const auto& haut = DeuxChiffres[n / 1000 % 100];
    const auto& bas = DeuxChiffres[n % 100];
    sortie[0] = haut[0];
    sortie[1] = haut[1];
    sortie[2] = static_cast<char>('0' + n / 100 % 10);
    sortie[3] = bas[0];
    sortie[4] = bas[1];
}

} // namespace

void LigneDesassemblage::poserNumero(std::int32_t numero) {
    char* chiffres = texte_.data() + debutChamp(Champ::NumLigne);
    // Most lines take the number after the one the field holds: its last digits move on.
    if (numero_ != AucunNumero && numero == numero_ + 1 && numero % 100000 != 0) {
        int i = 4;
        while (chiffres[i] == '9')
            chiffres[i--] = '0';
        ++chiffres[i];
    } else {
        cinqChiffres(chiffres, numero);
    }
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

QString numeroSurCinqChiffres(std::int32_t numero) {
    char chiffres[5];
    cinqChiffres(chiffres, numero);
    return QString::fromLatin1(chiffres, 5);
}

} // namespace olbrask
