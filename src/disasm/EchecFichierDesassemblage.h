#pragma once

#include "platform/FileError.h"

#include <QString>

namespace olbrask {

// The box of a file of the run that cannot be read or written whole: "D065 : Erreur n° ",
// the number, the system's text and the file.
QString F_TexteEchecFichierDesassemblage(const platform::FileError& Erreur, const QString& Chemin);

} // namespace olbrask
