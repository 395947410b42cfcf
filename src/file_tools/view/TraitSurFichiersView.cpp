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

// The window fits beside the main window's navigation column on a screen of 1366 x 738.
constexpr int Largeur = 1010;
constexpr int Hauteur = 695;
// The rows of the operations: their left, their first top and the step between them.
constexpr int LignesX = 310;
constexpr int LignesLargeur = 690;
constexpr int PremiereLigne = 70;
constexpr int PasLigne = 52;
constexpr int HauteurLigne = 48;
// The boxes and labels of a row, from the top of the row.
constexpr int HautCaption = 2;
constexpr int HautEntree = 19;
constexpr int HauteurEntree = 26;
// The columns of a row: the description, up to three boxes, the button.
constexpr int DescriptionX = LignesX + 28;
constexpr int DescriptionLargeur = 300;
constexpr int PremiereBoite = LignesX + 336;
constexpr int SecondeBoite = LignesX + 392;
constexpr int TroisiemeBoite = LignesX + 446;
constexpr int LargeurBoite = 50;
constexpr int BoutonX = LignesX + 506;
constexpr int BoutonLargeur = 178;
// The single-line tool's band below the rows.
constexpr int BandeHaut = 546;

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
    construireEntete(u"Traitement Sur Fichiers"_s, form_.Image1, icone(u"trait"_s), {});
    construireListes(QRect(10, 55, 290, 24), QRect(10, 85, 290, 200), QRect(10, 291, 290, 248),
                     platform::policeFixe(9));
    platform::fixedText(this,
                        u"Les lignes commençant par le caractère  |  ($7C) ne sont pas prises en "
                        u"compte"_s,
                        QRect(LignesX, 49, LignesLargeur, 18), Cyan,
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
        const QRect puce(LignesX + 7, y + (HauteurLigne - 16) / 2, 16, 16);
        if (rang == 1)
            image(form_.Image3, u"Image3"_s, u":/fichiers/puce.svg"_s, puce,
                  [this] { form_.Image3_Click(); });
        else
            construireDecor(u":/fichiers/puce.svg"_s, puce);
        auto* description = platform::fixedText(
            this, QString::fromUtf16(ligne.description),
            QRect(DescriptionX, y + 3, DescriptionLargeur, HauteurLigne - 6), Jaune,
            platform::policeSansSerif(8.25, true));
        description->setWordWrap(true);
        auto click = ligne.click;
        bouton(form_.*ligne.bouton,
               QRect(BoutonX, y + 4, BoutonLargeur, HauteurLigne - 8),
               [this, click] { (form_.*click)(); })
            ->setObjectName(QString::fromUtf16(ligne.nom));
    }
}

void TraitSurFichiersView::construireEntrees() {
    const QFont legende = platform::policeSansSerif(8);
    const auto caption = [&](const QString& texte, int rang, int x, int largeur) {
        platform::fixedText(this, texte, QRect(x, haut(rang) + HautCaption, largeur, 16), Cyan,
                            legende)
            ->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    };
    const auto entree = [&](platform::TextBox& boite, int rang, int x, const QString& nom,
                            std::function<void()> change = {}) {
        auto* saisie =
            construireSaisie(boite, QRect(x, haut(rang) + HautEntree, LargeurBoite, HauteurEntree),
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
    // The pair of boxes under "Entre les colonnes" or "X          Y".
    constexpr int LargeurPaire = TroisiemeBoite + LargeurBoite - SecondeBoite;
    caption(u"Nbre"_s, 1, SecondeBoite, LargeurBoite);
    entree(form_.txtNbColonnes, 1, SecondeBoite, u"txtNbColonnes"_s);
    caption(u"N"_s, 2, PremiereBoite, LargeurBoite);
    entree(form_.txtSaisieNbreSpace, 2, PremiereBoite, u"txtSaisieNbreSpace"_s);
    caption(u"Entre les colonnes"_s, 2, SecondeBoite, LargeurPaire);
    entree(form_.txtSaisiePositCarSpaceAajouter, 2, SecondeBoite,
           u"txtSaisiePositCarSpaceAajouter"_s,
           [this] { form_.txtSaisiePositCarSpaceAajouter_Change(); });
    echo(form_.LblNumColonneNP1, 2, TroisiemeBoite, LargeurBoite);
    caption(u"Entre les colonnes"_s, 3, SecondeBoite, LargeurPaire);
    entree(form_.txtPositionDeLaTabulation, 3, SecondeBoite, u"txtPositionDeLaTabulation"_s,
           [this] { form_.txtPositionDeLaTabulation_Change(); });
    echo(form_.lblPositionDeLaTabulationNP1, 3, TroisiemeBoite, LargeurBoite);
    constexpr int LargeurProgression = TroisiemeBoite + LargeurBoite - PremiereBoite;
    caption(u"Progression"_s, 6, PremiereBoite, LargeurProgression);
    echo(form_.lbl_AffichProgressionTraitG, 6, PremiereBoite, LargeurProgression);
    caption(u"X          Y"_s, 8, SecondeBoite, LargeurPaire);
    entree(form_.txt_I_ColonneX, 8, SecondeBoite, u"txt_I_ColonneX"_s);
    entree(form_.txt_I_ColonneY, 8, TroisiemeBoite, u"txt_I_ColonneY"_s);
}

void TraitSurFichiersView::construireOutilLigne() {
    platform::frameBehind(this, QRect(10, BandeHaut, Largeur - 20, 140), Cyan);
    platform::fixedText(this, u"Suppression des SPACES dans une seule ligne"_s,
                        QRect(20, BandeHaut + 4, 400, 18), Cyan,
                        platform::policeSansSerif(8.25, true));
    platform::fixedText(this, u"La Copie des lignes est autorisés"_s,
                        QRect(20, BandeHaut + 40, 120, 60), Jaune,
                        platform::policeSansSerif(8.25, true))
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
        const int y = BandeHaut + 28 + 36 * i;
        platform::fixedText(this, QString::fromUtf16(boites[i].legende), QRect(145, y, 440, 26),
                            Cyan, platform::policeSansSerif(7.5))
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widgets[i] = construireSaisie(boites[i].boite, QRect(595, y, Largeur - 20 - 595, 26),
                                      platform::policeFixe(9));
        widgets[i]->setObjectName(QString::fromUtf16(boites[i].nom));
        // The results stand on the window's ground; only the line to process is an entry.
        if (i > 0) platform::applyColours(*widgets[i], Jaune, SarcelleSombre);
    }
    widgets[0]->Change = [this] { handle([this] { form_.txt_TexteEnEntrée_Change(); }); };
    widgets[0]->Clicked = [this] { handle([this] { form_.txt_TexteEnEntrée_Click(); }); };
}

} // namespace olbrask
