#pragma once

#include <QStringView>
#include <algorithm>
#include <array>

namespace olbrask::encodage {

// The register names of the 6809, compared exactly: no operand term and no label may be one.
inline constexpr std::array<QStringView, 11> NomsRegistres{u"PC", u"Y", u"X", u"S",  u"U",  u"DP",
                                                           u"A",  u"B", u"D", u"CC", u"PCR"};

inline bool estNomRegistre(QStringView nom) {
    return std::find(NomsRegistres.begin(), NomsRegistres.end(), nom) != NomsRegistres.end();
}

} // namespace olbrask::encodage
