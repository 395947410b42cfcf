#include "disasm/frm_Affich_Désassembleur.h"
#include "platform/Couleurs.h"
#include "platform/DriveMap.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "shell/Navigation.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drives C: and D: with a default settings file on C:, and an input folder.
class FenetreDesassembleur : public test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        drives.makeFolder('C', u"SRC"_s);
        drives.makeFolder('D', u"Work"_s);
        drives.writeBytes('C', u"SRC/PROG.HEX"_s, "12");
        drives.writeBytes('C', u"ROOT.HEX"_s, "12");
        S_CreationFichierIniParDefaut(u"C:\\"_s);
        commun().RepertoireDesassembleur = u"C:\\SRC"_s;
        S_EcritureFichierIni();
        setNavigation(&navigation);
    }
    void TearDown() override {
        setNavigation(nullptr);
        ModuleTest::TearDown();
    }

    void choisir(const QString& nom) {
        f.filChoixFichier.click(static_cast<int>(f.filChoixFichier.List().indexOf(nom)));
    }

    test::TempDrives drives{'C', 'D'};
    RecordingNavigation navigation;
    frm_Affich_Désassembleur f;
};

TEST_F(FenetreDesassembleur, LoadSetsTheCaptionsAndOpensTheStoredDirectory) {
    f.Form_Load();
    EXPECT_EQ(f.TitreFenetre, u"OLBRASK v2.12  : Désassembleur"_s);
    EXPECT_EQ(f.Caption,
              u"OLBRASK v2.12   Assembleur-Désassembleur 6809    Fenêtre Désassembleur"_s);
    EXPECT_EQ(f.dirChoixRépertoire.Path(), u"C:\\SRC"_s);
    EXPECT_EQ(f.filChoixFichier.List(), QStringList{u"PROG.HEX"_s});
    EXPECT_EQ(f.txt_SaisieAdresseImplantation.Text, u"0000"_s);
    EXPECT_EQ(f.txt_SaisieAdresseImplantation.MaxLength, 4);
    for (platform::CheckBox* option : f.optionsAaD()) {
        EXPECT_EQ(option->Value, 0);
        EXPECT_EQ(option->ForeColor, couleurs::Gris);
    }
    for (int phase = 1; phase <= 3; ++phase)
        EXPECT_FALSE(f.lampeAllumee(phase));
    EXPECT_EQ(f.Led_Phase_1.FillColor, couleurs::RougeSombre);
    EXPECT_EQ(f.lbl_Texte_Phase3.Caption, u"        Insertion des         étiquettes terminée"_s);
    EXPECT_FALSE(f.txt_AffTrenteDerniersCarLue.Visible);
    EXPECT_FALSE(f.lbl_AffTrenteDerniersCarLue.Visible);
    EXPECT_FALSE(f.lblChemFicADésassembler.Visible);
    EXPECT_TRUE(f.lblChemFicADésassembler.Text.isEmpty());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FenetreDesassembleur, AStoredDirectoryThatIsGoneEndsTheProgramWithD061) {
    commun().RepertoireDesassembleur = u"C:\\GONE"_s;
    S_EcritureFichierIni();
    EXPECT_PROGRAM_EXIT(f.Form_Load());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(u"D061 : Dans le fichier  .INI  on n'arrive pas"_s));
    EXPECT_TRUE(lastBox().text.contains(u"\r\nC:\\GONE\r\n\r\n"_s));
    EXPECT_TRUE(lastBox().text.endsWith(u"\r\n\r\nSortie du programme OLBRASK !"_s));
    EXPECT_EQ(lastBox().style, 48);
}

