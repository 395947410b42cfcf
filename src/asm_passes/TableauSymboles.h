#pragma once

#include "ChampFixe.h"

#include <QString>
#include <array>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// The printed tables of constants and labels: rows of four groups (a name of 20,
// a value or address of 4, a line number of 5), 145 characters each.
struct CellulesTableau {
    std::array<ChampFixe<20>, 4> CelluleNom;
    std::array<ChampFixe<4>, 4> CelluleVal;
    std::array<ChampFixe<5>, 4> CelluleLigne;
    int GroupesRemplis = 0;

    QString ligne() const;
    void vider();
    // Puts one entry into the next group; true when the row is then full.
    bool ajouter(QStringView Nom, QStringView Val, QStringView Ligne);
    // A partial row is written only when its first name is not blank.
    bool premierNomRempli() const;
};

// "|_", the groups' underscores joined by "_|_", "_|".
QString ligneSoulignementTableau();
// "|A02", 58 "_", the count, the title and (70 - its digits) "_".
QString barreCompteTableau(const QString& Code, int Nombre, const QString& Libelle);

// The header row (the three titles in each group) and the underline row.
void S_EcritureEnTeteTableau(platform::TextWriter& Fichier, CellulesTableau& Cellules,
                             const QString& Nom, const QString& Val, const QString& Ligne);
// Adds an entry; writes the row when its fourth group is filled.
void S_AjoutLigneTableau(platform::TextWriter& Fichier, CellulesTableau& Cellules, QStringView Nom,
                         QStringView Val, QStringView Ligne);
// Writes the partial last row, if any.
void S_FinTableau(platform::TextWriter& Fichier, CellulesTableau& Cellules);

} // namespace olbrask
