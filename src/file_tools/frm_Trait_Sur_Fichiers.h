#pragma once

#include "FenetreFichiers.h"
#include "platform/Controls.h"

#include <QChar>
#include <array>

namespace olbrask {

// The text-file operations window's state and handlers, apart from its view: the
// rows of operations A to I and the single-line tool.
class frm_Trait_Sur_Fichiers : public FenetreFichiers {
public:
    frm_Trait_Sur_Fichiers();

    void cmd_A_AjoutNumLigneAGauche_Click();
    void cmd_B_SuppXcoloneAGauche_Click();
    void cmd_C_AjoutSpaceAprèsLaColonne_Click();
    void cmd_D_InsertionTAB_Click();
    void cmd_E_SuppressionSpaceDansChaqueLigne_Click();
    void cmd_F_RemplTABparSPACES_Click();
    void cmd_G_ConversFicBinaireEnFicCodeHexa_Click();
    void cmd_H_DétectionLignesSansPointVirgule_Click();
    void cmd_I_SupprNbreColonneEntreXetY_Click();
    void txtPositionDeLaTabulation_Change();
    void txtSaisiePositCarSpaceAajouter_Change();
    void txt_TexteEnEntrée_Change();
    void txt_TexteEnEntrée_Click();
    // The bullet in front of row B: it ends the program.
    void Image3_Click();

    static bool F_TexteTrouvéDansListeMnémonique(const QString& TexteATraiter);
    static bool F_TexteTrouvéDansListeMnémoniqueAdrsInhérent(const QString& TexteATraiter);

    // The hidden box that holds the chosen file's path.
    platform::TextBox& txtChemFicATraiter = CheminChoisi;

    platform::CommandButton cmd_A_AjoutNumLigneAGauche;
    platform::CommandButton cmd_B_SuppXcoloneAGauche;
    platform::CommandButton cmd_C_AjoutSpaceAprèsLaColonne;
    platform::CommandButton cmd_D_InsertionTAB;
    platform::CommandButton cmd_E_SuppressionSpaceDansChaqueLigne;
    platform::CommandButton cmd_F_RemplTABparSPACES;
    platform::CommandButton cmd_G_ConversFicBinaireEnFicCodeHexa;
    platform::CommandButton cmd_H_DétectionLignesSansPointVirgule;
    platform::CommandButton cmd_I_SupprNbreColonneEntreXetY;

    platform::TextBox txtNbColonnes;                  // B: N
    platform::TextBox txtSaisieNbreSpace;             // C: N
    platform::TextBox txtSaisiePositCarSpaceAajouter; // C: P
    platform::Label LblNumColonneNP1;                 // C: P + 1
    platform::TextBox txtPositionDeLaTabulation;      // D: P
    platform::Label lblPositionDeLaTabulationNP1;     // D: P + 1
    platform::Label lbl_AffichProgressionTraitG;
    platform::TextBox txt_I_ColonneX;
    platform::TextBox txt_I_ColonneY;

    platform::TextBox txt_TexteEnEntrée;
    platform::TextBox txt_TexteEnEntréeASCII;
    platform::TextBox txt_TexteEnSortie;

    platform::Image Image1; // the picture at the top right: no action

private:
    // The operation's checks on its boxes and the chosen file, then its run.
    void lancer(QChar Lettre, std::array<const platform::TextBox*, 2> Boites = {});
};

} // namespace olbrask
