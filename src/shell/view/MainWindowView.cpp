#include "MainWindowView.h"

#include "Icones.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/FitToScreen.h"
#include "platform/widgets/HandlerBoundary.h"
#include "shell/NotationHexa.h"
#include "shell/frm_Principale_Ostrel_6809.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using Form = frm_Principale_Ostrel_6809;
using platform::LabelWidget;
using platform::LineWidget;

namespace {

// ---- Layout, in pixels ----
constexpr int Marge = 16;
// The memory map: one column of 64 cells.
constexpr int CarteHaut = 76;
constexpr int PasCase = 11;
constexpr int CaseX = 664, CaseLargeur = 36, CaseHauteur = 9;
constexpr int MarqueX = 578, MarqueLargeur = 64, EtiquetteHauteur = 16;
constexpr int PlageX = 706, PlageLargeur = 100;
constexpr int LegendeX = 480;
// The board's memory, drawn to the map's scale.
constexpr int TarnelX = 880, TarnelLargeur = 80;
constexpr int BornesTarnelX = 834;
constexpr int ApresTarnelX = TarnelX + TarnelLargeur + 8;
// The navigation column, far enough right that the widest tool window stands
// between the screen's left edge and the column's icons.
constexpr int BoutonX = 1076, BoutonLargeur = 228, BoutonHauteur = 38, PasBouton = 46;
constexpr int BoutonsHaut = 64;
constexpr int AvantBouton = 40; // the icon beside each button
// Where the screen is narrower, the buttons narrow first, their captions on two lines,
// then come nearer, never over the board's memory; shorter still, the column stands
// before the memory map, which moves right.
constexpr int BoutonLargeurMini = 184;
constexpr int EcartAvantCarte = 24;

int haut(int cellule) {
    return CarteHaut + cellule * PasCase;
}

// ---- Fonts and static texts ----

QFont chasseFixe(int points, bool gras = false) {
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setPointSize(points);
    police.setBold(gras);
    return police;
}

QFont policeGrasse(const QWidget* w, int points) {
    QFont police = w->font();
    police.setPointSize(points);
    police.setBold(true);
    return police;
}

QLabel* texte(QWidget* parent, const QString& contenu, QRect place, const QFont& police,
              Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(contenu, parent);
    label->setGeometry(place);
    label->setFont(police);
    label->setAlignment(alignement);
    return label;
}

QWidget* boite(QWidget* parent, QRect place, QColor fond) {
    auto* w = new QWidget(parent);
    w->setGeometry(place);
    w->setAutoFillBackground(true);
    QPalette couleurs = w->palette();
    couleurs.setColor(QPalette::Window, fond);
    w->setPalette(couleurs);
    return w;
}

// The board's input/output devices: address range, tabulation, device, tabulation.
const QString TexteEntreesSorties = u"$8404....$8407\tPIA X\t\n"
                                    u"$8408....$840B \tPIA Y\t\n"
                                    u"$8608....$860F \tTIMER\t\n"
                                    u"$8610....$8611\tACIA\t\n"
                                    u"$8640....$8643\tPIA0 (clavier)\t\n"
                                    u"$8680....$8683\tPIA1 (Centronics...)\t\n"
                                    u"$8700....$8701\tLCD\t"_s;

const QString LegendeIcones = u"Hexa      S1S9      DésASM      ASM      Trait      Help"_s;

// One row of the navigation: the button, the icon beside it and the icon of the top row.
struct LigneNavigation {
    platform::CommandButton Form::*bouton;
    void (Form::*clicBouton)();
    QString icone;
    platform::Image Form::*imageCote;
    void (Form::*clicImageCote)();
    platform::Image Form::*imageHaut; // nullptr: no icon in the top row
    void (Form::*clicImageHaut)();
    QString motLegende;
};

const std::vector<LigneNavigation>& lignesNavigation() {
    static const std::vector<LigneNavigation> lignes = {
        {&Form::cmdSortieProgramme,
         &Form::cmdSortieProgramme_Click,
         u"sortie"_s,
         &Form::Image3,
         &Form::Image3_Click,
         nullptr,
         nullptr,
         {}},
        {&Form::cmdAffichFrmFicEnHexa, &Form::cmdAffichFrmFicEnHexa_Click, u"hexa"_s, &Form::Image6,
         &Form::Image6_Click, &Form::Image4, &Form::Image4_Click, u"Hexa"_s},
        {&Form::cmdAffichFrmTraitFicS1S9, &Form::cmdAffichFrmTraitFicS1S9_Click, u"s1s9"_s,
         &Form::Image12, &Form::Image12_Click, &Form::Image7, &Form::Image7_Click, u"S1S9"_s},
        {&Form::cmdAffichFrmDésassembleur, &Form::cmdAffichFrmDésassembleur_Click, u"desasm"_s,
         &Form::Image5, &Form::Image5_Click, &Form::Image13, &Form::Image13_Click, u"DésASM"_s},
        {&Form::cmdAffichFrmAssembleur, &Form::cmdAffichFrmAssembleur_Click, u"asm"_s,
         &Form::Image2, &Form::Image2_Click, &Form::Image1, &Form::Image1_Click, u"ASM"_s},
        {&Form::cmdTraitSurFichier, &Form::cmdTraitSurFichier_Click, u"trait"_s, &Form::Image9,
         &Form::Image9_Click, &Form::Image10, &Form::Image10_Click, u"Trait"_s},
        {&Form::cmdLectFicAide, &Form::cmdLectFicAide_Click, u"aide"_s, &Form::Image8,
         &Form::Image8_Click, &Form::Image11, &Form::Image11_Click, u"Help"_s},
    };
    return lignes;
}

} // namespace

