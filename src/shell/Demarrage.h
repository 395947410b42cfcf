#pragma once

#include <QString>

namespace olbrask {

// The start-up's search for the settings file over C:, D:, E: and F:, then its
// creation or its reading. A search that finds no usable WINDOWS folder shows
// P010 under the window's title and ends the program.
void rechercheFichierIniAuDemarrage(const QString& TitreFenetre);

} // namespace olbrask
