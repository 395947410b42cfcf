#include "frm_Trait_Sur_Fichiers.h"

#include "ControlesOperations.h"
#include "ListesMnemoniques.h"
#include "Operations.h"
#include "OutilLigne.h"
#include "platform/CadenceEvenements.h"
#include "platform/Couleurs.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

namespace {

void initialiserEcho(platform::Label& Echo) {
    Echo.ForeColor = Jaune;
    Echo.BackColor = Sarcelle;
}

// The box's value, rounded as the operation reads it, plus one; nothing while the box
// is empty or holds no number of 16 bits.
void echo(const platform::TextBox& Boite, platform::Label& Echo) {
    const SaisieNombre saisie = lireSaisieNombre(Boite.Text);
    const double valeur = saisie.arrondi();
    Echo.Caption = saisie.estNombre() && valeur >= SaisieMini && valeur <= ColonneMaxi
                       ? QString::number(static_cast<int>(valeur) + 1)
                       : QString();
}

} // namespace

frm_Trait_Sur_Fichiers::frm_Trait_Sur_Fichiers() : FenetreFichiers(u"frm_Trait_Sur_Fichiers"_s) {
    txtChemFicATraiter.Visible = false;
    cmd_A_AjoutNumLigneAGauche.Caption = u"Ajout des numéros de ligne"_s;
    cmd_B_SuppXcoloneAGauche.Caption = u"Suppresion de colonnes"_s;
    cmd_C_AjoutSpaceAprèsLaColonne.Caption = u"Insertion Caractères SPACE"_s;
    cmd_D_InsertionTAB.Caption = u"Insertion d'une TABULATION"_s;
    cmd_E_SuppressionSpaceDansChaqueLigne.Caption =
        u"Suppression caractères SPACE dans chaque ligne"_s;
    cmd_F_RemplTABparSPACES.Caption = u"Remplacement des TABULATIONS par des SPACES"_s;
    cmd_G_ConversFicBinaireEnFicCodeHexa.Caption =
        u"Conversion Fchier Binaire en Fichier code Hexa"_s;
    cmd_H_DétectionLignesSansPointVirgule.Caption = u"Détection Lignes Sans Point- Virgule"_s;
    cmd_I_SupprNbreColonneEntreXetY.Caption = u"Suppression Colonnes Entre X et Y"_s;
    initialiserEcho(LblNumColonneNP1);
    initialiserEcho(lblPositionDeLaTabulationNP1);
    initialiserEcho(lbl_AffichProgressionTraitG);
    ajouterVerrouillables(
        {&cmd_A_AjoutNumLigneAGauche.Enabled, &cmd_B_SuppXcoloneAGauche.Enabled,
         &cmd_C_AjoutSpaceAprèsLaColonne.Enabled, &cmd_D_InsertionTAB.Enabled,
         &cmd_E_SuppressionSpaceDansChaqueLigne.Enabled, &cmd_F_RemplTABparSPACES.Enabled,
         &cmd_G_ConversFicBinaireEnFicCodeHexa.Enabled,
         &cmd_H_DétectionLignesSansPointVirgule.Enabled, &cmd_I_SupprNbreColonneEntreXetY.Enabled,
         &txtNbColonnes.Enabled, &txtSaisieNbreSpace.Enabled,
         &txtSaisiePositCarSpaceAajouter.Enabled, &txtPositionDeLaTabulation.Enabled,
         &txt_I_ColonneX.Enabled, &txt_I_ColonneY.Enabled});
}

