#pragma once

#include <QString>
#include <QStringView>

namespace olbrask {

// The bytes at most one FCB line of the listing holds: the assembler takes ten items.
inline constexpr int OctetsParLigneFCB = 8;

// The operand of an FCB line for bytes given as their digits: "$12,$34,...".
QString F_OperandeFCB(QStringView Chiffres);

} // namespace olbrask
