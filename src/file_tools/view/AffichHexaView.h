#pragma once

#include "VueFenetreFichiers.h"

namespace olbrask {

class frm_Affich_Fic_En_Hexa;

// Draws the hexadecimal viewer: the lists at the left with the label that tells
// whether the whole file is shown, the text view and the dump at the right.
class AffichHexaView : public VueFenetreFichiers {
public:
    explicit AffichHexaView(frm_Affich_Fic_En_Hexa& form);
    frm_Affich_Fic_En_Hexa& etat() { return form_; }

private:
    frm_Affich_Fic_En_Hexa& form_;
};

} // namespace olbrask
