#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

namespace olbrask::test {

// The bytes the export writes for the entry page on 19/12/2026 with version 2.12: the date
// line, an empty line, the page and the line end it lacks. Its accents are those of Latin-1,
// where code page 1252 puts them too.
inline QByteArray exportPageEntete() {
    return QString::fromUtf16(
               u"Impression le 19/12/2026\r\n"
               u"\r\n"
               u"\r\n"
               u"                             * * * * * CHOISIR UN DES BOUTONS CI-DESSUS * * * * * "
               u"\r\n"
               u"\r\n"
               u"\r\n"
               u"    OLBRASK v2.12                                            m.a.j. 09/07/2024\r\n"
               u"\r\n"
               u"    Le langage assembleur étant un langage rigoureux, l'assembleur-désassembleur "
               u"OLBRASK est beaucoup\r\n"
               u"    moins permissif dans ce qu'il accepte d'assembler que certains autres "
               u"assembleurs, notamment certains\r\n"
               u"    assembleurs de constructeurs américains.\r\n"
               u"\r\n"
               u"    Pour assembler des programmes sources avec le OLBRASK, il faut faire les "
               u"trois choses suivantes :\r\n"
               u"    1) Enregistrer le fichier source au format texte ANSI et non pas au format "
               u"Unicode.\r\n"
               u"    2) Remplacer les astérisques qui marquent les commentaires par des "
               u"points-virgules.\r\n"
               u"    3) Mettre un point-virgule devant chaque commentaire.\r\n"
               u"       Le point-virgule \";\" est le seul et unique caractère que le OLBRASK "
               u"prend comme début de commentaire,\r\n"
               u"       l'astérisque \"*\" étant réservé aux opérations et aux expressions "
               u"arithmétiques.\r\n"
               u"\r\n"
               u"                             * * * * * CHOISIR UN DES BOUTONS CI-DESSUS * * * * * "
               u"\r\n")
        .toLatin1();
}

// The longer documents' exports, under the same date and version, are held by their length
// and SHA-256 digest.
struct EmpreinteExport {
    qsizetype taille;
    const char* sha256;
};
inline constexpr EmpreinteExport ExportNormeS1S9 = {
    7856, "cd74c83596fc25258eb4d9a134528029707956b7809932aefb0985edef16b4df"};
inline constexpr EmpreinteExport ExportAssembleur = {
    22211, "171e5905c902db9a145706fe3dfeebcc274034015bad29939da2d43b78d8204c"};

inline QString sha256(const QByteArray& octets) {
    return QString::fromLatin1(
        QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex());
}

} // namespace olbrask::test
