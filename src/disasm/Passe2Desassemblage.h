#pragma once

#include "LecteurLignes.h"
#include "ListingDesassemblage.h"
#include "TexteCourt.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace olbrask {

class frm_Affich_Désassembleur;

// Pass 2: re-reads the pass-1 listing, as pass 1 kept it, into the temporary file, under
// a header and the
// EQU lines of the constants, numbering its lines anew, with the constants' names in
// the operands, the labels on the lines that branches reach and in those branches'
// operands, and a separator after each RTS and RTI.
class Passe2Desassemblage {
public:
    Passe2Desassemblage(frm_Affich_Désassembleur& f, ListingDesassemblage& Sortie,
                        const SourceLignes& ListingPasse1);

    // The first failure reading the pass-1 listing back from the file it went on in.
    platform::FileError executer();

    // The most labels the listing defines: what the assembler's table holds, less the
    // names of the vectors.
    static int etiquettesPossibles();

private:
    void lignesDesConstantes();
    int lignesEQU() const;
    // The lines that take a number whatever the listing's length: the EQU lines and the
    // pass-1 lines that are no comment alone.
    std::int32_t instructionsANumeroter() const;
    void placerEtiquettes();
    void relireLigne(QByteArrayView Ligne);
    void nomsDesConstantes();
    void etiquetteEnOperande();
    void separateur();
    // The number of the next line, or a "|" for a line of comment alone when the
    // listing would number more lines than the assembler reads.
    QByteArrayView numero(bool CommentaireSeul);

    frm_Affich_Désassembleur& f_;
    ListingDesassemblage& sortie_;
    const SourceLignes listingPasse1_;
    // For each branch entry (from 1), whether its label stands on a line; entry 0, no
    // target, never does.
    std::vector<bool> placee_;
    // The comment of the line read, as the pass-1 line holds it, and the notes of the
    // constants named in its operand, which follow it: eight at the most, of 21 characters.
    using NotesConstantes = TexteCourtDe<8 * 21>;
    QByteArrayView commentaireLu_;
    NotesConstantes notes_;
};

} // namespace olbrask
