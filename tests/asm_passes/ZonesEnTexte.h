#pragma once

#include "asm_passes/LigneListing.h"

#include <QString>

namespace olbrask::test {

// The source zones as a line of the listing holds them, one after the other: label,
// mnemonic cell, operand, separator and comment.
inline QString zonesEnTexte(const ZonesLigne& Zones) {
    return Zones.ZoneEtiquette + u' ' + Zones.ZoneMnemonique.Mnemonique.texte() + u' ' +
           Zones.ZoneOperande + Zones.SeparateurCommentaire + Zones.ZoneCommentaire;
}

} // namespace olbrask::test
