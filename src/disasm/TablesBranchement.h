#pragma once

#include "IndexAdresses.h"
#include "TexteCourt.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace olbrask {

// The branch tables of a run: each target once, in the order of first sight, with its
// label name; and the references, one for each line of the final listing that holds a
// target. Both grow as the run needs: nothing is written beyond them.
class TablesBranchement {
public:
    // A label name: the prefix and the target's four digits.
    using NomEtiquette = TexteCourtDe<24>;

    void vider();

    // The index (from 1) of a target; 0 when it is not in the table.
    int indexDe(std::int32_t Adresse) const { return index_.entree(Adresse); }
    // The target entered the first time it is met, its name the prefix (a text that stays
    // for the whole program) and its digits.
    void ajouter(std::int32_t Adresse, QByteArrayView Prefixe);

    int NbAdrBranch() const { return static_cast<int>(entrees_.size()); }
    // Entry i, from 1: its target, as a number and as four digits, and its label name.
    std::int32_t adresseBranchement(int i) const { return entree(i).adresse; }
    QString TabAdrBranch(int i) const;
    NomEtiquette nomEtiquette(int i) const;
    QString TabNomEtiq(int i) const { return nomEtiquette(i).texte(); }

    void viderReferences();
    // A line holding a target: its four digits and the line's five-digit number.
    void ajouterReference(QByteArrayView Cible, QByteArrayView NumLigne);
    int NbRefBranch() const { return static_cast<int>(references_.size()); }
    // Reference i, from 1: the target, "--" and the number of the line.
    QString TabRefBranch(int i) const;
    // For each entry, from 1, the numbers of the lines that refer to it, in their order.
    std::vector<std::vector<std::int32_t>> lignesParEntree() const;

private:
    struct Entree {
        std::int32_t adresse;
        QByteArrayView prefixe;
    };
    const Entree& entree(int i) const { return entrees_.at(static_cast<std::size_t>(i - 1)); }

    IndexAdresses index_;
    std::vector<Entree> entrees_;
    // The entry of a reference, or 0 and the rank of its text among those of the targets
    // the table lacks: a reference takes 12 bytes, and the lines are many.
    struct Reference {
        int entree;
        int horsTable;
        std::int32_t ligne;
    };
    std::vector<Reference> references_;
    std::vector<QString> ciblesHorsTable_;
};

} // namespace olbrask
