#pragma once

#include "LigneListing.h"

#include <QString>

namespace olbrask {

namespace m6809 {
struct FicheMnemonique;
}

// What the split of a source line gave: a comment line to write as it stands, the
// zones to check, or an error already recorded (A100, A129, S1401).
struct ResultatDecoupage {
    enum class Genre { LigneCommentaire, Zones, Erreur };
    Genre genre = Genre::Zones;
    QString ligne; // the comment line, for LigneCommentaire
    // For Zones, the card of the mnemonic read (nullptr: no mnemonic, or none of the
    // instruction set); the checks take it on.
    const m6809::FicheMnemonique* Fiche = nullptr;
};

// Pass 1: moves the line so that the source's label column becomes the label
// column of the layout, then cuts it into label, mnemonic, operand and comment.
// The line is free of tabulations and trailing blanks and not blank.
ResultatDecoupage S_DecoupageLigneSource(const QString& Ligne, const QString& NumLigne,
                                         int ColonneEtiquetteSource,
                                         const DispositionZones& Disposition, ZonesLigne& Zones);

} // namespace olbrask
