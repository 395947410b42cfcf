#include "TraitSurFichiersView.h"

#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "platform/Couleurs.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/Decoration.h"
#include "platform/widgets/Polices.h"
#include "shell/view/Icones.h"

#include <QFrame>
#include <QLabel>

// The window's pictures live in the resources of this static library.
static void chargerIcones() {
    Q_INIT_RESOURCE(fichiers);
}

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

namespace {

constexpr int Largeur = 1180;
constexpr int Hauteur = 800;
// The rows of the operations: their left, their first top and the step between them.
constexpr int LignesX = 415;
constexpr int LignesLargeur = 755;
constexpr int PremiereLigne = 78;
constexpr int PasLigne = 62;
constexpr int HauteurLigne = 56;
// The boxes and labels of a row, from the top of the row.
constexpr int HautCaption = 4;
constexpr int HautEntree = 22;
constexpr int HauteurEntree = 26;

int haut(int rang) {
    return PremiereLigne + rang * PasLigne;
}

// One row of an operation: its description and its button.
struct Ligne {
    const char16_t* description;
    platform::CommandButton frm_Trait_Sur_Fichiers::*bouton;
    void (frm_Trait_Sur_Fichiers::*click)();
    const char16_t* nom;
};

using F = frm_Trait_Sur_Fichiers;
const Ligne Lignes[] = {
    {u"Ajout de numéros sur 5 colonnes à gauche de chaque ligne", &F::cmd_A_AjoutNumLigneAGauche,
     &F::cmd_A_AjoutNumLigneAGauche_Click, u"cmd_A_AjoutNumLigneAGauche"},
    {u"Suppression de N colonnes à gauche de chaque ligne", &F::cmd_B_SuppXcoloneAGauche,
     &F::cmd_B_SuppXcoloneAGauche_Click, u"cmd_B_SuppXcoloneAGauche"},
    {u"Insertion de N caractères SPACE à une position déterminé pour chaque ligne",
     &F::cmd_C_AjoutSpaceAprèsLaColonne, &F::cmd_C_AjoutSpaceAprèsLaColonne_Click,
     u"cmd_C_AjoutSpaceAprèsLaColonne"},
    {u"Insertion d'une Tabulation à une position déterminée pour chaque ligne",
     &F::cmd_D_InsertionTAB, &F::cmd_D_InsertionTAB_Click, u"cmd_D_InsertionTAB"},
    {u"Suppression des caractères SPACE dans chaque ligne",
     &F::cmd_E_SuppressionSpaceDansChaqueLigne, &F::cmd_E_SuppressionSpaceDansChaqueLigne_Click,
     u"cmd_E_SuppressionSpaceDansChaqueLigne"},
    {u"Remplacement des TABULATIONS par des SPACES dans chaque ligne", &F::cmd_F_RemplTABparSPACES,
     &F::cmd_F_RemplTABparSPACES_Click, u"cmd_F_RemplTABparSPACES"},
    {u"Conversion Fichier Binaire en Fichier code Hexa", &F::cmd_G_ConversFicBinaireEnFicCodeHexa,
     &F::cmd_G_ConversFicBinaireEnFicCodeHexa_Click, u"cmd_G_ConversFicBinaireEnFicCodeHexa"},
    {u"Détection des lignes SANS point-virgules (pour les commentaires)",
     &F::cmd_H_DétectionLignesSansPointVirgule, &F::cmd_H_DétectionLignesSansPointVirgule_Click,
     u"cmd_H_DétectionLignesSansPointVirgule"},
    {u"Suppression des colonnes, entre la colonne X et la colonne Y inclus",
     &F::cmd_I_SupprNbreColonneEntreXetY, &F::cmd_I_SupprNbreColonneEntreXetY_Click,
     u"cmd_I_SupprNbreColonneEntreXetY"},
};

QFont policeEntree() {
    return platform::policeFixe(10, true);
}

} // namespace

TraitSurFichiersView::TraitSurFichiersView(frm_Trait_Sur_Fichiers& form)
    : VueFenetreFichiers(form, QSize(Largeur, Hauteur)), form_(form) {
    chargerIcones();
    construireTitres(u"Traitement Sur Fichiers"_s, QRect(15, 10, 500, 30), QRect(760, 10, 220, 30));
    construireImage(form_.Image1, icone(u"trait"_s), QRect(990, 8, 34, 34), {});
    construireRetour(QRect(1035, 6, 135, 42));
    construireListes(QRect(15, 55, 385, 24), QRect(15, 85, 385, 210), QRect(15, 300, 385, 330),
                     platform::policeFixe(9));
    platform::fixedText(this,
                        u"Les lignes commençant par le caractère  |  ($7C) ne sont pas prises en "
                        u"compte"_s,
                        QRect(LignesX, 52, LignesLargeur, 20), Cyan,
                        platform::policeSansSerif(8.25, true));
    construireLignes();
    construireEntrees();
    construireOutilLigne();
    refresh();
}

