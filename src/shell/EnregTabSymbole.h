#pragma once

#include <QString>

namespace olbrask {

// One 37-character record of the constant and label files, also one text line.
struct EnregTabSymbole {
    QString Nom;         // 20
    QString Separateur1; // 3
    QString Valeur;      // 4
    QString Separateur2; // 3
    QString NumLigne;    // 5
    QString FinLigne;    // 2
};

} // namespace olbrask
