#pragma once

#include "platform/Hexa.h"

#include <QString>
#include <QStringView>
#include <cstdint>

// Small pieces shared by the notation functions; not for other callers.
namespace olbrask::notation {

// Removes the first character when it is c.
inline bool retireEnTete(QStringView& texte, char16_t c) {
    if (texte.isEmpty() || texte.front() != c) return false;
    texte = texte.sliced(1);
    return true;
}

// The value of a digit of either case; any other character counts 0: the callers pass
// hexadecimal digits only.
inline int poidsChiffreHexa(QChar c) {
    const int v = hexa::chiffre(c);
    return v < 0 ? 0 : v;
}

// The low 4 × digits bits of the value as upper-case digits with leading zeros.
inline QString chiffresHexa(std::uint32_t valeur, int chiffres) {
    QString resultat(chiffres, Qt::Uninitialized);
    hexa::ecrireChiffres(reinterpret_cast<char16_t*>(resultat.data()), valeur, chiffres);
    return resultat;
}

} // namespace olbrask::notation
