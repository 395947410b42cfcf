#include "AideView.h"

#include "help/frm_Affich_Fichier_Aide.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/MultiLineTextBoxWidget.h"
#include "platform/widgets/Polices.h"
#include "platform/widgets/Twips.h"
#include "shell/view/Icones.h"

// The printer picture lives in the resources of this static library.
static void chargerIcones() {
    // The macro declares a function with global linkage, so this helper has to stay outside the
    // namespaces.
    Q_INIT_RESOURCE(aide_vue);
}

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;
using platform::twipsRect;

namespace {

// Sizes and places here are in twips, 1440 to the inch, and are converted only when handed to a
// widget.
constexpr int Largeur = 13020;
constexpr int Hauteur = 10620;
// The top row: each button with its icon just to its left.
constexpr int HautBoutons = 60;
constexpr int HauteurBoutons = 660;
constexpr int CoteIcone = 480;
constexpr int EcartIcone = 60;

struct PlaceBouton {
    int left, width;
};
// In the order of the documents table in buildDocumentButtons, which is read with the same index.
// left is the icon's edge, not the button's: the first icon spans 150 to 630, and its button
// starts at 150 + 480 + 60 = 690 and ends at 2295.
constexpr PlaceBouton PlacesBoutons[5] = {
    {150, 1605}, {2790, 1600}, {5430, 1605}, {8070, 1600}, {10710, 1605},
};

} // namespace

AideView::AideView(frm_Affich_Fichier_Aide& form)
    : VueFenetreOutil(form, QSize(platform::twips(Largeur), platform::twips(Hauteur)), Noir,
                      JauneClair),
      form_(form) {
    chargerIcones();
    buildDocumentButtons();
    buildTextBox();
    buildPrinting();
    remplacementsVus_ = form_.RemplacementsTexte;
    refresh();
}

void AideView::refresh() {
    // A new content first: the box's own refresh then finds nothing to change.
    if (form_.RemplacementsTexte != remplacementsVus_) {
        remplacementsVus_ = form_.RemplacementsTexte;
        texte_->showFromTop();
    }
    VueFenetreOutil::refresh();
    if (form_.FocusTexteDemande) {
        form_.FocusTexteDemande = false;
        texte_->setFocus(Qt::OtherFocusReason);
    }
}

void AideView::buildDocumentButtons() {
    struct Document {
        QString nomIcone, nomBouton, image;
        platform::Image& icone;
        platform::CommandButton& bouton;
        std::function<void()> iconeClick, boutonClick;
    };
    frm_Affich_Fichier_Aide& f = form_;
    const Document documents[5] = {
        {u"Image2"_s, u"cmdDocAssembleur"_s, u"asm"_s, f.Image2, f.cmdDocAssembleur,
         [&f] { f.Image2_Click(); }, [&f] { f.cmdDocAssembleur_Click(); }},
        {u"Image5"_s, u"cmdDocDésassembleur"_s, u"desasm"_s, f.Image5, f.cmdDocDésassembleur,
         [&f] { f.Image5_Click(); }, [&f] { f.cmdDocDésassembleur_Click(); }},
        {u"Image12"_s, u"cmdDocNormeS1S9"_s, u"s1s9"_s, f.Image12, f.cmdDocNormeS1S9,
         [&f] { f.Image12_Click(); }, [&f] { f.cmdDocNormeS1S9_Click(); }},
        {u"Image9"_s, u"cmdDocTraitFichier"_s, u"trait"_s, f.Image9, f.cmdDocTraitFichier,
         [&f] { f.Image9_Click(); }, [&f] { f.cmdDocTraitFichier_Click(); }},
        {u"Image3"_s, u"cmdRetourFrmPrinc"_s, u"retour"_s, f.Image3, f.cmdRetourFrmPrinc,
         [&f] { f.Image3_Click(); }, [&f] { f.cmdRetourFrmPrinc_Click(); }},
    };
    const QFont police = platform::policeSansSerif(8.25, true);
    const int hautIcone = HautBoutons + (HauteurBoutons - CoteIcone) / 2;
    for (std::size_t i = 0; i < 5; ++i) {
        const Document& d = documents[i];
        const PlaceBouton& p = PlacesBoutons[i];
        image(d.icone, d.nomIcone, icone(d.image),
              twipsRect(p.left, hautIcone, CoteIcone, CoteIcone), d.iconeClick);
        bouton(d.bouton, d.nomBouton,
               twipsRect(p.left + CoteIcone + EcartIcone, HautBoutons, p.width, HauteurBoutons),
               d.boutonClick)
            ->setFont(police);
    }
}

void AideView::buildTextBox() {
    texte_ =
        refreshers_.follow(new platform::MultiLineTextBoxWidget(form_.txtAffichFichierAide, this));
    texte_->setObjectName(u"txtAffichFichierAide"_s);
    // Spans 780 to 10020 in height, which leaves 60 below the buttons, ending at 720, and 60 above
    // the printing row at 10080.
    texte_->setGeometry(twipsRect(0, 780, 13050, 9240));
    texte_->setFont(platform::policeFixe(9.75));
    platform::applyColours(*texte_, Noir, JaunePale);
}

void AideView::buildPrinting() {
    constexpr int Haut = 10080;
    image(form_.Image1, u"Image1"_s, u":/aide_vue/impression.svg"_s,
          twipsRect(150, Haut, CoteIcone, CoteIcone), {})
        ->setCursor(Qt::ArrowCursor); // a picture without action

    const QFont police = platform::policeSansSerif(8.25, true);
    bouton(form_.cmd_ImpressAffichAideEnCours, u"cmd_ImpressAffichAideEnCours"_s,
           twipsRect(690, Haut, 2790, 495), [this] { form_.cmd_ImpressAffichAideEnCours_Click(); })
        ->setFont(police);

    // A fixed text on two lines, the path whole on the second.
    QString texte = form_.Label1.Caption;
    if (const qsizetype chemin = texte.indexOf(u" c:\\"_s); chemin >= 0) texte[chemin] = u'\n';
    auto* label = new QLabel(texte, this);
    label->setObjectName(u"Label1"_s);
    label->setFont(police);
    label->setAlignment(Qt::AlignCenter);
    platform::applyColours(*label, form_.Label1.ForeColor, form_.Label1.BackColor);
    label->setGeometry(twipsRect(3600, Haut - 60, Largeur - 3600 - 150, 600));
}

} // namespace olbrask
