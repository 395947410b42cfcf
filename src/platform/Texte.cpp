#include "Texte.h"

#include "Cp1252.h"

namespace olbrask::texte {

qsizetype position(QStringView texte, QStringView motif, qsizetype de) {
    if (de < 1) de = 1;
    if (de > texte.size() + 1) return 0;
    if (motif.size() == 1) return indexDe(texte, motif.front().unicode(), de - 1) + 1;
    if (motif.isEmpty() || motif.size() > 4) {
        const qsizetype trouve = texte.indexOf(motif, de - 1);
        return trouve < 0 ? 0 : trouve + 1;
    }
    // Short motifs in short operands: a plain scan costs less than the general search.
    return indexDe(texte, motif, de - 1) + 1;
}

QString majusculesAscii(QStringView texte) {
    QString resultat = texte.toString();
    for (QChar& c : resultat)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return resultat;
}

int codeCaractere(QChar c) {
    char octet;
    platform::encodeCp1252Into(&octet, QStringView(&c, 1));
    return static_cast<unsigned char>(octet);
}

} // namespace olbrask::texte
