#pragma once

#include <QString>

namespace olbrask {

// The data of an FCC operand into CodesHexaDonnees (emptied first): strings between
// double quotes or "|", character constants, hexadecimal, octal, binary and decimal
// numbers, constant names, separated by commas outside strings. The operand is
// trimmed in the caller's variable. Errors S0501 to S0504 end the call, keeping the
// bytes of the items before them.
void S_CodesHexaDonneesFCC(QString& operande, const QString& adresse);

} // namespace olbrask
