#include "frm_Principale_Ostrel_6809.h"

#include "ConvertisseurNombres.h"
#include "Demarrage.h"
#include "ModuleCommun.h"
#include "Navigation.h"
#include "NotationHexa.h"
#include "platform/Couleurs.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

namespace {

platform::Label etiquette(platform::Rgb fond, bool visible = true) {
    platform::Label label;
    label.BackColor = fond;
    label.ForeColor = Jaune;
    label.Visible = visible;
    return label;
}

platform::CommandButton bouton(const QString& caption) {
    platform::CommandButton b;
    b.Caption = caption;
    return b;
}

platform::OptionButton option(const QString& caption, bool choisie) {
    platform::OptionButton o;
    o.Caption = caption;
    o.Value = choisie;
    return o;
}

QString plageDeLaCase(int k) {
    return F_ValeurEnHexa4(k * 1024) + u"...."_s + F_ValeurEnHexa4(k * 1024 + 1023);
}

} // namespace

frm_Principale_Ostrel_6809::frm_Principale_Ostrel_6809()
    : cmdSortieProgramme(bouton(u"Sortie Du Programme"_s)),
      cmdAffichFrmFicEnHexa(bouton(u"Visualisation de Fichier en Hexa"_s)),
      cmdAffichFrmTraitFicS1S9(bouton(u"Traitement de Fichiers en S1S9"_s)),
      cmdAffichFrmDésassembleur(bouton(u"Désassembleur"_s)),
      cmdAffichFrmAssembleur(bouton(u"Assembleur"_s)),
      cmdTraitSurFichier(bouton(u"Traitements Sur Fichiers"_s)),
      cmdLectFicAide(bouton(u"Fichiers d'Aide"_s)), optSaisie_HEX(option(u"HEXADECIMAL"_s, true)),
      optSaisie_OCT(option(u"OCTAL"_s, false)), optSaisie_BIN(option(u"BINAIRE"_s, false)),
      optSaisie_DEC(option(u"DECIMAL"_s, false)),
      cmdConversionAdressSaisie(bouton(u"Conversion"_s)) {
    // The user's first act is an entry to convert: Enter converts it.
    cmdConversionAdressSaisie.Default = true;
    txt_Saisie_Adress_A_Convertir.SetFocus();
    txt_Saisie_Adress_A_Convertir.MaxLength = 4;
    for (int k = 0; k < NbCases; ++k) {
        lbl_Zone_1_Ko[k] = etiquette(Vert);
        lbl_Adresse_Saisie[k] = etiquette(Sarcelle, false);
        lineInterCaseAdrs[k] = {Blanc, false};
        lblAffichLimitHetBzone1Ko[k] = etiquette(Pourpre, false);
        lblAffichLimitHetBzone1Ko[k].Caption = plageDeLaCase(k);
    }
    for (platform::Label* affichage :
         {&lbl_Affich_Hexa_1, &lbl_Affich_Octal_1, &lbl_Affich_BIN, &lbl_Affich_Décimal_1,
          &lbl_Affich_8_ou_16_Bits, &lbl_Affich_Positif_Negatif, &lbl_Affich_Hexa_Signé,
          &lbl_Affich_Décimal_Signé})
        *affichage = etiquette(SarcelleSombre);
    for (platform::Shape& led : lbl_Led_Bit)
        led.FillColor = RougeSombre;
}

std::array<std::array<platform::Line*, 7>, 4> frm_Principale_Ostrel_6809::segments() {
    return {{
        {&lblDigit4a, &lblDigit4b, &lblDigit4c, &lblDigit4d, &lblDigit4e, &lblDigit4f, &lblDigit4g},
        {&lblDigit2a, &lblDigit2b, &lblDigit2c, &lblDigit2d, &lblDigit2e, &lblDigit2f, &lblDigit2g},
        {&lblDigit1a, &lblDigit1b, &lblDigit1c, &lblDigit1d, &lblDigit1e, &lblDigit1f, &lblDigit1g},
        {&lblDigit0a, &lblDigit0b, &lblDigit0c, &lblDigit0d, &lblDigit0e, &lblDigit0f, &lblDigit0g},
    }};
}

