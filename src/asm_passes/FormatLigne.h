#pragma once

#include "LigneListing.h"

#include <QStringList>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// The legend "FORMAT  D'UNE  LIGNE": 20 lines that explain the columns of a line
// for the current zone widths.
QStringList lignesFormatLigne(const DispositionZones& Disposition);

// Writes the legend into an open file, each line behind TxPremCarParLigne.
void SN_ImpressFormatLigne(platform::TextWriter& Numfic, const QString& TxPremCarParLigne,
                           const DispositionZones& Disposition);

} // namespace olbrask
