#pragma once

#include "platform/widgets/Refreshers.h"
#include "platform/widgets/RefusFermeture.h"

#include <QWidget>
#include <functional>

namespace olbrask {

class frm_Affich_Désassembleur;

// Draws the disassembler window's state at its places in twips and forwards the user's
// actions to its handlers.
class DesassembleurView : public QWidget, public platform::RefusFermeture {
public:
    explicit DesassembleurView(frm_Affich_Désassembleur& form, QWidget* parent = nullptr);

    // Brings every control in line with the state after a handler ran.
    void refresh();
    // While a disassembly runs, the window stays until the run has ended.
    bool fermetureRefusee() const override;
    frm_Affich_Désassembleur& etat() { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs a handler at the event boundary, then redraws.
    void handle(const std::function<void()>& handler);
    void buildLists();
    void buildAddressAndCommands();
    void buildOptions();
    void buildProgress();
    void buildDecoration();

    frm_Affich_Désassembleur& form_;
    platform::Refreshers refreshers_;
};

} // namespace olbrask
