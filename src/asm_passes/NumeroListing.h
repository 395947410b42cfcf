#pragma once

#include "LigneListing.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <QString>
#include <array>
#include <cstdint>
#include <cstring>

namespace olbrask {

// A line number written into its field as "00000" gives it: five digits with leading
// zeros. The field's room is used again. The listing counts its data lines too, so it
// may pass 99999: the field then holds the number's last five digits.
inline void S_NumeroDansChamp(ChampFixe<5>& Champ, std::int32_t Numero) {
    if (Numero < 0) {
        Champ = QString::number(Numero).rightJustified(5, u'0');
        return;
    }
    Numero %= 100000;
    // The first digit, then two pairs from the table of the hundred pairs.
    static constexpr auto paires = [] {
        std::array<char16_t, 200> p{};
        for (int i = 0; i < 100; ++i) {
            p[2 * i] = static_cast<char16_t>(u'0' + i / 10);
            p[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
        }
        return p;
    }();
    const int reste = Numero % 10000;
    char16_t chiffres[5];
    chiffres[0] = static_cast<char16_t>(u'0' + Numero / 10000);
    std::memcpy(chiffres + 1, &paires[2 * static_cast<std::size_t>(reste / 100)], 4);
    std::memcpy(chiffres + 3, &paires[2 * static_cast<std::size_t>(reste % 100)], 4);
    Champ = QStringView(chiffres, 5);
}

// The number of the line in hand into its field and into NumLigneEnCours, which the
// errors recorded meanwhile name: a copy, not a share, as the field is written again
// at every line.
inline void S_NumeroLigneEnCours(ChampFixe<5>& Champ, std::int32_t Numero) {
    S_NumeroDansChamp(Champ, Numero);
    texte::assignerTexte(commun().NumLigneEnCours, Champ.texte());
}

} // namespace olbrask
