#include "DesassembleurView.h"

#include "disasm/frm_Affich_Désassembleur.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/Decoration.h"
#include "platform/widgets/Polices.h"
#include "platform/widgets/Twips.h"
#include "shell/view/Icones.h"

#include <QFrame>

// The window's pictures live in the resources of this static library.
static void chargerImages() {
    Q_INIT_RESOURCE(desassembleur);
}

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;
using platform::policeFixe;
using platform::policeSansSerif;
using platform::twipsRect;

namespace {

struct Place {
    int left, top, width, height;
    QRect rect() const { return twipsRect(left, top, width, height); }
};

// Where the controls stand, in twips: the lists on the left, the rest on the right.
constexpr Place Fenetre{0, 0, 15285, 10680};
constexpr Place Lecteurs{120, 120, 7320, 345};
constexpr Place Repertoires{120, 540, 7320, 4260};
constexpr Place Fichiers{120, 4920, 7320, 5640};
constexpr Place TitreAdresse{7740, 1260, 2400, 285};
constexpr Place Adresse{7740, 1560, 1200, 420};
constexpr Place Lancement{10440, 1440, 3000, 600};
constexpr Place Retour{13680, 90, 1500, 600};
constexpr Place ImageRetour{13125, 165, 480, 480};
// The four options one under the other, each between its two pictures.
constexpr int HautOptions = 2520;
constexpr int PasOptions = 900;
constexpr Place Option{8220, 0, 2760, 645};
constexpr Place PetiteImage{7740, 0, 330, 330};
constexpr Place GrandeImage{11160, 0, 480, 480};
constexpr Place TitreProgression{7740, 6240, 4500, 285};
constexpr Place Progression{7740, 6540, 4800, 420};
constexpr Place TitreDerniersCarLus{7740, 7380, 4800, 285};
constexpr Place DerniersCarLus{7740, 7680, 4800, 450};
// The three lamps at the bottom right, each in a frame with its text.
constexpr Place TitreLampes{12780, 6240, 2400, 285};
constexpr int HautCadresLampes = 6540;
constexpr int PasLampes = 1320;
constexpr Place CadreLampe{12780, 0, 2400, 1200};
constexpr Place Lampe{12900, 360, 480, 480};
constexpr Place TexteLampe{13500, 120, 1620, 960};

Place enDessous(Place p, int haut) {
    p.top += haut;
    return p;
}

// A fixed text of the window, on as many lines as its place needs.
QLabel* texteFixe(QWidget* parent, const QString& texte, Place place, platform::Rgb couleur,
                  const QFont& police) {
    QLabel* label = platform::fixedText(parent, texte, place.rect(), couleur, police);
    label->setWordWrap(true);
    return label;
}

} // namespace

DesassembleurView::DesassembleurView(frm_Affich_Désassembleur& form)
    : VueFenetreOutil(form, Fenetre.rect().size(), Jaune, SarcelleSombre), form_(form) {
    chargerImages();
    buildDecoration();
    buildLists();
    buildAddressAndCommands();
    buildOptions();
    buildProgress();
    buildTabOrder();
    refresh();
}

// The Tab key follows the reading order: the lists, the address and the launch beside
// it, the options below them, then the return.
void DesassembleurView::buildTabOrder() {
    ordreTabulation({u"drvChoixLecteur"_s, u"dirChoixRépertoire"_s, u"filChoixFichier"_s,
                     u"txt_SaisieAdresseImplantation"_s, u"cmdLancementDésassemblage"_s,
                     u"optionA"_s, u"optionB"_s, u"optionC"_s, u"optionD"_s,
                     u"cmdRetourFrmPrinc"_s});
}

void DesassembleurView::buildLists() {
    construireListes(form_, {Lecteurs.rect(), Repertoires.rect(), Fichiers.rect()},
                     policeFixe(8.25));
}

void DesassembleurView::buildAddressAndCommands() {
    auto* adresse =
        refreshers_.follow(new platform::TextBoxWidget(form_.txt_SaisieAdresseImplantation, this));
    adresse->setObjectName(u"txt_SaisieAdresseImplantation"_s);
    adresse->setGeometry(Adresse.rect());
    adresse->setFont(policeFixe(12));
    adresse->setAlignment(Qt::AlignCenter);
    platform::applyColours(*adresse, Jaune, Sarcelle);
    adresse->LostFocus = [this] {
        handle([this] { form_.txt_SaisieAdresseImplantation_LostFocus(); });
    };

    QWidget* lancement =
        bouton(form_.cmdLancementDésassemblage, u"cmdLancementDésassemblage"_s, Lancement.rect(),
               [this] { form_.cmdLancementDésassemblage_Click(); });
    QWidget* retour = bouton(form_.cmdRetourFrmPrinc, u"cmdRetourFrmPrinc"_s, Retour.rect(),
                             [this] { form_.cmdRetourFrmPrinc_Click(); });
    for (QWidget* b : {lancement, retour}) {
        b->setFont(policeSansSerif(8.25));
        platform::greyButton(*b);
    }
    image(form_.Image3, u"Image3"_s, icone(u"retour"_s), ImageRetour.rect(),
          [this] { form_.Image3_Click(); });
}

