#pragma once

#include "LigneListing.h"

#include <QString>
#include <optional>

namespace olbrask {

namespace m6809 {
struct FicheMnemonique;
}

// Pass 1's checks of a split line, in their fixed order: the mnemonic, the form of
// the operand, the label; then the line's EQU constant or label joins its table,
// known to the forward-reference rule by LigneDansFichier (the ordinal of the line
// in the pass-1 file) when given, by NumLigne otherwise. Fiche is the card of the
// mnemonic that the split looked up (nullptr: no card).
// The first error sets MessageErreurEnCours, is recorded, and ends the checks.
void S_ControlesLigne(ZonesLigne& Zones, const QString& NumLigne,
                      const DispositionZones& Disposition, std::optional<int> LigneDansFichier,
                      const m6809::FicheMnemonique* Fiche);

// A text that reads as a decimal number: a sign, digits with a decimal point, an
// exponent ("12", "-1.5", "1E3").
bool estTexteNumerique(QStringView Texte);

} // namespace olbrask
