#pragma once

#include "SaisieNombre.h"

#include <QChar>
#include <QString>
#include <array>
#include <optional>

namespace olbrask {

// The greatest column number, count of columns or of blanks an operation takes.
inline constexpr int ColonneMaxi = 32767;
// The smallest value a box may hold (B takes a negative count).
inline constexpr int SaisieMini = -32768;

// The boxes of an operation's row as the checks read them, in the row's order.
using SaisiesOperation = std::array<SaisieNombre, 2>;

// The first check of the list of operation Lettre (A to I) that fails, as its box's
// text; nothing when all pass. Fichier: the chosen path is not empty once its blanks
// are gone.
std::optional<QString> premierRefusOperation(QChar Lettre, bool Fichier,
                                             const SaisiesOperation& Saisies);

} // namespace olbrask
