#pragma once

#include <QString>
#include <QStringView>

namespace olbrask {

// The record that closes every S1/S9 file written.
inline constexpr QStringView EnregistrementFinS9 = u"S9030000FC";

// The S1 record of the data (upper-case digit pairs) at the address: "S1", the count
// of the bytes after it, the address, the data and the checksum.
QString enregistrementS1(int Adresse, QStringView Donnees);
// The same into a line whose room serves again from record to record.
void ecrireEnregistrementS1(QString& Ligne, int Adresse, QStringView Donnees);

// An S1 line read back: its fields when it holds a whole record, else what is wrong.
struct LectureS1 {
    enum class Defaut {
        Aucun,
        Caractere, // a character after "S1" is not a hexadecimal digit
        Compte,    // the count leaves no room for the address and the checksum
        Longueur,  // the line is longer or shorter than its count says
        CheckSum,
    };
    Defaut defaut = Defaut::Aucun;
    int Compte = 0;
    int Adresse = 0;
    QString Champs;                  // the digits after "S1", upper-case
    int CheckSumCalcule = 0;         // of the count, address and data
    qsizetype PositionCaractere = 0; // Caractere: 1-based, in the line

    // The data's digit pairs, once the count and the length agree.
    QStringView donnees() const { return QStringView(Champs).sliced(6, Champs.size() - 8); }
};

// Lower-case digits read as digits. The line begins with "S1" in either case.
LectureS1 lectureEnregistrementS1(QStringView Ligne);
// The same into a reading whose room serves again from line to line.
void lectureEnregistrementS1(QStringView Ligne, LectureS1& Lu);

} // namespace olbrask
