#pragma once

#include "platform/FileError.h"

#include <QString>

namespace olbrask {

// The export of the help text on screen: into the settings folder C:\WINDOWS, under
// NumVersion, one blank, the document's tag and ".txt".
QString F_CheminImpressionAide(const QString& NomDoc);

// "Impression le " and the date, an empty line, then the text followed by CRLF. The
// file is replaced whole or not at all: the first failure comes back.
platform::FileError S_EcritureImpressionAide(const QString& Chemin, const QString& Texte);

// The notices of the export: each names the file and the host folder of C:\WINDOWS,
// where the user finds it.
QString F_MessageImpressionTerminee(const QString& Chemin);
QString F_MessageEchecImpression(const QString& Chemin, const platform::FileError& Erreur);

} // namespace olbrask
