#include "S1S9View.h"

#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/Decoration.h"
#include "platform/widgets/Polices.h"
#include "shell/view/Icones.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

S1S9View::S1S9View(frm_Affich_Trait_Fic_S1S9& form)
    : VueFenetreFichiers(form, QSize(900, 470)), form_(form) {
    move(0, 0);
    construireEntete(u"Traitement fichier S1S9"_s, form_.Image3, icone(u"retour"_s),
                     [this] { form_.Image3_Click(); });
    construireListes(QRect(15, 55, 420, 24), QRect(15, 85, 420, 170), QRect(15, 262, 420, 195),
                     platform::policeFixe(8.25));

    construireSaisie(form_.txtS1S9ChemFicATraiter, QRect(450, 55, 435, 26),
                     platform::policeFixe(8.25))
        ->setObjectName(u"txtS1S9ChemFicATraiter"_s);
    const QFont legende = platform::policeSansSerif(8.25, true);
    platform::fixedText(this, u"Adresse D'implantation de Départ"_s, QRect(450, 110, 330, 18), Cyan,
                        legende);
    auto* adresse = construireSaisie(form_.txtAdrsImplantationDépart, QRect(450, 130, 90, 28),
                                     platform::policeFixe(12, true),
                                     [this] { form_.txtAdrsImplantationDépart_Change(); });
    adresse->setObjectName(u"txtAdrsImplantationDépart"_s);
    platform::fixedText(this, u"Taille du Segment des Données (en Octets)"_s,
                        QRect(450, 175, 330, 18), Cyan, legende);
    auto* taille = construireSaisie(form_.txtTailleSegmentEnOctets, QRect(450, 195, 90, 28),
                                    platform::policeFixe(12, true));
    taille->setObjectName(u"txtTailleSegmentEnOctets"_s);
    for (platform::TextBoxWidget* boite : {adresse, taille})
        boite->setAlignment(Qt::AlignCenter);

    bouton(form_.cmdTraitFicTxtEnS1S9, QRect(450, 260, 200, 44), [this] {
        form_.cmdTraitFicTxtEnS1S9_Click();
    })->setObjectName(u"cmdTraitFicTxtEnS1S9"_s);
    bouton(form_.cmdTraitFicTxtS1S9EnTxt, QRect(670, 260, 200, 44), [this] {
        form_.cmdTraitFicTxtS1S9EnTxt_Click();
    })->setObjectName(u"cmdTraitFicTxtS1S9EnTxt"_s);
    refresh();
}

} // namespace olbrask