MainWindowView::MainWindowView(frm_Principale_Ostrel_6809& form, QWidget* parent)
    : QWidget(parent, platform::FixedWindowFlags), form_(form) {
    setFixedSize(Largeur, Hauteur);
    construireNavigation();
    const QObjectList avantCarte = children();
    construireCarte();
    construireLegendeTarnel();
    for (QObject* enfant : children())
        if (auto* w = qobject_cast<QWidget*>(enfant); w && !avantCarte.contains(enfant))
            placesCarte_.push_back({w, w->geometry()});
    construireConvertisseur();
    construireAffichages();
    construireLedsEtChiffres();
    refresh();
}

MainWindowView::~MainWindowView() = default;

void MainWindowView::run(const std::function<void()>& handler) {
    platform::guarded(handler);
    if (!platform::programEnding()) refresh();
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    event->ignore();
    run([this] { form_.cmdSortieProgramme_Click(); });
}

QWidget* MainWindowView::celluleCarte(int index) const {
    return cellules_.at(static_cast<std::size_t>(index));
}

// ---- Navigation ----

void MainWindowView::construireNavigation() {
    const auto& lignes = lignesNavigation();
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const LigneNavigation& ligne = lignes[i];
        auto* bouton = refreshers_.follow(new platform::ButtonWidget(form_.*ligne.bouton, this));
        bouton->setFont(policeGrasse(this, 8));
        bouton->Clicked = [this, clic = ligne.clicBouton] {
            run([this, clic] { (form_.*clic)(); });
        };
        auto* image = refreshers_.follow(
            new platform::ImageWidget(form_.*ligne.imageCote, icone(ligne.icone), this));
        image->Clicked = [this, clic = ligne.clicImageCote] {
            run([this, clic] { (form_.*clic)(); });
        };
        boutonsNavigation_.push_back(bouton);
        iconesNavigation_.push_back(image);
        colonneNavigation_.push_back(bouton);
        colonneNavigation_.push_back(image);
    }

    // The top row: each icon stands above its word of the caption.
    const QFont police = chasseFixe(9, true);
    texte(this, LegendeIcones, QRect(Marge, 46, 460, 18), police);
    const QFontMetrics mesure(police);
    qsizetype suite = 0; // the words stand in the order of the rows
    for (const LigneNavigation& ligne : lignes) {
        if (!ligne.imageHaut) continue;
        const qsizetype debut = LegendeIcones.indexOf(ligne.motLegende, suite);
        suite = debut + ligne.motLegende.size();
        const int centre = Marge + mesure.horizontalAdvance(LegendeIcones.left(debut)) +
                           mesure.horizontalAdvance(ligne.motLegende) / 2;
        auto* image = refreshers_.follow(
            new platform::ImageWidget(form_.*ligne.imageHaut, icone(ligne.icone), this));
        image->setGeometry(centre - 16, 10, 32, 32);
        image->Clicked = [this, clic = ligne.clicImageHaut] {
            run([this, clic] { (form_.*clic)(); });
        };
    }

    nomProgramme_ = texte(this, u"OLBRASK"_s, {}, policeGrasse(this, 24), Qt::AlignCenter);
    nomProgramme_->setStyleSheet(u"color: rgb(0, 64, 64);"_s);
    placerColonne(BoutonX, BoutonLargeur);
}

