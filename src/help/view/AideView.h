#pragma once

#include "platform/widgets/Refreshers.h"

#include <QWidget>
#include <functional>

namespace olbrask {

class frm_Affich_Fichier_Aide;
namespace platform {
class MultiLineTextBoxWidget;
}

// Draws the help window's state at the places of its layout, in twips, and forwards
// the user's actions to its handlers.
class AideView : public QWidget {
public:
    explicit AideView(frm_Affich_Fichier_Aide& form, QWidget* parent = nullptr);

    // Brings every control in line with the state after a handler ran.
    void refresh();
    frm_Affich_Fichier_Aide& etat() { return form_; }

private:
    // Runs a handler at the event boundary, then redraws.
    void handle(const std::function<void()>& handler);
    void buildDocumentButtons();
    void buildTextBox();
    void buildPrinting();

    frm_Affich_Fichier_Aide& form_;
    platform::Refreshers refreshers_;
    platform::MultiLineTextBoxWidget* texte_ = nullptr;
    int remplacementsVus_ = 0;
};

} // namespace olbrask
