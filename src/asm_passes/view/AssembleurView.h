#pragma once

#include "platform/widgets/Refreshers.h"
#include "platform/widgets/RefusFermeture.h"

#include <QWidget>
#include <functional>

namespace olbrask {

class frm_Affich_Assembleur;

// Draws the assembler window's state at the places its table gives, in twips,
// and forwards the user's actions to its handlers.
class AssembleurView : public QWidget, public platform::RefusFermeture {
public:
    explicit AssembleurView(frm_Affich_Assembleur& form, QWidget* parent = nullptr);

    // Brings every control in line with the state after a handler ran.
    void refresh();
    // While an assembly runs, the window stays until its last pass returns.
    bool fermetureRefusee() const override;
    frm_Affich_Assembleur& etat() { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs a handler at the event boundary, then redraws.
    void handle(const std::function<void()>& handler);
    void buildLists();
    void buildOptions();
    void buildWidths();
    void buildProgress();
    void buildCommands();
    void buildDecoration();
    void buildTabOrder();

    frm_Affich_Assembleur& form_;
    platform::Refreshers refreshers_;
};

} // namespace olbrask