// The buttons from top to bottom, each with its icon at its left, and the program's name
// under them.
void MainWindowView::placerColonne(int boutonX, int largeur) {
    for (std::size_t i = 0; i < boutonsNavigation_.size(); ++i) {
        const int y = BoutonsHaut + int(i) * PasBouton;
        boutonsNavigation_[i]->setGeometry(boutonX, y, largeur, BoutonHauteur);
        iconesNavigation_[i]->setGeometry(boutonX - AvantBouton, y + 4, 32, 32);
    }
    nomProgramme_->setGeometry(boutonX, 724, largeur, 48);
}

// ---- Memory map ----

void MainWindowView::construireCarte() {
    // The version shows on the window's own background, above the map.
    QLabel* version = texte(this, {}, QRect(LegendeX, 8, 300, 22), policeGrasse(this, 11));
    refreshers_.add([this, version] {
        if (version->text() != form_.lblAffichNumVersion.Caption)
            version->setText(form_.lblAffichNumVersion.Caption);
    });

    const QFont petite = chasseFixe(8, true);
    for (int k = 0; k < Form::NbCases; ++k) {
        const int y = haut(k);
        auto* cellule = refreshers_.follow(new LabelWidget(form_.lbl_Zone_1_Ko[k], this));
        cellule->setGeometry(CaseX, y, CaseLargeur, CaseHauteur);
        cellule->setMouseMove([this, k](QPoint p) {
            run([this, k, p] {
                form_.lbl_Zone_1_Ko_MouseMove(k, 0, 0, float(p.x()), float(p.y()));
            });
        });
        cellules_[k] = cellule;

        const int centre = y + CaseHauteur / 2 - EtiquetteHauteur / 2;
        auto* marque = refreshers_.follow(new LabelWidget(form_.lbl_Adresse_Saisie[k], this));
        marque->setGeometry(MarqueX, centre, MarqueLargeur, EtiquetteHauteur);
        marque->setFont(petite);
        marque->setAlignment(Qt::AlignCenter);

        auto* trait = refreshers_.follow(new LineWidget(form_.lineInterCaseAdrs[k], this));
        trait->setGeometry(MarqueX + MarqueLargeur, y + CaseHauteur / 2 - 1,
                           CaseX - MarqueX - MarqueLargeur, 2);

        auto* plage = refreshers_.follow(new LabelWidget(form_.lblAffichLimitHetBzone1Ko[k], this));
        plage->setGeometry(PlageX, centre, PlageLargeur, EtiquetteHauteur);
        plage->setFont(petite);
        plage->setAlignment(Qt::AlignCenter);
        plage->setMouseMove([this, k](QPoint p) {
            run([this, k, p] {
                form_.lblAffichLimitHetBzone1Ko_MouseMove(k, 0, 0, float(p.x()), float(p.y()));
            });
        });
    }

    // The legend: eight blocks of 8 KB with their bounds, a sample cell and the total.
    const QFont bornes = chasseFixe(7);
    const QColor trace(60, 60, 60);
    for (int bloc = 0; bloc < 8; ++bloc) {
        const int debut = haut(bloc * 8);
        const int fin = haut(bloc * 8 + 7) + CaseHauteur;
        const QString premier = F_ValeurEnHexa4(bloc * 0x2000);
        const QString dernier = F_ValeurEnHexa4(bloc * 0x2000 + 0x1FFF);
        texte(this, premier, QRect(LegendeX, debut - 2, 40, 12), bornes);
        texte(this, dernier, QRect(LegendeX, fin - 10, 40, 12), bornes);
        boite(this, QRect(LegendeX + 44, debut, 2, fin - debut), trace);
        boite(this, QRect(LegendeX + 44, debut, 8, 2), trace);
        boite(this, QRect(LegendeX + 44, fin - 2, 8, 2), trace);
        texte(this, u"8 ko"_s, QRect(LegendeX + 52, (debut + fin) / 2 - 8, 44, 16),
              chasseFixe(8, true));
    }
    boite(this, QRect(CaseX, 46, CaseLargeur, CaseHauteur), platform::colourOf(couleurs::Vert));
    texte(this, u"= 1 ko"_s, QRect(PlageX, 40, 80, 20), chasseFixe(8, true));
    texte(this, u"Au total  8 x 8 ko"_s, QRect(LegendeX, 40, 170, 20), chasseFixe(8, true));
}

