#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// What each text-file operation makes of one line of its input. Columns count from 1.
namespace olbrask::lignes {

// A, B, H and I write a line that begins with "|" unchanged, and do nothing else with it.
inline bool estLigneTableau(QStringView Ligne) {
    return !Ligne.isEmpty() && Ligne.front() == u'|';
}

// A: the number on five digits (more beyond 99999), two blanks, the line.
QString numerotee(QStringView Ligne, std::int64_t Numero);
// B: without its first N characters; a line of N characters or fewer becomes empty,
// and a negative N leaves it as it is.
QString sansColonnesAGauche(QStringView Ligne, int N);
// C: N blanks between columns P and P + 1 of a line longer than P.
QString avecEspaces(QStringView Ligne, int N, int P);
// D: a tabulation that becomes column P of a line longer than P + 1.
QString avecTabulation(QStringView Ligne, int P);
// E: without any blank.
QString sansEspaces(QStringView Ligne);
// F: without its trailing blanks, then each tabulation a blank.
QString tabulationsEnEspaces(QStringView Ligne);
// H: "[", the number on five digits, "] | ", the line.
QString indexee(QStringView Ligne, std::int64_t Numero);
// I: without its blanks at both ends, then without its columns X to Y when it is at
// least X long and does not begin with "|".
QString sansColonnesXaY(QStringView Ligne, int X, int Y);

} // namespace olbrask::lignes
