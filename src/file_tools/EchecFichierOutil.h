#pragma once

#include "platform/FileError.h"

#include <QString>

namespace olbrask {

// A file a job could not read or write: the heading ("T002 : Le fichier ..."), then
// "Erreur n° " with the number and the description, then "Fichier concerné : " and
// the file.
QString texteEchecFichierOutil(const QString& Entete, const platform::FileError& Erreur,
                               const QString& Chemin);

} // namespace olbrask
