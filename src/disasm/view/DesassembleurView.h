#pragma once

#include "shell/view/VueFenetreOutil.h"

namespace olbrask {

class frm_Affich_Désassembleur;

// Draws the disassembler window's state at its places in twips and forwards the user's
// actions to its handlers.
class DesassembleurView : public VueFenetreOutil {
public:
    explicit DesassembleurView(frm_Affich_Désassembleur& form);
    frm_Affich_Désassembleur& etat() { return form_; }

private:
    void buildLists();
    void buildAddressAndCommands();
    void buildOptions();
    void buildProgress();
    void buildDecoration();
    void buildTabOrder();

    frm_Affich_Désassembleur& form_;
};

} // namespace olbrask
