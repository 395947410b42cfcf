#pragma once

#include "ResultatTraitement.h"

#include <QString>

namespace olbrask {

// "Texte ---> S1S9": the input's hexadecimal digit pairs cut into S1 records of
// Taille bytes (the last one shorter) from the address on, then the end record. An
// input that is not a whole run of pairs within $0000-$FFFF is refused before any
// record is written.
ResultatTraitement convertirTexteEnS1S9(const QString& Entree, int Adresse, int Taille);

} // namespace olbrask