void DesassembleurView::buildOptions() {
    const auto options = form_.optionsAaD();
    for (std::size_t i = 0; i < options.size(); ++i) {
        platform::CheckBox& option = *options[i];
        const int haut = HautOptions + static_cast<int>(i) * PasOptions;
        auto* boite =
            refreshers_.follow(new platform::CheckBoxWidget(option, SarcelleSombre, this));
        boite->setObjectName(u"option"_s + QChar(u'A' + static_cast<int>(i)));
        boite->setGeometry(enDessous(Option, haut).rect());
        boite->setCaptionFont(policeSansSerif(8.25, true));
        boite->Clicked = [this, &option] {
            handle([this, &option] { form_.chk_Option_Click(option); });
        };
        const int milieu = haut + Option.height / 2;
        auto* petite = new QLabel(this);
        petite->setGeometry(enDessous(PetiteImage, milieu - PetiteImage.height / 2).rect());
        petite->setPixmap(QIcon(u":/desassembleur/puce.svg"_s).pixmap(petite->size()));
        auto* grande = new QLabel(this);
        grande->setGeometry(enDessous(GrandeImage, milieu - GrandeImage.height / 2).rect());
        grande->setPixmap(QIcon(u":/desassembleur/option.svg"_s).pixmap(grande->size()));
    }
}

void DesassembleurView::buildProgress() {
    auto* progression =
        refreshers_.follow(new platform::LabelWidget(form_.lbl_Affich_Ligne_Traitée, this));
    progression->setObjectName(u"lbl_Affich_Ligne_Traitée"_s);
    progression->setGeometry(Progression.rect());
    progression->setFrameShape(QFrame::Box);
    progression->setAlignment(Qt::AlignCenter);
    progression->setFont(policeFixe(9.75));

    auto* titre =
        refreshers_.follow(new platform::LabelWidget(form_.lbl_AffTrenteDerniersCarLue, this));
    titre->setGeometry(TitreDerniersCarLus.rect());
    titre->setFont(policeSansSerif(8.25, true));
    auto* derniers =
        refreshers_.follow(new platform::TextBoxWidget(form_.txt_AffTrenteDerniersCarLue, this));
    derniers->setObjectName(u"txt_AffTrenteDerniersCarLue"_s);
    derniers->setGeometry(DerniersCarLus.rect());
    derniers->setFont(policeFixe(12));
    derniers->setAlignment(Qt::AlignCenter);
    derniers->setReadOnly(true);
    platform::applyColours(*derniers, Noir, Orange);

    platform::Shape* lampes[3] = {&form_.Led_Phase_1, &form_.Led_Phase_2, &form_.Led_Phase_3};
    platform::Label* textes[3] = {&form_.lbl_Texte_Phase1, &form_.lbl_Texte_Phase2,
                                  &form_.lbl_Texte_Phase3};
    for (int i = 0; i < 3; ++i) {
        const int haut = HautCadresLampes + i * PasLampes;
        platform::frameBehind(this, enDessous(CadreLampe, haut).rect(), Cyan);
        auto* lampe = refreshers_.follow(new platform::ShapeWidget(*lampes[i], this));
        lampe->setObjectName(u"Led_Phase_"_s + QString::number(i + 1));
        lampe->setGeometry(enDessous(Lampe, haut).rect());
        auto* texte = refreshers_.follow(new platform::LabelWidget(*textes[i], this));
        texte->setGeometry(enDessous(TexteLampe, haut).rect());
        texte->setFont(policeSansSerif(8.25, true));
        texte->setWordWrap(true);
    }
}

void DesassembleurView::buildDecoration() {
    texteFixe(this, u"OLBRASK"_s, {10440, 0, 2600, 600}, Cyan, platform::policeTitre(20, true));
    texteFixe(this, u"Désassembleur"_s, {10440, 600, 2600, 480}, Cyan,
              platform::policeTitre(14, true));
    const QFont normal = policeSansSerif(8.25);
    texteFixe(this, u"Adresse d'Implantation"_s, TitreAdresse, GrisClair, normal);
    texteFixe(this, u"En cours de traitement"_s, TitreProgression, GrisClair, normal);
    texteFixe(this, u"Déroulement du programme"_s, TitreLampes, GrisClair, normal);
}

} // namespace olbrask
