#pragma once

#include "ToolWindows.h"

#include <QWidget>
#include <memory>

namespace olbrask {

class CadreFenetreOutil;

// The one frame that stands for each tool window not built yet.
class ToolWindowFrameView : public QWidget {
public:
    explicit ToolWindowFrameView(std::unique_ptr<CadreFenetreOutil> cadre);
    ~ToolWindowFrameView() override;

    CadreFenetreOutil& cadre() { return *cadre_; }

private:
    std::unique_ptr<CadreFenetreOutil> cadre_;
};

// The factory of the frame for a tool window of the shared descriptions.
FabriqueFenetreOutil cadreFenetreOutil(const QString& NomFenetre);

} // namespace olbrask
