#pragma once

#include "help/DocumentsAide.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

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

// The rank of the first line that holds a text; a line missing fails the test and gives 0.
inline qsizetype rangLigneAvec(const QStringList& lignes, const QString& texte) {
    for (qsizetype i = 0; i < lignes.size(); ++i)
        if (lignes[i].contains(texte)) return i;
    ADD_FAILURE() << "the documentation has no line with " << qPrintable(texte);
    return 0;
}

} // namespace olbrask::test