void frm_Trait_Sur_Fichiers::lancer(QChar Lettre, std::array<const platform::TextBox*, 2> Boites) {
    if (TraitementEnCours) return;
    SaisiesOperation saisies;
    for (std::size_t i = 0; i < Boites.size(); ++i)
        if (Boites[i]) saisies[i] = lireSaisieNombre(Boites[i]->Text);
    const bool fichier = texte::aUnNonBlanc(txtChemFicATraiter.Text);
    if (const auto refus = premierRefusOperation(Lettre, fichier, saisies)) {
        afficherMessage(*refus, platform::StyleExclamation);
        return;
    }
    const QString entree = txtChemFicATraiter.Text;
    const ValeursOperation valeurs{saisies[0].entier(), saisies[1].entier()};
    executer(true, [&] {
        if (Lettre == u'I') return operationI(entree, valeurs.Premiere, valeurs.Seconde);
        if (Lettre != u'G') return operationSurLignes(Lettre, entree, valeurs);
        CadenceEvenements cadence(Redessiner);
        return operationG(entree, [&](qint64 fait) {
            lbl_AffichProgressionTraitG.Caption = QString::number(fait);
            if (cadence.enRetard()) cadence.maintenant();
        });
    });
}

void frm_Trait_Sur_Fichiers::cmd_A_AjoutNumLigneAGauche_Click() {
    lancer(u'A');
}

void frm_Trait_Sur_Fichiers::cmd_B_SuppXcoloneAGauche_Click() {
    lancer(u'B', {&txtNbColonnes, nullptr});
}

void frm_Trait_Sur_Fichiers::cmd_C_AjoutSpaceAprèsLaColonne_Click() {
    lancer(u'C', {&txtSaisieNbreSpace, &txtSaisiePositCarSpaceAajouter});
}

void frm_Trait_Sur_Fichiers::cmd_D_InsertionTAB_Click() {
    lancer(u'D', {&txtPositionDeLaTabulation, nullptr});
}

void frm_Trait_Sur_Fichiers::cmd_E_SuppressionSpaceDansChaqueLigne_Click() {
    lancer(u'E');
}

void frm_Trait_Sur_Fichiers::cmd_F_RemplTABparSPACES_Click() {
    lancer(u'F');
}

void frm_Trait_Sur_Fichiers::cmd_G_ConversFicBinaireEnFicCodeHexa_Click() {
    lancer(u'G');
}

void frm_Trait_Sur_Fichiers::cmd_H_DétectionLignesSansPointVirgule_Click() {
    lancer(u'H');
}

void frm_Trait_Sur_Fichiers::cmd_I_SupprNbreColonneEntreXetY_Click() {
    lancer(u'I', {&txt_I_ColonneX, &txt_I_ColonneY});
}

void frm_Trait_Sur_Fichiers::txtPositionDeLaTabulation_Change() {
    echo(txtPositionDeLaTabulation, lblPositionDeLaTabulationNP1);
}

void frm_Trait_Sur_Fichiers::txtSaisiePositCarSpaceAajouter_Change() {
    echo(txtSaisiePositCarSpaceAajouter, LblNumColonneNP1);
}

void frm_Trait_Sur_Fichiers::txt_TexteEnEntrée_Change() {
    const ConversionLigne conversion = convertirLigne(txt_TexteEnEntrée.Text);
    txt_TexteEnSortie.Text = conversion.SansEspaces;
    txt_TexteEnEntréeASCII.Text = conversion.Caracteres;
}

void frm_Trait_Sur_Fichiers::txt_TexteEnEntrée_Click() {
    if (txt_TexteEnEntrée.Text.isEmpty()) return;
    txt_TexteEnEntrée.Text.clear();
    txt_TexteEnEntrée_Change();
}

void frm_Trait_Sur_Fichiers::Image3_Click() {
    if (!TraitementEnCours) S_SortieProgramme();
}

bool frm_Trait_Sur_Fichiers::F_TexteTrouvéDansListeMnémonique(const QString& TexteATraiter) {
    return dansListe(listeMnemoniques(), TexteATraiter);
}

bool frm_Trait_Sur_Fichiers::F_TexteTrouvéDansListeMnémoniqueAdrsInhérent(
    const QString& TexteATraiter) {
    return dansListe(listeMnemoniquesInherents(), TexteATraiter);
}

} // namespace olbrask
