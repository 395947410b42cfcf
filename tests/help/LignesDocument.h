#pragma once

#include "help/DocumentsAide.h"

#include <QRegularExpression>
#include <QStringList>

namespace olbrask::test {

// The lines of a text as the help window builds it, split at its CRLF; a last line
// without one is kept.
inline QStringList lignesDocument(DocumentAide Document) {
    QStringList lignes = F_TexteDocumentAide(Document).split(QStringLiteral("\r\n"));
    if (lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

// The lines that match a pattern, in the order of the text.
inline QStringList lignesQui(const QStringList& lignes, const QString& motif) {
    const QRegularExpression expression(motif);
    QStringList trouvees;
    for (const QString& ligne : lignes)
        if (expression.match(ligne).hasMatch()) trouvees << ligne;
    return trouvees;
}

} // namespace olbrask::test
