#include "LegendeZones.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// Blanks after the text up to the column before colonne.
void jusquA(QString& texte, int colonne) {
    if (texte.size() < colonne - 1) texte += QString(colonne - 1 - texte.size(), u' ');
}

// A "|" in the first column of each of the first n zones.
QString marques(const ZonesLegende& zones, int n) {
    QString texte;
    for (int i = 0; i < n; ++i) {
        jusquA(texte, zones[static_cast<std::size_t>(i)].colonne);
        texte += u'|';
    }
    return texte;
}

QString description(const ZonesLegende& zones, int i) {
    const ZoneLegende& z = zones[static_cast<std::size_t>(i)];
    QString texte = marques(zones, i);
    jusquA(texte, z.colonne);
    return texte + QString(z.lettresDecrites, z.lettre) + u" = "_s + z.description;
}

QString ligneExemple(const ZonesLegende& zones) {
    QString texte;
    for (const ZoneLegende& z : zones) {
        jusquA(texte, z.colonne);
        texte += QString(z.largeur, z.lettre);
    }
    return texte;
}

} // namespace

QStringList lignesLegendeZones(const ZonesLegende& Zones) {
    QStringList lignes;
    lignes << QString() << QString() << u"FORMAT  D'UNE  LIGNE"_s << QString(20, u'-') << QString();
    lignes << u"1        10        20        30        40        50        60        "_s
              u"70        80        90        100       110"_s;
    lignes << u"----+----|"_s.repeated(11) + u"---"_s;
    lignes << ligneExemple(Zones) << marques(Zones, 9);
    for (int i = 8; i >= 5; --i)
        lignes << description(Zones, i);
    lignes << marques(Zones, 5) + u"    "_s;
    for (int i = 4; i >= 2; --i)
        lignes << description(Zones, i);
    lignes << marques(Zones, 2) << description(Zones, 1) << description(Zones, 0);
    return lignes;
}

} // namespace olbrask