void MainWindowView::construireLegendeTarnel() {
    const QFont titre = policeGrasse(this, 9);
    const QFont bornes = chasseFixe(7);
    const QFont notes = chasseFixe(8, true);
    texte(this, u"Mémoire du Tarnel"_s, QRect(BornesTarnelX, 46, 200, 20), titre);

    // Each area spans its cells of the map; bounds stand at its left.
    const auto zone = [&](int premiere, int derniere, QColor fond) {
        const int debut = haut(premiere);
        const int fin = haut(derniere) + CaseHauteur;
        return boite(this, QRect(TarnelX, debut, TarnelLargeur, fin - debut), fond);
    };
    QWidget* ram = zone(0, 31, QColor(170, 205, 235));
    const QRect placeRam = ram->geometry();
    texte(ram, u"RAM"_s, QRect(0, 0, TarnelLargeur, placeRam.height()), policeGrasse(this, 11),
          Qt::AlignCenter);
    texte(this, u"0000"_s, QRect(BornesTarnelX, placeRam.top() - 2, 40, 12), bornes);
    texte(this, u"7FFF"_s, QRect(BornesTarnelX, placeRam.bottom() - 9, 40, 12), bornes);

    const QRect placeExterne = zone(32, 32, QColor(235, 150, 60))->geometry();
    // Its notes stand above it, joined by a leader.
    texte(this, u"Interface Externe"_s, QRect(ApresTarnelX + 14, placeExterne.top() - 30, 150, 14),
          notes);
    texte(this, u"8000 - 83FF"_s, QRect(ApresTarnelX + 14, placeExterne.top() - 16, 150, 14),
          notes);
    boite(this, QRect(TarnelX + TarnelLargeur, placeExterne.center().y(), 20, 2), Qt::black);
    boite(this,
          QRect(TarnelX + TarnelLargeur + 18, placeExterne.top() - 22, 2,
                placeExterne.center().y() - placeExterne.top() + 24),
          Qt::black);

    const QRect placeEs = zone(33, 33, QColor(240, 220, 60))->geometry();
    auto* adresses = new QPlainTextEdit(this);
    adresses->setReadOnly(true);
    adresses->setFont(chasseFixe(8));
    adresses->setTabStopDistance(QFontMetrics(adresses->font()).horizontalAdvance(u' ') * 16);
    adresses->setLineWrapMode(QPlainTextEdit::NoWrap);
    adresses->setPlainText(TexteEntreesSorties);
    adresses->setFocusPolicy(Qt::NoFocus); // a legend, not a place to type
    adresses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    adresses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as its longest line: a range, its tabulation, then "PIA1 (Centronics...)".
    const QFontMetrics mesure(adresses->font());
    const int bords = 2 * (adresses->frameWidth() + int(adresses->document()->documentMargin()));
    const int largeurTexte = mesure.horizontalAdvance(u' ') * 36 + bords + 4;
    const int hauteurTexte = mesure.lineSpacing() * 7 + 14;
    adresses->setGeometry(ApresTarnelX, placeEs.bottom() + 10, largeurTexte, hauteurTexte);
    // A leader from the area to the list of its addresses.
    boite(this, QRect(TarnelX + TarnelLargeur, placeEs.center().y(), 20, 2), Qt::black);
    boite(this, QRect(TarnelX + TarnelLargeur + 18, placeEs.center().y(), 2, 10), Qt::black);

    QWidget* eprom = zone(34, 63, QColor(200, 190, 225));
    const QRect placeEprom = eprom->geometry();
    QLabel* moniteur = texte(eprom, u"  EPROM            (Moniteur)"_s,
                             QRect(4, 0, TarnelLargeur - 8, placeEprom.height() / 2),
                             policeGrasse(this, 9), Qt::AlignCenter);
    moniteur->setWordWrap(true);
    texte(eprom, u"8800 - FFFF"_s,
          QRect(0, placeEprom.height() / 2, TarnelLargeur, placeEprom.height() / 2),
          chasseFixe(7, true), Qt::AlignCenter);
    texte(this, u"8800"_s, QRect(BornesTarnelX, placeEprom.top(), 40, 12), bornes);
    texte(this, u"FFFF"_s, QRect(BornesTarnelX, placeEprom.bottom() - 9, 40, 12), bornes);
}