void frm_Principale_Ostrel_6809::Form_Load() {
    S_InitialisationVariables();
    for (const auto& chiffre : segments())
        for (platform::Line* segment : chiffre)
            segment->BorderColor = Noir;
    const ModuleCommun& m = commun();
    TitreFenetre = m.NumVersion + u" : Fenêtre Principale"_s;
    Caption = m.NumVersion + u" "_s + m.TitreLogiciel + u" "_s + m.IdentAuteur +
              u"  Fenêtre Principale"_s;
    lblAffichNumVersion.Caption = m.NumVersion;
    txt_Saisie_Adress_A_Convertir.MaxLength = 4;
    rechercheFichierIniAuDemarrage(TitreFenetre);
    Left = 0;
    Top = 0;
}

// ---- Navigation ----

void frm_Principale_Ostrel_6809::ouvrir(const QString& NomFenetre) {
    navigation().Show(NomFenetre);
}

void frm_Principale_Ostrel_6809::cmdSortieProgramme_Click() {
    S_SortieProgramme();
}
void frm_Principale_Ostrel_6809::Image3_Click() {
    S_SortieProgramme();
}

void frm_Principale_Ostrel_6809::cmdAffichFrmFicEnHexa_Click() {
    ouvrir(u"frm_Affich_Fic_En_Hexa"_s);
}
void frm_Principale_Ostrel_6809::Image6_Click() {
    cmdAffichFrmFicEnHexa_Click();
}
void frm_Principale_Ostrel_6809::Image4_Click() {
    cmdAffichFrmFicEnHexa_Click();
}

void frm_Principale_Ostrel_6809::cmdAffichFrmTraitFicS1S9_Click() {
    ouvrir(u"frm_Affich_Trait_Fic_S1S9"_s);
}
void frm_Principale_Ostrel_6809::Image12_Click() {
    cmdAffichFrmTraitFicS1S9_Click();
}
void frm_Principale_Ostrel_6809::Image7_Click() {
    cmdAffichFrmTraitFicS1S9_Click();
}

void frm_Principale_Ostrel_6809::cmdAffichFrmDésassembleur_Click() {
    ouvrir(u"frm_Affich_Désassembleur"_s);
}
void frm_Principale_Ostrel_6809::Image5_Click() {
    cmdAffichFrmDésassembleur_Click();
}
void frm_Principale_Ostrel_6809::Image13_Click() {
    cmdAffichFrmDésassembleur_Click();
}

void frm_Principale_Ostrel_6809::cmdAffichFrmAssembleur_Click() {
    ouvrir(u"frm_Affich_Assembleur"_s);
}
void frm_Principale_Ostrel_6809::Image2_Click() {
    cmdAffichFrmAssembleur_Click();
}
void frm_Principale_Ostrel_6809::Image1_Click() {
    cmdAffichFrmAssembleur_Click();
}

void frm_Principale_Ostrel_6809::cmdTraitSurFichier_Click() {
    ouvrir(u"frm_Trait_Sur_Fichiers"_s);
}
void frm_Principale_Ostrel_6809::Image9_Click() {
    cmdTraitSurFichier_Click();
}
void frm_Principale_Ostrel_6809::Image10_Click() {
    cmdTraitSurFichier_Click();
}

void frm_Principale_Ostrel_6809::cmdLectFicAide_Click() {
    ouvrir(u"frm_Affich_Fichier_Aide"_s);
}
void frm_Principale_Ostrel_6809::Image8_Click() {
    cmdLectFicAide_Click();
}
void frm_Principale_Ostrel_6809::Image11_Click() {
    cmdLectFicAide_Click();
}

// ---- Memory map ----

void frm_Principale_Ostrel_6809::effacerCarte() {
    for (int k = 0; k < NbCases; ++k) {
        lbl_Zone_1_Ko[k].BackColor = Vert;
        lbl_Adresse_Saisie[k].Visible = false;
        lbl_Adresse_Saisie[k].Caption.clear();
        lineInterCaseAdrs[k].Visible = false;
        lblAffichLimitHetBzone1Ko[k].Visible = false;
    }
}

void frm_Principale_Ostrel_6809::lbl_Zone_1_Ko_MouseMove(int Index, int, int, float, float) {
    if (Index < 0 || Index >= NbCases) return;
    effacerCarte();
    lbl_Zone_1_Ko[Index].BackColor = Orange;
    lblAffichLimitHetBzone1Ko[Index].Visible = true;
}

void frm_Principale_Ostrel_6809::lblAffichLimitHetBzone1Ko_MouseMove(int, int, int, float, float) {}

void frm_Principale_Ostrel_6809::lbl_Affich_BIN_Change() {}

// ---- Number converter ----

std::array<platform::OptionButton*, 4> frm_Principale_Ostrel_6809::optionsBase() {
    return {&optSaisie_HEX, &optSaisie_OCT, &optSaisie_BIN, &optSaisie_DEC};
}

