#pragma once

#include "VueFenetreFichiers.h"
#include "platform/widgets/PlaceImposee.h"

namespace olbrask {

class frm_Affich_Trait_Fic_S1S9;

// Draws the S1/S9 conversion window: the lists at the left, the path box, the start
// address, the size and the two conversions at the right. It opens at the top-left
// corner of the screen.
class S1S9View : public VueFenetreFichiers, public platform::PlaceImposee {
public:
    explicit S1S9View(frm_Affich_Trait_Fic_S1S9& form);
    frm_Affich_Trait_Fic_S1S9& etat() { return form_; }
    QPoint placeImposee() const override { return {0, 0}; }

private:
    frm_Affich_Trait_Fic_S1S9& form_;
};

} // namespace olbrask
