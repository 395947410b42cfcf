#include "AssembleurView.h"

#include "asm_passes/frm_Affich_Assembleur.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/Decoration.h"
#include "platform/widgets/Polices.h"
#include "platform/widgets/Twips.h"

#include <QFrame>
#include <QPainter>

// The window's pictures live in the resources of this static library.
static void chargerIcones() {
    // Registers the pictures by hand, since the linker may drop a static library's own resource
    // initialiser, and the ":/assembleur/..." paths would then lead nowhere. The macro declares an
    // external function and must be used outside any namespace, which is why this function stands
    // above olbrask.
    Q_INIT_RESOURCE(assembleur);
}

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;
using platform::fixedText;
using platform::frameBehind;
using platform::policeFixe;
using platform::policeSansSerif;
using platform::twipsRect;

namespace {

// The option boxes A to H, in twips; the decoration sets its bullets beside them.
struct PlaceOption {
    int left, top, width, height;
};
// Entries follow the order of optionsAaH(), because buildOptions pairs the two by index. The
// height has a second role: from 645 up, buildDecoration takes the caption for two lines and draws
// two bullets, so changing a height here can change the decoration.
constexpr PlaceOption PlacesOptions[8] = {
    {11010, 1095, 3120, 360}, {10995, 1470, 3045, 645}, {10995, 2055, 3000, 525},
    {10995, 2520, 3090, 645}, {11010, 3045, 2940, 645}, {11025, 3705, 2775, 375},
    {11010, 4260, 3030, 375}, {11010, 4755, 3060, 435},
};

// The tops of the three zone-width lines: their labels and the counts beside them.
constexpr int HautsZones[3] = {5790, 6045, 6315};

// Gives the file and count labels their common look: a box with the text centred in it.
void bordure(QLabel& label) {
    label.setFrameShape(QFrame::Box);
    label.setAlignment(Qt::AlignCenter);
}

// A drawn picture of the decoration: a small bullet or a larger chevron.
class Decor : public QWidget {
public:
    enum class Forme { Puce, Chevron };
    Decor(Forme forme, QWidget* parent) : QWidget(parent), forme_(forme) {}

protected:
    // Everything is computed from the widget's own rectangle, so the size given by setGeometry is
    // the only scale and one drawing serves at different sizes.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Pulled in by one pixel on each side: a pen straddles the outline it draws, and its outer
        // half would otherwise be cut off at the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (forme_ == Forme::Puce) {
            p.setPen(Qt::NoPen);
            p.setBrush(platform::colourOf(Cyan));
            p.drawEllipse(r);
            return;
        }
        p.setPen(QPen(platform::colourOf(Cyan), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QPen(platform::colourOf(Jaune), 2));
        const qreal cy = r.center().y();
        // Three points make a tip that points right. In a rectangle 24 wide and 24 high they fall,
        // from its top left corner, at (8.4, 6), (15.6, 12) and (8.4, 18).
        p.drawPolyline(QPolygonF({{r.left() + r.width() * 0.35, r.top() + r.height() * 0.25},
                                  {r.left() + r.width() * 0.65, cy},
                                  {r.left() + r.width() * 0.35, r.bottom() - r.height() * 0.25}}));
    }

private:
    Forme forme_;
};

} // namespace

AssembleurView::AssembleurView(frm_Affich_Assembleur& form)
    : VueFenetreOutil(form, QSize(platform::twips(15315), platform::twips(10740)), Jaune,
                      SarcelleSombre),
      form_(form) {
    chargerIcones();
    buildDecoration();
    buildLists();
    buildOptions();
    buildWidths();
    buildProgress();
    buildCommands();
    buildTabOrder();
    refresh();
}

// The Tab key follows the reading order: the lists, the options, the widths, the start
// address, the launch, then the return.
void AssembleurView::buildTabOrder() {
    ordreTabulation({u"drvChoixLecteur"_s, u"dirChoixRépertoire"_s, u"filChoixFichier"_s,
                     u"optionA"_s, u"optionB"_s, u"optionC"_s, u"optionD"_s, u"optionE"_s,
                     u"optionF"_s, u"optionG"_s, u"optionH"_s, u"txt_ChoixTailleEtiquette"_s,
                     u"txt_ChoixTailleOpérande"_s, u"txt_AdresseDébutAssemblage"_s,
                     u"cmdLancementAssemblage"_s, u"cmdRetourFrmPrinc"_s});
}

