#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <cstring>

namespace olbrask {

// The width of a line number in the listings: "00000".
inline constexpr int ChiffresNumeroLigne = 5;

namespace detail {

// The two digits of each number below 100, as characters or as the bytes of a file.
template <typename Caractere>
inline constexpr auto DeuxChiffres = [] {
    std::array<std::array<Caractere, 2>, 100> p{};
    for (int i = 0; i < 100; ++i)
        p[static_cast<std::size_t>(i)] = {static_cast<Caractere>('0' + i / 10),
                                          static_cast<Caractere>('0' + i % 10)};
    return p;
}();

} // namespace detail

// The last five digits of a line number, with leading zeros, from Sortie on: as both
// listings number their lines, whose count may pass 99999. The digits are characters
// (char16_t) or the bytes of a line held as a file holds it (char).
template <typename Caractere>
void ecrireNumeroLigne(Caractere* Sortie, std::uint32_t Numero) {
    const auto& paires = detail::DeuxChiffres<Caractere>;
    Numero %= 100000;
    Sortie[0] = static_cast<Caractere>('0' + Numero / 10000);
    std::memcpy(Sortie + 1, paires[Numero / 100 % 100].data(), sizeof(Caractere[2]));
    std::memcpy(Sortie + 3, paires[Numero % 100].data(), sizeof(Caractere[2]));
}

// The five digits from Chiffres on, as ecrireNumeroLigne wrote them, become those of the
// next number, in place: most lines take the number after the one before, and only their
// last digits change. "99999" becomes "00000".
template <typename Caractere>
void avancerNumeroLigne(Caractere* Chiffres) {
    int i = ChiffresNumeroLigne - 1;
    while (Chiffres[i] == Caractere('9')) {
        Chiffres[i] = Caractere('0');
        if (i == 0) return;
        --i;
    }
    ++Chiffres[i];
}

// The five digits of a line number as a text: its last five, with leading zeros.
inline QString numeroSurCinqChiffres(std::int32_t Numero) {
    char16_t chiffres[ChiffresNumeroLigne];
    ecrireNumeroLigne(chiffres, static_cast<std::uint32_t>(Numero));
    return QStringView(chiffres, ChiffresNumeroLigne).toString();
}

} // namespace olbrask