namespace {

// The module flags of the bases, in the order of the option buttons.
std::array<Drapeau*, 4> drapeauxBase() {
    ModuleCommun& m = commun();
    return {&m.SaisieHexa, &m.SaisieOctal, &m.SaisieBinaire, &m.SaisieDecimal};
}

} // namespace

void frm_Principale_Ostrel_6809::choisirBase(BaseSaisie base) {
    static constexpr int longueursMax[] = {4, 6, 16, 5};
    const auto i = static_cast<std::size_t>(base);
    const auto options = optionsBase();
    for (std::size_t o = 0; o < options.size(); ++o)
        options[o]->Value = o == i;
    *drapeauxBase()[i] = Vrai;
    txt_Saisie_Adress_A_Convertir.MaxLength = longueursMax[i];
}

void frm_Principale_Ostrel_6809::optSaisie_HEX_Click() {
    choisirBase(BaseSaisie::Hexa);
}
void frm_Principale_Ostrel_6809::optSaisie_OCT_Click() {
    choisirBase(BaseSaisie::Octal);
}
void frm_Principale_Ostrel_6809::optSaisie_BIN_Click() {
    choisirBase(BaseSaisie::Binaire);
}
void frm_Principale_Ostrel_6809::optSaisie_DEC_Click() {
    choisirBase(BaseSaisie::Decimal);
}

void frm_Principale_Ostrel_6809::afficherMessage(const QString& texte) {
    MessageFenetre = texte;
    platform::ui().messageBox(MessageFenetre, TitreFenetre, platform::StyleCritique);
}

void frm_Principale_Ostrel_6809::cmdConversionAdressSaisie_Click() {
    QString& saisie = txt_Saisie_Adress_A_Convertir.Text;
    saisie = texte::majuscules(saisie);
    const auto options = optionsBase();
    const auto drapeaux = drapeauxBase();
    BaseSaisie base = BaseSaisie::Hexa;
    for (std::size_t o = 0; o < options.size(); ++o) {
        *drapeaux[o] = options[o]->Value ? Vrai : Faux;
        if (options[o]->Value) base = static_cast<BaseSaisie>(o);
    }

    const LectureSaisie lecture =
        lectureSaisieConvertisseur(base, texte::sansBlancs(saisie).toString());
    if (!lecture.Message.isEmpty()) {
        afficherMessage(lecture.Message);
        // The entry is there to be corrected, whole.
        txt_Saisie_Adress_A_Convertir.SelStart = 0;
        txt_Saisie_Adress_A_Convertir.SelLength = static_cast<int>(saisie.size());
        txt_Saisie_Adress_A_Convertir.SetFocus();
        return;
    }
    const AffichagesConversion a = affichagesConversion(lecture.Valeur, lecture.TexteOctal);
    lbl_Affich_Hexa_1.Caption = a.Hexa;
    lbl_Affich_8_ou_16_Bits.Caption = a.NbBits;
    lbl_Affich_Positif_Negatif.Caption = a.Signe;
    lbl_Affich_Hexa_Signé.Caption = a.HexaSigne;
    lbl_Affich_Décimal_Signé.Caption = a.DecimalSigne;
    lbl_Affich_Octal_1.Caption = a.Octal;
    lbl_Affich_BIN.Caption = a.Binaire;
    lbl_Affich_Décimal_1.Caption = a.Decimal;

    effacerCarte();
    if (a.Case >= 0 && a.Case < NbCases) {
        lineInterCaseAdrs[a.Case].Visible = true;
        lbl_Zone_1_Ko[a.Case].BackColor = Rouge;
        lbl_Adresse_Saisie[a.Case].Visible = true;
        lbl_Adresse_Saisie[a.Case].Caption = a.MarqueAdresse;
        lblAffichLimitHetBzone1Ko[a.Case].Visible = true;
    }

    for (int i = 0; i < NbLeds; ++i)
        lbl_Led_Bit[i].FillColor = (lecture.Valeur >> i) & 1 ? Rouge : RougeSombre;

    const auto chiffres = segments();
    for (std::size_t c = 0; c < chiffres.size(); ++c) {
        const std::uint8_t allumes = segmentsAllumes(a.Chiffres[c]);
        for (std::size_t s = 0; s < 7; ++s)
            chiffres[c][s]->BorderColor = (allumes >> s) & 1 ? Rouge : Noir;
    }
}

} // namespace olbrask