void AssembleurView::buildLists() {
    construireListes(form_,
                     {twipsRect(90, 75, 10000, 345), twipsRect(120, 465, 9975, 4110),
                      twipsRect(135, 4590, 9960, 6135)},
                     policeFixe(9));

    auto* chemin =
        refreshers_.follow(new platform::TextBoxWidget(form_.txtChemFicAAssembler, this));
    chemin->setGeometry(twipsRect(9765, 4440, 585, 375));

    auto* fichier =
        refreshers_.follow(new platform::LabelWidget(form_.lbl_AffichFicSélectionné, this));
    fichier->setGeometry(twipsRect(10185, 7380, 4980, 870));
    auto* date =
        refreshers_.follow(new platform::LabelWidget(form_.lbl_AffichDateTimeFicSélectionné, this));
    date->setGeometry(twipsRect(10200, 8505, 2295, 300));
    for (platform::LabelWidget* label : {fichier, date}) {
        bordure(*label);
        label->setFont(policeFixe(9));
        label->setWordWrap(true);
    }
}

void AssembleurView::buildOptions() {
    const auto options = form_.optionsAaH();
    for (std::size_t i = 0; i < options.size(); ++i) {
        platform::CheckBox& option = *options[i];
        auto* box = refreshers_.follow(new platform::CheckBoxWidget(option, SarcelleSombre, this));
        box->setObjectName(u"option"_s + QChar(u'A' + static_cast<int>(i)));
        const PlaceOption& p = PlacesOptions[i];
        box->setGeometry(twipsRect(p.left, p.top, p.width, p.height));
        box->setCaptionFont(policeSansSerif(8.25, true));
        box->Clicked = [this, &option] {
            handle([this, &option] { form_.chk_Option_Click(option); });
        };
    }

    auto* libelle =
        refreshers_.follow(new platform::LabelWidget(form_.lbl_AdresseDébutAssemblage, this));
    libelle->setGeometry(twipsRect(12495, 6810, 1410, 450));
    libelle->setFont(policeSansSerif(8.25, true));
    libelle->setWordWrap(true);
    auto* adresse =
        refreshers_.follow(new platform::TextBoxWidget(form_.txt_AdresseDébutAssemblage, this));
    adresse->setObjectName(u"txt_AdresseDébutAssemblage"_s);
    adresse->setGeometry(twipsRect(13920, 6840, 855, 390));
    adresse->setFont(policeFixe(12));
    adresse->setAlignment(Qt::AlignCenter);
    platform::applyColours(*adresse, Jaune, SarcelleSombre);
    image(form_.img_RazAdresseDébutAssemblage, u"img_RazAdresseDébutAssemblage"_s,
          u":/assembleur/raz.svg"_s, twipsRect(14775, 6825, 315, 405),
          [this] { form_.img_RazAdresseDébutAssemblage_Click(); });
}

