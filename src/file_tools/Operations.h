#pragma once

#include "ResultatTraitement.h"

#include <QChar>
#include <QString>
#include <functional>

namespace olbrask {

// The values an operation read from its boxes, in the order of its row: N (B), N and
// P (C), P (D), X and Y (I).
struct ValeursOperation {
    int Premiere = 0;
    int Seconde = 0;
};

// Operation A, B, C, D, E, F or H on the input's lines, into its output beside it.
ResultatTraitement operationSurLignes(QChar Lettre, const QString& Entree,
                                      ValeursOperation Valeurs);

// I: the columns X to Y of every line taken out, once a first reading has found a
// line long enough for them; a refused run writes nothing.
ResultatTraitement operationI(const QString& Entree, int X, int Y);

// G: every byte of the input as two hexadecimal digits, on one line without a line
// end. The input is read in blocks; after each, Progression gets the bytes done.
ResultatTraitement operationG(const QString& Entree,
                              const std::function<void(qint64)>& Progression);

} // namespace olbrask
