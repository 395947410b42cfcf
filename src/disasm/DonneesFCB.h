#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace olbrask {

// The bytes at most one FCB line of the listing holds: the assembler takes ten items.
inline constexpr int OctetsParLigneFCB = 8;

// The operand of an FCB line for bytes given as their digits: "$12,$34,...".
QByteArray F_OperandeFCB(QByteArrayView Chiffres);

} // namespace olbrask