void AssembleurView::buildWidths() {
    auto* etiquette =
        refreshers_.follow(new platform::TextBoxWidget(form_.txt_ChoixTailleEtiquette, this));
    etiquette->setObjectName(u"txt_ChoixTailleEtiquette"_s);
    etiquette->setGeometry(twipsRect(11715, 5805, 495, 390));
    // The width is judged when the box is left and not at each key, so the 1 typed on the way to
    // 15 is not held against the range 6 to 20. The refresh in handle() then brings the zone
    // counts up to date.
    etiquette->LostFocus = [this] {
        handle([this] { form_.txt_ChoixTailleEtiquette_LostFocus(); });
    };
    auto* operande =
        refreshers_.follow(new platform::TextBoxWidget(form_.txt_ChoixTailleOpérande, this));
    operande->setObjectName(u"txt_ChoixTailleOpérande"_s);
    operande->setGeometry(twipsRect(11715, 6330, 495, 390));
    operande->LostFocus = [this] { handle([this] { form_.txt_ChoixTailleOpérande_LostFocus(); }); };
    for (platform::TextBoxWidget* box : {etiquette, operande}) {
        box->setFont(policeFixe(12, true));
        box->setAlignment(Qt::AlignCenter);
        platform::applyColours(*box, Jaune, SarcelleSombre);
    }
    // Same order as HautsZones and as the zone captions in buildDecoration. The mnemonic zone has
    // a count but no box to change it, unlike the other two.
    platform::Label* tailles[3] = {&form_.lbl_Affich_NbCar_Zone_Etiquette,
                                   &form_.lbl_Affich_NbCar_Zone_Mnémonique,
                                   &form_.lbl_Affich_NbCar_Zone_Opérande};
    for (int i = 0; i < 3; ++i) {
        auto* label = refreshers_.follow(new platform::LabelWidget(*tailles[i], this));
        label->setGeometry(twipsRect(14055, HautsZones[i], 390, 285));
        bordure(*label);
    }
}

void AssembleurView::buildProgress() {
    platform::Shape* lampes[5] = {&form_.Led_Phase_1, &form_.Led_Phase_2, &form_.Led_Phase_3,
                                  &form_.Led_Phase_4, &form_.Led_Phase_5};
    platform::Label* libelles[5] = {&form_.lbl_Texte_Phase1, &form_.lbl_Texte_Phase2,
                                    &form_.lbl_Texte_Phase3, &form_.lbl_Texte_Phase4,
                                    &form_.lbl_Texte_Phase5};
    // Tops of the lamps. Each caption starts 90 twips higher so that both share a middle: the
    // first lamp runs from 8415 to 8670 and its text from 8325 to 8760, both centred on 8542.5.
    const int hauts[5] = {8415, 8895, 9375, 9840, 10335};
    for (int i = 0; i < 5; ++i) {
        auto* lampe = refreshers_.follow(new platform::ShapeWidget(*lampes[i], this));
        // Named from 1 to 5, like the phase numbers that S_AllumeLampe takes, while the array
        // counts from 0.
        lampe->setObjectName(u"Led_Phase_"_s + QString::number(i + 1));
        lampe->setGeometry(twipsRect(12810, hauts[i], 255, 255));
        auto* libelle = new platform::LabelWidget(*libelles[i], this);
        libelle->setGeometry(twipsRect(13215, hauts[i] - 90, 1980, 435));
        libelle->setFont(policeSansSerif(8.25, true));
        libelle->setWordWrap(true);
        libelle->setAutoFillBackground(false);
        // Added by hand instead of through follow(), because the background fill has to be
        // switched off again after each refresh for the caption to stay transparent.
        refreshers_.add([libelle] {
            libelle->refresh();
            libelle->setAutoFillBackground(false);
        });
    }
    auto* ligne =
        refreshers_.follow(new platform::LabelWidget(form_.lblAffichNumLigneEnCoursTrait, this));
    ligne->setObjectName(u"lblAffichNumLigneEnCoursTrait"_s);
    ligne->setGeometry(twipsRect(10560, 10200, 780, 315));
    auto* tri = refreshers_.follow(
        new platform::LabelWidget(form_.lblAffichNumEnregTriFicEtiquettes, this));
    tri->setGeometry(twipsRect(11385, 10200, 795, 315));
    for (platform::LabelWidget* label : {ligne, tri}) {
        bordure(*label);
        label->setFont(policeFixe(9.75, true));
    }
}

