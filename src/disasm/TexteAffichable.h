#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace olbrask {

// The text with its control characters (line ends, tabulations, NUL ...) shown by
// their display characters: what the input holds goes into the listing without ever
// breaking a line of it or a column of the assembler.
QString F_TexteAffichable(QStringView Texte);
bool F_EstAffichable(QStringView Texte);
// The same for the bytes of the input, each one character of the code page.
QString F_TexteAffichable(QByteArrayView Octets);
bool F_EstAffichable(QByteArrayView Octets);

} // namespace olbrask
