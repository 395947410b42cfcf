#pragma once

#include "LigneListing.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <QString>
#include <cstdint>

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
    char16_t chiffres[5];
    for (int i = 4; i >= 0; --i) {
        chiffres[i] = static_cast<char16_t>(u'0' + Numero % 10);
        Numero /= 10;
    }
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
