#pragma once

#include <QString>

namespace olbrask {

// Sets the eleven settings to their defaults for the drive root ("C:\" and so on)
// and writes the settings file.
void S_CreationFichierIniParDefaut(const QString& Racine);
// Rewrites the whole settings file from the settings in memory.
void S_EcritureFichierIni();
// Reads the settings file into the settings in memory.
void S_LectureFichierIni();

} // namespace olbrask
