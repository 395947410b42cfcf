#pragma once

#include "ResultatTraitement.h"
#include "platform/FileError.h"

#include <QString>
#include <cstdint>

namespace olbrask {

// One past the last byte of memory: no data of a conversion lie at or after it.
constexpr std::int64_t FinMemoire = 0x10000;

// How many bytes fit from the address to the end of memory, as the refusals tell it:
// "3 octets tiennent à partir de cette adresse.", after the caller's "au plus".
QString placeAvantFinMemoire(std::int64_t Adresse);

// The output of a conversion beside its input: the input's name without its
// extension, the tail ("----Traité de Txt en TxtS1S9 "), the stamp and ".txt".
QString cheminSortieS1S9(const QString& Entree, const QString& Queue);

// The boxes of a file a conversion could not read or write.
ResultatTraitement refusLectureS1S9(const platform::FileError& Erreur, const QString& Entree);
ResultatTraitement refusEcritureS1S9(const platform::FileError& Erreur, const QString& Sortie);

} // namespace olbrask
