#pragma once

#include "platform/FileError.h"

#include <QString>

namespace olbrask {

class frm_Affich_Assembleur;

// An output of pass 3 that could not be written whole (disk full, permission): a
// critical box with the code, the description, the number and the file. Counts the
// failure, so that the run does not end with the box of an assembly without error.
void S_BoiteEchecEcriture(frm_Affich_Assembleur& Fenetre, const QString& Code,
                          const platform::FileError& Erreur, const QString& Chemin);

} // namespace olbrask