void AssembleurView::buildCommands() {
    QWidget* lancement =
        bouton(form_.cmdLancementAssemblage, u"cmdLancementAssemblage"_s,
               twipsRect(10245, 9330, 2265, 525), [this] { form_.cmdLancementAssemblage_Click(); });
    QWidget* retour =
        bouton(form_.cmdRetourFrmPrinc, u"cmdRetourFrmPrinc"_s, twipsRect(13680, 90, 1500, 600),
               [this] { form_.cmdRetourFrmPrinc_Click(); });
    image(form_.Image3, u"Image3"_s, u":/assembleur/retour.svg"_s, twipsRect(13125, 165, 480, 480),
          [this] { form_.Image3_Click(); });
    for (QWidget* button : {lancement, retour}) {
        button->setFont(policeSansSerif(8.25, false));
        platform::greyButton(*button);
    }
    auto* version = new platform::LabelWidget(form_.lbl_AffichVersionProg, this);
    version->setGeometry(twipsRect(10155, -75, 2900, 600));
    version->setFont(policeSansSerif(15, true));
    version->setAutoFillBackground(false);
    refreshers_.add([version] {
        version->refresh();
        version->setAutoFillBackground(false);
    });
}

void AssembleurView::buildDecoration() {
    const QFont titre = policeSansSerif(14, true);
    const QFont normal = policeSansSerif(8.25, false);
    fixedText(this, u"Assembleur"_s, twipsRect(10200, 480, 2800, 480), Cyan, titre);

    // The bullets beside the options (one a caption line: eleven for the eight) and
    // the pictures at their right.
    for (const PlaceOption& option : PlacesOptions) {
        // Bullets are centred on the option's middle. Option A, top 1095 and height 360, gets one
        // at 1275; option B, top 1470 and height 645, has its middle at 1792 in whole numbers and
        // gets two, at 1672 and 1912.
        const int milieu = option.top + option.height / 2;
        const bool deuxLignes = option.height >= 645;
        for (int centre :
             deuxLignes ? std::vector<int>{milieu - 120, milieu + 120} : std::vector<int>{milieu})
            (new Decor(Decor::Forme::Puce, this))
                ->setGeometry(twipsRect(10605, centre - 90, 180, 180));
        (new Decor(Decor::Forme::Chevron, this))
            ->setGeometry(twipsRect(14430, milieu - 180, 360, 360));
    }

    // The width panel.
    frameBehind(this, twipsRect(10185, 5355, 2160, 1395), Cyan);
    fixedText(this, u"Choix des Tailles pour :"_s, twipsRect(10260, 5400, 2040, 330), Cyan, normal);
    // The ranges in these two captions are only words: the check is made by the form's LostFocus
    // handlers, so a limit changed there must be changed here as well.
    fixedText(this, u"Etiquette (6 à 20)"_s, twipsRect(10260, 5850, 1440, 330), Cyan, normal);
    fixedText(this, u"Opérande (10 à 70)"_s, twipsRect(10260, 6375, 1440, 330), Cyan, normal);

    fixedText(this, u"LIGNES ASSEMBLAGE"_s, twipsRect(12495, 5400, 2600, 300), Gris, normal);
    const QString zones[3] = {u"Zone Etiquette sur  "_s, u"Zone Mnémonique sur  "_s,
                              u"Zone Opérande sur  "_s};
    // Each line reads as one sentence in three parts: the caption ends at 14040, the count set by
    // buildWidths takes 14055 to 14445, and the unit starts at 14475.
    for (int i = 0; i < 3; ++i) {
        fixedText(this, zones[i], twipsRect(12390, HautsZones[i], 1650, 285), Gris,
                  policeSansSerif(7.5, false));
        fixedText(this, u"caractères"_s, twipsRect(14475, HautsZones[i], 840, 285), Gris, normal);
    }

    fixedText(this, u"Fichier Sélectionné"_s, twipsRect(10185, 7140, 4980, 240), GrisClair, normal);
    fixedText(this, u"Date Heure Fichier Sélectionné"_s, twipsRect(10200, 8265, 2500, 240),
              GrisClair, normal);
    // Heads the two count boxes that buildProgress sets just below, at 10200.
    fixedText(this, u"Nbre de lignes traitées"_s, twipsRect(10560, 9945, 2000, 240), GrisClair,
              normal);

    // The frame around the lamps.
    frameBehind(this, twipsRect(12690, 8265, 2565, 2415), Cyan);
}

} // namespace olbrask
