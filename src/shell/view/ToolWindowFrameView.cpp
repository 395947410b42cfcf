#include "ToolWindowFrameView.h"

#include "Icones.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/HandlerBoundary.h"
#include "shell/CadreFenetreOutil.h"

#include <QLabel>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Largeur = 720;
constexpr int Hauteur = 300;

} // namespace

ToolWindowFrameView::ToolWindowFrameView(std::unique_ptr<CadreFenetreOutil> cadre)
    : QWidget(nullptr, platform::FixedWindowFlags), cadre_(std::move(cadre)) {
    setFixedSize(Largeur, Hauteur);
    setWindowTitle(cadre_->Caption);

    auto* retour = new platform::ButtonWidget(cadre_->cmdRetourFrmPrinc, this);
    retour->setGeometry(Largeur - 16 - 180, 12, 180, 40);
    retour->Clicked = [this] { platform::guarded([this] { cadre_->cmdRetourFrmPrinc_Click(); }); };

    auto* image3 = new platform::ImageWidget(cadre_->Image3, icone(u"retour"_s), this);
    image3->setGeometry(Largeur - 16 - 180 - 44, 16, 32, 32);
    image3->Clicked = [this] { platform::guarded([this] { cadre_->Image3_Click(); }); };

    auto* nom = new QLabel(cadre_->Description.QueueCaption.trimmed(), this);
    QFont gras = nom->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    nom->setFont(gras);
    nom->setGeometry(24, 90, Largeur - 48, 30);
}

ToolWindowFrameView::~ToolWindowFrameView() = default;

FabriqueFenetreOutil cadreFenetreOutil(const QString& NomFenetre) {
    return [NomFenetre]() -> std::unique_ptr<QWidget> {
        const DescriptionFenetreOutil* description = descriptionFenetreOutil(NomFenetre);
        if (!description) return nullptr;
        auto cadre = std::make_unique<CadreFenetreOutil>(*description);
        cadre->Form_Load();
        return std::make_unique<ToolWindowFrameView>(std::move(cadre));
    };
}

} // namespace olbrask
