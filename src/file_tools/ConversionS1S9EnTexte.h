#pragma once

#include "EnregistrementS1.h"
#include "ResultatTraitement.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace olbrask {

// The S1 records of a file, given line by line, joined into one run of digit pairs:
// the address of the first record for the header line, then the data of every record
// in file order. A record that is not whole, whose checksum is wrong, whose address
// does not follow the previous record's data or whose data would pass $FFFF stops the
// reading with its box. Lines of other types are passed over, whatever their length.
class LecteurS1S9 {
public:
    // The longest S1 line: "S1", the count FF and its 255 bytes.
    static constexpr qsizetype LongueurMaxi = 4 + 2 * 255;

    // One line of the file, numbered from 1; false once a record is refused. A line
    // longer than any record is given by its first LongueurMaxi characters, Coupee.
    bool ligne(QStringView Ligne, qint64 Numero, bool Coupee = false);

    // "Ce programme a été implanté en $" and characters 5 to 8 of the first S1 line, once
    // read, whether it is a record or is refused.
    QString Entete;
    QString Donnees; // the records' data, upper-case
    QString Refus;   // the box of the refused record, empty while none is

private:
    std::int64_t adresseSuivante_ = -1;
    LectureS1 lu_;
};

// "S1S9 ---> Texte": the records of the input into the header line and the run of
// digits, beside it. A refused record ends the output with the records before it.
ResultatTraitement convertirS1S9EnTexte(const QString& Entree);

} // namespace olbrask
