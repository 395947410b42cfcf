#pragma once

#include "shell/view/VueFenetreOutil.h"

namespace olbrask {

class frm_Affich_Fichier_Aide;
namespace platform {
class MultiLineTextBoxWidget;
}

// Draws the help window's state at the places of its layout, in twips, and forwards
// the user's actions to its handlers.
class AideView : public VueFenetreOutil {
public:
    explicit AideView(frm_Affich_Fichier_Aide& form);

    // The document shown from its first line when it was built again, every control
    // drawn, then the focus where the state asks for it.
    void refresh() override;
    frm_Affich_Fichier_Aide& etat() { return form_; }

private:
    void buildDocumentButtons();
    void buildTextBox();
    void buildPrinting();

    frm_Affich_Fichier_Aide& form_;
    platform::MultiLineTextBoxWidget* texte_ = nullptr;
    int remplacementsVus_ = 0;
};

} // namespace olbrask