// ---- Number converter ----

void MainWindowView::construireConvertisseur() {
    texte(this, u"SAISIE"_s, QRect(Marge, 80, 200, 20), policeGrasse(this, 10));
    auto* saisie =
        refreshers_.follow(new platform::TextBoxWidget(form_.txt_Saisie_Adress_A_Convertir, this));
    saisie->setGeometry(Marge, 104, 220, 34);
    saisie->setFont(chasseFixe(14, true));

    const std::array<std::pair<platform::OptionButton Form::*, void (Form::*)()>, 4> options = {{
        {&Form::optSaisie_HEX, &Form::optSaisie_HEX_Click},
        {&Form::optSaisie_OCT, &Form::optSaisie_OCT_Click},
        {&Form::optSaisie_BIN, &Form::optSaisie_BIN_Click},
        {&Form::optSaisie_DEC, &Form::optSaisie_DEC_Click},
    }};
    // The reading order: the entry, its base, the conversion, then the navigation.
    std::vector<QWidget*> ordre = {saisie};
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* option =
            refreshers_.follow(new platform::OptionButtonWidget(form_.*options[i].first, this));
        ordre.push_back(option);
        option->setGeometry(256, 82 + int(i) * 26, 190, 24);
        option->setFont(policeGrasse(this, 9));
        option->Clicked = [this, clic = options[i].second] {
            run([this, clic] { (form_.*clic)(); });
        };
    }

    auto* conversion =
        refreshers_.follow(new platform::ButtonWidget(form_.cmdConversionAdressSaisie, this));
    conversion->setFont(policeGrasse(this, 10));
    conversion->setGeometry(Marge, 150, 220, 40);
    conversion->Clicked = [this] {
        run([this] { form_.cmdConversionAdressSaisie_Click(); });
        montrerCaseMarquee();
    };

    ordre.push_back(conversion);
    ordre.insert(ordre.end(), boutonsNavigation_.begin(), boutonsNavigation_.end());
    platform::tabOrder(ordre);
}

// What shows of it: a window too small for the screen may have scrolled it away.
QRect MainWindowView::colonneNavigation() const {
    QRect colonne;
    for (const QWidget* w : colonneNavigation_)
        colonne |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return colonne.intersected(QRect(mapToGlobal(QPoint(0, 0)), size()));
}

void MainWindowView::construireAffichages() {
    const QFont legende = chasseFixe(9, true);
    const QFont affichage = chasseFixe(13, true);
    const auto afficheur = [&](platform::Label Form::*champ, QRect place) {
        auto* vue = refreshers_.follow(new LabelWidget(form_.*champ, this));
        vue->setGeometry(place);
        vue->setFont(affichage);
        vue->setAlignment(Qt::AlignCenter);
    };

    const std::array<std::pair<QString, platform::Label Form::*>, 4> lignes = {{
        {u"HEXA  $.... ou ....H"_s, &Form::lbl_Affich_Hexa_1},
        {u"OCTAL @...... ou ......Q"_s, &Form::lbl_Affich_Octal_1},
        {u"BINAIRE %...... ou ......B"_s, &Form::lbl_Affich_BIN},
        {u"DECIMAL "_s, &Form::lbl_Affich_Décimal_1},
    }};
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const int y = 212 + int(i) * 40;
        texte(this, lignes[i].first, QRect(Marge, y, 200, 32), legende);
        afficheur(lignes[i].second, QRect(216, y, 240, 32));
    }

    texte(this, u"Nombres Signés"_s, QRect(Marge, 380, 200, 20), policeGrasse(this, 10));
    afficheur(&Form::lbl_Affich_8_ou_16_Bits, QRect(Marge, 404, 120, 32));
    afficheur(&Form::lbl_Affich_Positif_Negatif, QRect(Marge + 130, 404, 130, 32));
    texte(this, u"HEXA"_s, QRect(Marge, 444, 44, 32), legende);
    afficheur(&Form::lbl_Affich_Hexa_Signé, QRect(Marge + 46, 444, 84, 32));
    texte(this, u"DECI"_s, QRect(Marge + 150, 444, 44, 32), legende);
    afficheur(&Form::lbl_Affich_Décimal_Signé, QRect(Marge + 196, 444, 110, 32));
}

