#pragma once

#include <QString>
#include <optional>

namespace olbrask {

// Pass 2's check of an FCC operand, item by item, and the number of bytes pass 3
// will give it; nothing when an item fails, its error recorded and left in
// MessageErreurEnCours (A204 to A223, or F4101 for a "$" of more than 4 digits).
std::optional<int> F_TailleDonneesFCC(const QString& TxOperande, const QString& AdresseHexa);

} // namespace olbrask
