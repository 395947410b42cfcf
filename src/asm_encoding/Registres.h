#pragma once

#include "platform/Texte.h"

#include <QStringView>
#include <array>

namespace olbrask::encodage {

// The register names of the 6809, compared exactly: no operand term and no label may be one.
inline constexpr std::array<QStringView, 11> NomsRegistres{u"PC", u"Y", u"X", u"S",  u"U",  u"DP",
                                                           u"A",  u"B", u"D", u"CC", u"PCR"};

inline bool estNomRegistre(QStringView nom) {
    if (nom.size() > 3) return false; // longer than any of them
    for (QStringView r : NomsRegistres)
        if (texte::egal(nom, r)) return true;
    return false;
}

} // namespace olbrask::encodage
