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
    : VueFenetreFichiers(form, QSize(1200, 800)), form_(form) {
    construireTitres(u"Affichage Fichier en HEXA"_s, QRect(15, 10, 450, 30),
                     QRect(790, 10, 200, 30));
    construireImage(form_.Image3, icone(u"retour"_s), QRect(1005, 8, 34, 34),
                    [this] { form_.Image3_Click(); });
    construireRetour(QRect(1050, 6, 135, 42));
    construireListes(QRect(15, 55, 320, 24), QRect(15, 85, 320, 240), QRect(15, 332, 320, 330),
                     platform::policeFixe(9));

    const struct {
        platform::TextBox& boite;
        QRect place;
        const char16_t* nom;
    } vues[] = {
        {form_.txtAffichFicATraiter, QRect(345, 55, 840, 300), u"txtAffichFicATraiter"},
        {form_.txtAffichBinaire, QRect(345, 365, 840, 425), u"txtAffichBinaire"},
    };
    for (const auto& v : vues) {
        auto* vue = refreshers_.follow(new platform::MultiLineTextBoxWidget(v.boite, this));
        vue->setObjectName(QString::fromUtf16(v.nom));
        vue->setGeometry(v.place);
        vue->setFont(platform::policeFixe(8.25));
        platform::applyColours(*vue, Jaune, SarcelleSombre);
    }

    QLabel* info =
        construireEtiquette(form_.lbl_AffichMessInfo, QRect(15, 680, 320, 100), arialNarrow());
    info->setObjectName(u"lbl_AffichMessInfo"_s);
    info->setAlignment(Qt::AlignCenter);
    info->setWordWrap(true);
    // Transparent: the label's state keeps the ground, the drawing leaves it out.
    refreshers_.add([info] { info->setAutoFillBackground(false); });
    refresh();
}

} // namespace olbrask