void MainWindowView::construireLedsEtChiffres() {
    // Bit 15 at the left, bit 0 at the right, in groups of four.
    constexpr int LedHaut = 522, Diametre = 18, PasLed = 24, EcartGroupe = 10;
    const auto gauche = [&](int bit) {
        const int colonne = 15 - bit;
        return Marge + 8 + colonne * PasLed + (colonne / 4) * EcartGroupe;
    };
    for (int bit = 0; bit < Form::NbLeds; ++bit) {
        auto* led = refreshers_.follow(new platform::ShapeWidget(form_.lbl_Led_Bit[bit], this));
        led->setGeometry(gauche(bit), LedHaut, Diametre, Diametre);
    }
    for (int bit : {15, 12, 11, 8, 7, 4, 3, 0})
        texte(this, QString::number(bit), QRect(gauche(bit) - 3, LedHaut - 18, Diametre + 6, 16),
              chasseFixe(8, true), Qt::AlignCenter);

    // Digits 4, 2, 1 and 0 from left to right; segments 5 pixels thick.
    constexpr int ChiffreHaut = 580, L = 56, H = 104, E = 5, PasChiffre = 84;
    const QRect places[7] = {
        {E, 0, L - 2 * E, E},                 // a
        {L - E, E, E, H / 2 - E - 1},         // b
        {L - E, H / 2 + 1, E, H / 2 - E - 1}, // c
        {E, H - E, L - 2 * E, E},             // d
        {0, H / 2 + 1, E, H / 2 - E - 1},     // e
        {0, E, E, H / 2 - E - 1},             // f
        {E, H / 2 - E / 2, L - 2 * E, E},     // g
    };
    const auto segments = form_.segments();
    for (std::size_t c = 0; c < segments.size(); ++c) {
        const QPoint origine(Marge + 8 + int(c) * PasChiffre, ChiffreHaut);
        for (std::size_t s = 0; s < 7; ++s) {
            auto* segment = refreshers_.follow(new LineWidget(*segments[c][s], this));
            segment->setGeometry(places[s].translated(origine));
        }
    }
}

void MainWindowView::ajusterAEcran() {
    const QRect ecran = platform::availableArea(*this);
    const QPoint place(qMax(form_.Left, ecran.left()), qMax(form_.Top, ecran.top()));
    const QRect zone(place, ecran.bottomRight());
    disposer(platform::widthWithoutScrollingAcross(*this, zone, Hauteur));
    platform::fitInto(*this, zone);
    place_ = QPoint(form_.Left, form_.Top);
    move(place);
}

// The navigation column at the right, its buttons where the widest tool window leaves
// them free at its right, narrower where the width is short, never over the board's
// memory; where the width is too short for it there, the column stands before the
// memory map, which moves right.
void MainWindowView::disposer(int largeurUtile) {
    const int finColonne = qMin(BoutonX + BoutonLargeur, largeurUtile - Marge);
    int largeur = qBound(BoutonLargeurMini, finColonne - BoutonX, BoutonLargeur);
    int boutonX = finColonne - largeur;
    int decalageCarte = 0;
    if (boutonX - AvantBouton < ApresTarnelX) {
        largeur = BoutonLargeur;
        boutonX = LegendeX + AvantBouton;
        decalageCarte = AvantBouton + BoutonLargeur + EcartAvantCarte;
    }
    placerColonne(boutonX, largeur);
    int droite = boutonX + largeur;
    for (const auto& [widget, depart] : placesCarte_) {
        widget->setGeometry(depart.translated(decalageCarte, 0));
        droite = qMax(droite, widget->geometry().right() + 1);
    }
    platform::setDesignSize(*this, QSize(droite + Marge, Hauteur));
}

// The cell a conversion marked, when the window scrolls, comes into view with its mark.
void MainWindowView::montrerCaseMarquee() {
    for (int k = 0; k < Form::NbCases; ++k)
        if (form_.lbl_Adresse_Saisie[k].Visible) return platform::bringIntoView(*cellules_[k]);
}

// ---- Drawing the state ----

void MainWindowView::refresh() {
    if (windowTitle() != form_.Caption) setWindowTitle(form_.Caption);
    // Placed when the state places it; the user may move it meanwhile.
    const QPoint place(form_.Left, form_.Top);
    if (place_ != place) {
        place_ = place;
        move(place);
    }
    refreshers_.run();
}

} // namespace olbrask
