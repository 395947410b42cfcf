#pragma once

#include "LigneListing.h"

#include <QString>

namespace olbrask {

// Pass 1's checks of a split line, in their fixed order: the mnemonic, the form of
// the operand, the label; then the line's EQU constant or label joins its table.
// The first error sets MessageErreurEnCours, is recorded, and ends the checks.
void S_ControlesLigne(ZonesLigne& Zones, const QString& NumLigne,
                      const DispositionZones& Disposition);

// A text that reads as a decimal number: a sign, digits with a decimal point, an
// exponent ("12", "-1.5", "1E3").
bool estTexteNumerique(QStringView Texte);

} // namespace olbrask
