#pragma once

#include "VueFenetreFichiers.h"

namespace olbrask {

class frm_Trait_Sur_Fichiers;

// Draws the text-file operations window: the lists at the left, the rows of operations
// A to I at the right and the single-line tool along the bottom.
class TraitSurFichiersView : public VueFenetreFichiers {
public:
    explicit TraitSurFichiersView(frm_Trait_Sur_Fichiers& form);
    frm_Trait_Sur_Fichiers& etat() { return form_; }

private:
    void construireLignes();
    void construireEntrees();
    void construireOutilLigne();

    frm_Trait_Sur_Fichiers& form_;
};

} // namespace olbrask
