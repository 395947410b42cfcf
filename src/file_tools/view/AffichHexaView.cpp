#include "AffichHexaView.h"

#include "file_tools/frm_Affich_Fic_En_Hexa.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/MultiLineTextBoxWidget.h"
#include "platform/widgets/Polices.h"
#include "shell/view/Icones.h"

#include <QLabel>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

namespace {

// The label's font: bold "Arial Narrow" 12, or a narrow sans-serif font.
QFont arialNarrow() {
    QFont font(u"Arial Narrow"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(platform::pointsEnPixels(12));
    font.setBold(true);
    return font;
}

} // namespace

AffichHexaView::AffichHexaView(frm_Affich_Fic_En_Hexa& form)
    // It fits beside the main window's navigation column on a screen of 1366 x 738, the
    // dump's lines whole in their box.
    : VueFenetreFichiers(form, QSize(1010, 695)), form_(form) {
    construireEntete(u"Affichage Fichier en HEXA"_s, form_.Image3, icone(u"retour"_s),
                     [this] { form_.Image3_Click(); });
    construireListes(QRect(10, 55, 300, 24), QRect(10, 85, 300, 200), QRect(10, 291, 300, 300),
                     platform::policeFixe(9));

    const struct {
        platform::TextBox& boite;
        QRect place;
        const char16_t* nom;
    } vues[] = {
        {form_.txtAffichFicATraiter, QRect(320, 55, 680, 280), u"txtAffichFicATraiter"},
        {form_.txtAffichBinaire, QRect(320, 345, 680, 343), u"txtAffichBinaire"},
    };
    for (const auto& v : vues) {
        auto* vue = refreshers_.follow(new platform::MultiLineTextBoxWidget(v.boite, this));
        vue->setObjectName(QString::fromUtf16(v.nom));
        vue->setGeometry(v.place);
        vue->setFont(platform::policeFixe(8.25));
        platform::applyColours(*vue, Jaune, SarcelleSombre);
    }

    QLabel* info =
        construireEtiquette(form_.lbl_AffichMessInfo, QRect(10, 600, 300, 88), arialNarrow());
    info->setObjectName(u"lbl_AffichMessInfo"_s);
    info->setAlignment(Qt::AlignCenter);
    info->setWordWrap(true);
    // Transparent: the label's state keeps the ground, the drawing leaves it out.
    refreshers_.add([info] { info->setAutoFillBackground(false); });
    refresh();
}

} // namespace olbrask
