#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

namespace olbrask {

// A zone of a listing line as the legend "FORMAT  D'UNE  LIGNE" draws it: where it starts,
// the letters that fill it on the sample line, and its own line, where the letters (as many
// as lettresDecrites) are followed by " = " and the description.
struct ZoneLegende {
    int colonne; // the first column, from 1
    int largeur;
    QChar lettre;
    int lettresDecrites;
    QString description;
};

// The zones from the line number to the comment.
using ZonesLegende = std::array<ZoneLegende, 9>;

// The twenty lines of the legend: its title, the rulers of the columns, the sample line, and
// a line for each zone, the last first, under the marks of the zones before it.
QStringList lignesLegendeZones(const ZonesLegende& Zones);

} // namespace olbrask
