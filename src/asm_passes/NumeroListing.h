#pragma once

#include "LigneListing.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace olbrask {

// The number a field shows for a line number that is not negative: its last five digits.
inline std::int32_t F_NumeroDuChamp(std::int32_t Numero) {
    return Numero % 100000;
}

// A line number written into its field as "00000" gives it: five digits with leading
// zeros. The field's room is used again. The listing counts its data lines too, so it
// may pass 99999: the field then holds the number's last five digits.
inline void S_NumeroDansChamp(ChampFixe<5>& Champ, std::int32_t Numero) {
    if (Numero < 0) {
        Champ = QString::number(Numero).rightJustified(5, u'0');
        return;
    }
    Numero = F_NumeroDuChamp(Numero);
    // The first digit, then two pairs from the table of the hundred pairs, gathered in
    // a word and a character: the field reads them back at once in the same widths.
    static constexpr auto paires = [] {
        std::array<std::uint32_t, 100> p{};
        for (int i = 0; i < 100; ++i)
            p[i] = (u'0' + i / 10) | static_cast<std::uint32_t>(u'0' + i % 10) << 16;
        return p;
    }();
    const int reste = Numero % 10000;
    const std::uint32_t centaines = paires[static_cast<std::size_t>(reste / 100)];
    const std::uint32_t unites = paires[static_cast<std::size_t>(reste % 100)];
    const std::uint64_t quatre = static_cast<std::uint64_t>(u'0' + Numero / 10000) |
                                 static_cast<std::uint64_t>(centaines) << 16 |
                                 static_cast<std::uint64_t>(unites & 0xFFFF) << 48;
    const auto dernier = static_cast<char16_t>(unites >> 16);
    static_assert(std::endian::native == std::endian::little);
    char16_t chiffres[5];
    std::memcpy(chiffres, &quatre, 8);
    chiffres[4] = dernier;
    Champ = QStringView(chiffres, 5);
}

// The number of the line in hand into its field and into NumLigneEnCours, which the
// errors recorded meanwhile name: a copy, not a share, as the field is written again
// at every line.
inline void S_NumeroLigneEnCours(ChampFixe<5>& Champ, std::int32_t Numero) {
    S_NumeroDansChamp(Champ, Numero);
    Champ.copierDans(commun().NumLigneEnCours);
}

} // namespace olbrask