TEST_F(FenetreDesassembleur, ChoosingAFileStoresItsPathAndItsDirectory) {
    f.Form_Load();
    f.txt_AffTrenteDerniersCarLue.Visible = true;
    choisir(u"PROG.HEX"_s);
    EXPECT_EQ(f.lblChemFicADésassembler.Text, u"C:\\SRC\\PROG.HEX"_s);
    EXPECT_FALSE(f.txt_AffTrenteDerniersCarLue.Visible);
    f.dirChoixRépertoire.setPath(u"C:\\"_s);
    EXPECT_TRUE(f.lblChemFicADésassembler.Text.isEmpty());
    EXPECT_EQ(commun().RepertoireDesassembleur, u"C:\\"_s);
    choisir(u"ROOT.HEX"_s);
    EXPECT_EQ(f.lblChemFicADésassembler.Text, u"C:\\ROOT.HEX"_s);
    S_LectureFichierIni();
    EXPECT_EQ(commun().RepertoireDesassembleur, u"C:\\"_s);
    // A drive change empties the choice too.
    f.drvChoixLecteur.setDrive(u"d:"_s);
    EXPECT_TRUE(f.lblChemFicADésassembler.Text.isEmpty());
    EXPECT_EQ(f.dirChoixRépertoire.Path(), u"D:\\"_s);
}

TEST_F(FenetreDesassembleur, ADriveThatCannotBeReadGivesD060AndTheWindowStays) {
    f.Form_Load();
    platform::setDrives(
        platform::DriveMap::parse(u"C:="_s + drives.host('C') + u";E:=/nonexistent-olbrask"_s));
    f.drvChoixLecteur.setDrive(u"e:"_s);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(u"D060 : "_s));
    EXPECT_TRUE(lastBox().text.contains(u"\r\nErreur n°  68"_s));
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_EQ(f.dirChoixRépertoire.Path(), u"C:\\SRC"_s);
}

TEST_F(FenetreDesassembleur, TheAddressIsCapitalisedAndTheOptionsShowTheirState) {
    f.Form_Load();
    f.txt_SaisieAdresseImplantation.Text = u"ff0"_s;
    f.txt_SaisieAdresseImplantation_LostFocus();
    EXPECT_EQ(f.txt_SaisieAdresseImplantation.Text, u"FF0"_s);
    for (platform::CheckBox* option : f.optionsAaD()) {
        option->Value = 1;
        f.chk_Option_Click(*option);
        EXPECT_EQ(option->ForeColor, couleurs::Jaune);
        option->Value = 0;
        f.chk_Option_Click(*option);
        EXPECT_EQ(option->ForeColor, couleurs::Gris);
    }
}

TEST_F(FenetreDesassembleur, TheReturnUnloadsTheWindowExceptWhileARunGoes) {
    f.Form_Load();
    bool pendantLaPasse = false;
    f.Redessiner = [&] {
        if (!f.DesassemblageEnCours || pendantLaPasse) return;
        pendantLaPasse = true;
        // What the user may do while the run lets events run.
        f.cmdRetourFrmPrinc_Click();
        f.Image3_Click();
        f.cmdLancementDésassemblage_Click();
        EXPECT_FALSE(f.cmdLancementDésassemblage.Enabled);
        EXPECT_FALSE(f.filChoixFichier.Enabled);
        EXPECT_FALSE(f.chk_AvecTableauEnFinDeListing.Enabled);
    };
    choisir(u"PROG.HEX"_s);
    f.cmdLancementDésassemblage_Click();
    EXPECT_TRUE(pendantLaPasse);
    EXPECT_TRUE(navigation.demandes.empty());
    EXPECT_EQ(ui.boxes.size(), 1u); // the closing message only
    EXPECT_TRUE(f.cmdLancementDésassemblage.Enabled);
    // The list shows the listing beside the input, which stays chosen.
    EXPECT_TRUE(f.filChoixFichier.List().contains(f.NomFicResultat));
    EXPECT_EQ(f.filChoixFichier.FileName(), u"PROG.HEX"_s);
    f.Image3_Click();
    const std::vector<RecordingNavigation::Demande> attendues{
        {RecordingNavigation::Demande::Unload, u"frm_Affich_Désassembleur"_s},
        {RecordingNavigation::Demande::Show, NomFenetrePrincipale}};
    EXPECT_EQ(navigation.demandes, attendues);
}

} // namespace