void TraitSurFichiersView::construireLignes() {
    for (int rang = 0; rang < static_cast<int>(std::size(Lignes)); ++rang) {
        const Ligne& ligne = Lignes[rang];
        const int y = haut(rang);
        platform::frameBehind(this, QRect(LignesX, y, LignesLargeur, HauteurLigne), Cyan);
        // Row B's bullet is the picture that ends the program.
        const QRect puce(LignesX + 7, y + 20, 16, 16);
        if (rang == 1)
            construireImage(form_.Image3, u":/fichiers/puce.svg"_s, puce,
                            [this] { form_.Image3_Click(); });
        else
            construireDecor(u":/fichiers/puce.svg"_s, puce);
        auto* description = platform::fixedText(this, QString::fromUtf16(ligne.description),
                                                QRect(LignesX + 30, y + 4, 380, 48), Jaune,
                                                platform::policeSansSerif(8.25, true));
        description->setWordWrap(true);
        auto click = ligne.click;
        bouton(form_.*ligne.bouton, QRect(LignesX + 580, y + 6, 170, 44), [this, click] {
            (form_.*click)();
        })->setObjectName(QString::fromUtf16(ligne.nom));
    }
}

void TraitSurFichiersView::construireEntrees() {
    const QFont legende = platform::policeSansSerif(8);
    const auto caption = [&](const QString& texte, int rang, int x, int largeur) {
        platform::fixedText(this, texte, QRect(x, haut(rang) + HautCaption, largeur, 16), Cyan,
                            legende);
    };
    const auto entree = [&](platform::TextBox& boite, int rang, int x, const QString& nom,
                            std::function<void()> change = {}) {
        auto* saisie = construireSaisie(boite, QRect(x, haut(rang) + HautEntree, 50, HauteurEntree),
                                        policeEntree(), std::move(change));
        saisie->setAlignment(Qt::AlignCenter);
        saisie->setObjectName(nom);
    };
    const auto echo = [&](platform::Label& label, int rang, int x, int largeur) {
        QLabel* l = construireEtiquette(
            label, QRect(x, haut(rang) + HautEntree, largeur, HauteurEntree), policeEntree());
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
    };
    const int x1 = LignesX + 420; // the first box of a row
    const int x2 = LignesX + 470; // the pair of boxes under "Entre les colonnes"
    caption(u"Nbre"_s, 1, x1, 50);
    entree(form_.txtNbColonnes, 1, x1, u"txtNbColonnes"_s);
    caption(u"N"_s, 2, x1, 40);
    entree(form_.txtSaisieNbreSpace, 2, x1 - 10, u"txtSaisieNbreSpace"_s);
    caption(u"Entre les colonnes"_s, 2, x2, 110);
    entree(form_.txtSaisiePositCarSpaceAajouter, 2, x2, u"txtSaisiePositCarSpaceAajouter"_s,
           [this] { form_.txtSaisiePositCarSpaceAajouter_Change(); });
    echo(form_.LblNumColonneNP1, 2, x2 + 54, 50);
    caption(u"Entre les colonnes"_s, 3, x2, 110);
    entree(form_.txtPositionDeLaTabulation, 3, x2, u"txtPositionDeLaTabulation"_s,
           [this] { form_.txtPositionDeLaTabulation_Change(); });
    echo(form_.lblPositionDeLaTabulationNP1, 3, x2 + 54, 50);
    caption(u"Progression"_s, 6, x2, 110);
    echo(form_.lbl_AffichProgressionTraitG, 6, x2 - 20, 124);
    caption(u"X          Y"_s, 8, x2, 110);
    entree(form_.txt_I_ColonneX, 8, x2, u"txt_I_ColonneX"_s);
    entree(form_.txt_I_ColonneY, 8, x2 + 54, u"txt_I_ColonneY"_s);
}

void TraitSurFichiersView::construireOutilLigne() {
    platform::frameBehind(this, QRect(15, 648, 1155, 142), Cyan);
    platform::fixedText(this, u"Suppression des SPACES dans une seule ligne"_s,
                        QRect(25, 652, 400, 18), Cyan, platform::policeSansSerif(8.25, true));
    platform::fixedText(this, u"La Copie des lignes est autorisés"_s, QRect(25, 690, 150, 60),
                        Jaune, platform::policeSansSerif(8.25, true))
        ->setWordWrap(true);
    const struct {
        platform::TextBox& boite;
        const char16_t* legende;
        const char16_t* nom;
    } boites[] = {
        {form_.txt_TexteEnEntrée, u"Ligne à Traiter", u"txt_TexteEnEntrée"},
        {form_.txt_TexteEnEntréeASCII,
         u"Conversion ASCII si Ligne à Traiter en Hexa ( ¯ si le code hexa pas imprimable)",
         u"txt_TexteEnEntréeASCII"},
        {form_.txt_TexteEnSortie, u"Ligne à Traiter sans espaces", u"txt_TexteEnSortie"},
    };
    platform::TextBoxWidget* widgets[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int y = 680 + 36 * i;
        platform::fixedText(this, QString::fromUtf16(boites[i].legende), QRect(170, y, 455, 26),
                            Cyan, platform::policeSansSerif(7.5))
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widgets[i] =
            construireSaisie(boites[i].boite, QRect(635, y, 525, 26), platform::policeFixe(9));
        widgets[i]->setObjectName(QString::fromUtf16(boites[i].nom));
        // The results stand on the window's ground; only the line to process is an entry.
        if (i > 0) platform::applyColours(*widgets[i], Jaune, SarcelleSombre);
    }
    widgets[0]->Change = [this] { handle([this] { form_.txt_TexteEnEntrée_Change(); }); };
    widgets[0]->Clicked = [this] { handle([this] { form_.txt_TexteEnEntrée_Click(); }); };
}

} // namespace olbrask
