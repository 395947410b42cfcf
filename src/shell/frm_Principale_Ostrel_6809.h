#pragma once

#include "ConvertisseurNombres.h"
#include "platform/Controls.h"

#include <QString>
#include <array>

namespace olbrask {

// The main window's state and handlers, apart from its view: the number converter,
// the memory map of the board and the controls that open the tool windows.
class frm_Principale_Ostrel_6809 {
public:
    static constexpr int NbCases = 64; // one per 1 KB of the address space
    static constexpr int NbLeds = 16;

    frm_Principale_Ostrel_6809();

    void Form_Load();

    // Navigation: each opens its tool window; the exit controls end the program.
    void cmdSortieProgramme_Click();
    void Image3_Click();
    void cmdAffichFrmFicEnHexa_Click();
    void Image6_Click();
    void Image4_Click();
    void cmdAffichFrmTraitFicS1S9_Click();
    void Image12_Click();
    void Image7_Click();
    void cmdAffichFrmDésassembleur_Click();
    void Image5_Click();
    void Image13_Click();
    void cmdAffichFrmAssembleur_Click();
    void Image2_Click();
    void Image1_Click();
    void cmdTraitSurFichier_Click();
    void Image9_Click();
    void Image10_Click();
    void cmdLectFicAide_Click();
    void Image8_Click();
    void Image11_Click();

    // The memory map under the pointer: only the index counts.
    void lbl_Zone_1_Ko_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void lblAffichLimitHetBzone1Ko_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void lbl_Affich_BIN_Change();

    // The number converter.
    void optSaisie_HEX_Click();
    void optSaisie_OCT_Click();
    void optSaisie_BIN_Click();
    void optSaisie_DEC_Click();
    void cmdConversionAdressSaisie_Click();

    QString TitreFenetre;
    QString MessageFenetre;
    QString Caption;
    int Left = 0;
    int Top = 0;

    platform::Label lblAffichNumVersion;

    platform::CommandButton cmdSortieProgramme;
    platform::CommandButton cmdAffichFrmFicEnHexa;
    platform::CommandButton cmdAffichFrmTraitFicS1S9;
    platform::CommandButton cmdAffichFrmDésassembleur;
    platform::CommandButton cmdAffichFrmAssembleur;
    platform::CommandButton cmdTraitSurFichier;
    platform::CommandButton cmdLectFicAide;
    // The icons beside the buttons and in the top row.
    platform::Image Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10,
        Image11, Image12, Image13;

    std::array<platform::Label, NbCases> lbl_Zone_1_Ko;
    std::array<platform::Label, NbCases> lbl_Adresse_Saisie;
    std::array<platform::Line, NbCases> lineInterCaseAdrs;
    std::array<platform::Label, NbCases> lblAffichLimitHetBzone1Ko;

    platform::TextBox txt_Saisie_Adress_A_Convertir;
    platform::OptionButton optSaisie_HEX;
    platform::OptionButton optSaisie_OCT;
    platform::OptionButton optSaisie_BIN;
    platform::OptionButton optSaisie_DEC;
    platform::CommandButton cmdConversionAdressSaisie;

    platform::Label lbl_Affich_Hexa_1;
    platform::Label lbl_Affich_Octal_1;
    platform::Label lbl_Affich_BIN;
    platform::Label lbl_Affich_Décimal_1;
    platform::Label lbl_Affich_8_ou_16_Bits;
    platform::Label lbl_Affich_Positif_Negatif;
    platform::Label lbl_Affich_Hexa_Signé;
    platform::Label lbl_Affich_Décimal_Signé;

    std::array<platform::Shape, NbLeds> lbl_Led_Bit;

    // Four seven-segment digits, left to right digit 4, 2, 1 and 0.
    platform::Line lblDigit4a, lblDigit4b, lblDigit4c, lblDigit4d, lblDigit4e, lblDigit4f,
        lblDigit4g;
    platform::Line lblDigit2a, lblDigit2b, lblDigit2c, lblDigit2d, lblDigit2e, lblDigit2f,
        lblDigit2g;
    platform::Line lblDigit1a, lblDigit1b, lblDigit1c, lblDigit1d, lblDigit1e, lblDigit1f,
        lblDigit1g;
    platform::Line lblDigit0a, lblDigit0b, lblDigit0c, lblDigit0d, lblDigit0e, lblDigit0f,
        lblDigit0g;

    // The segments a to g of each digit, left to right.
    std::array<std::array<platform::Line*, 7>, 4> segments();

private:
    void ouvrir(const QString& NomFenetre);
    std::array<platform::OptionButton*, 4> optionsBase();
    void choisirBase(BaseSaisie base);
    void effacerCarte();
    void afficherMessage(const QString& texte);
};

} // namespace olbrask
