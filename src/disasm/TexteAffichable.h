#pragma once

#include <QString>
#include <QStringView>

namespace olbrask {

// The text with its control characters (line ends, tabulations, NUL ...) shown by
// their display characters: what the input holds goes into the listing without ever
// breaking a line of it or a column of the assembler.
QString F_TexteAffichable(QStringView Texte);
bool F_EstAffichable(QStringView Texte);

} // namespace olbrask
