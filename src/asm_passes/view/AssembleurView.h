#pragma once

#include "shell/view/VueFenetreOutil.h"

namespace olbrask {

class frm_Affich_Assembleur;

// Draws the assembler window's state at the places its table gives, in twips,
// and forwards the user's actions to its handlers.
class AssembleurView : public VueFenetreOutil {
public:
    explicit AssembleurView(frm_Affich_Assembleur& form);
    frm_Affich_Assembleur& etat() { return form_; }

private:
    void buildLists();
    void buildOptions();
    void buildWidths();
    void buildProgress();
    void buildCommands();
    void buildDecoration();
    void buildTabOrder();

    frm_Affich_Assembleur& form_;
};

} // namespace olbrask
