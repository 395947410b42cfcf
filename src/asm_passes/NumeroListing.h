#pragma once

#include "LigneListing.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NumeroLigne.h"

#include <QString>
#include <cstdint>

namespace olbrask {

// The number a field shows for a line number that is not negative: its last five digits.
inline std::int32_t F_NumeroDuChamp(std::int32_t Numero) {
    return Numero % 100000;
}

// A line number written into its field as "00000" gives it: five digits with leading
// zeros. The field's room is used again. The listing counts its data lines too, so it
// may pass 99999: the field then holds the number's last five digits.
inline void S_NumeroDansChamp(ChampFixe<5>& Champ, std::int32_t Numero) {
    static_assert(ChampFixe<5>::largeur == ChiffresNumeroLigne);
    if (Numero < 0) {
        Champ = QString::number(Numero).rightJustified(5, u'0');
        return;
    }
    char16_t chiffres[ChiffresNumeroLigne];
    ecrireNumeroLigne(chiffres, static_cast<std::uint32_t>(Numero));
    Champ = QStringView(chiffres, ChiffresNumeroLigne);
}

// The number of the line in hand into its field and into NumLigneEnCours, which the
// errors recorded meanwhile name: a copy, not a share, as the field is written again
// at every line.
inline void S_NumeroLigneEnCours(ChampFixe<5>& Champ, std::int32_t Numero) {
    S_NumeroDansChamp(Champ, Numero);
    Champ.copierDans(commun().NumLigneEnCours);
}

} // namespace olbrask
