#pragma once

#include "ResultatTraitement.h"
#include "platform/FileError.h"

#include <QString>

namespace olbrask {

// The output of a conversion beside its input: the input's name without its
// extension, the tail ("----Traité de Txt en TxtS1S9 "), the stamp and ".txt".
QString cheminSortieS1S9(const QString& Entree, const QString& Queue);

// The boxes of a file a conversion could not read or write.
ResultatTraitement refusLectureS1S9(const platform::FileError& Erreur, const QString& Entree);
ResultatTraitement refusEcritureS1S9(const platform::FileError& Erreur, const QString& Sortie);

} // namespace olbrask
