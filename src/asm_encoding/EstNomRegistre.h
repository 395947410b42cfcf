#pragma once

#include "m6809/NomsRegistres.h"
#include "platform/Texte.h"

#include <QStringView>

namespace olbrask::encodage {

// A register name, compared exactly: no operand term and no label may be one.
inline bool estNomRegistre(QStringView nom) {
    if (nom.size() > 3) return false; // longer than any of them
    for (QStringView r : m6809::NomsRegistres)
        if (texte::egal(nom, r)) return true;
    return false;
}

} // namespace olbrask::encodage
