#include "asm_passes/frm_Affich_Assembleur.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "shell/Navigation.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drives C: and D: with a default settings file on C:, and a source folder.
class FenetreAssembleur : public test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        drives.makeFolder('C', u"SRC"_s);
        drives.makeFolder('D', u"Work"_s);
        drives.writeBytes('C', u"SRC/PROG.ASM"_s, "X EQU 5\r\n");
        drives.writeBytes('C', u"ROOT.ASM"_s, "X EQU 5\r\n");
        S_CreationFichierIniParDefaut(u"C:\\"_s);
        commun().RepertoireAssembleur = u"C:\\SRC"_s;
        S_EcritureFichierIni();
    }

    void choisir(const QString& nom) {
        f.filChoixFichier.click(static_cast<int>(f.filChoixFichier.List().indexOf(nom)));
    }

    test::TempDrives drives{'C', 'D'};
    frm_Affich_Assembleur f;
};

} // namespace

TEST_F(FenetreAssembleur, LoadSetsTheCaptionsListsAndWidths) {
    f.Form_Load();
    EXPECT_EQ(f.TitreFenetre, u"OLBRASK v2.12 : Assembleur"_s);
    EXPECT_EQ(f.Caption, u"OLBRASK v2.12  Assembleur-Désassembleur 6809 "_s + commun().IdentAuteur +
                             u"  Fenêtre Assembleur"_s);
    EXPECT_EQ(f.lbl_AffichVersionProg.Caption, u"OLBRASK v2.12 "_s);
    EXPECT_EQ(f.dirChoixRépertoire.Path(), u"C:\\SRC"_s);
    EXPECT_EQ(f.filChoixFichier.List(), QStringList{u"PROG.ASM"_s});
    EXPECT_EQ(f.txt_ChoixTailleEtiquette.Text, u"10"_s);
    EXPECT_EQ(f.txt_ChoixTailleOpérande.Text, u"20"_s);
    EXPECT_EQ(f.lbl_Affich_NbCar_Zone_Mnémonique.Caption, u"6"_s);
    EXPECT_EQ(f.Disposition.ColonneOperande, 50);
    for (platform::CheckBox* option : f.optionsAaH())
        EXPECT_EQ(option->Value, 0);
    EXPECT_FALSE(f.txt_AdresseDébutAssemblage.Visible);
    EXPECT_FALSE(f.txtChemFicAAssembler.Visible);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FenetreAssembleur, AStoredDirectoryThatIsGoneEndsTheProgramWithA054) {
    commun().RepertoireAssembleur = u"C:\\GONE"_s;
    S_EcritureFichierIni();
    EXPECT_PROGRAM_EXIT(f.Form_Load());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(u"A054 : Dans le fichier  .INI  on n'arrive pas"_s));
    EXPECT_TRUE(lastBox().text.contains(u"\r\nC:\\GONE\r\n\r\n"_s));
    EXPECT_TRUE(lastBox().text.endsWith(u"\r\n\r\nSortie du programme OLBRASK !"_s));
    EXPECT_EQ(lastBox().style, 48);
}

TEST_F(FenetreAssembleur, ChoosingAFileGivesItsPathDateAndPutsTheLampsOff) {
    f.Form_Load();
    f.S_AllumeLampe(2);
    f.lblAffichNumLigneEnCoursTrait.Caption = u"00012"_s;
    choisir(u"PROG.ASM"_s);
    EXPECT_EQ(f.txtChemFicAAssembler.Text, u"C:\\SRC\\PROG.ASM"_s);
    EXPECT_EQ(f.lbl_AffichFicSélectionné.Caption, u"PROG.ASM"_s);
    EXPECT_EQ(f.lbl_AffichDateTimeFicSélectionné.Caption.size(), 19); // dd/MM/yyyy HH:mm:ss
    EXPECT_FALSE(f.lampeAllumee(2));
    EXPECT_TRUE(f.lblAffichNumLigneEnCoursTrait.Caption.isEmpty());

    // In the root of a drive the path has one "\" only; the folder is stored.
    f.dirChoixRépertoire.setPath(u"C:\\"_s);
    EXPECT_TRUE(f.txtChemFicAAssembler.Text.isEmpty());
    choisir(u"ROOT.ASM"_s);
    EXPECT_EQ(f.txtChemFicAAssembler.Text, u"C:\\ROOT.ASM"_s);
    EXPECT_EQ(commun().RepertoireAssembleur, u"C:\\"_s);
    commun().RepertoireAssembleur.clear();
    S_LectureFichierIni();
    EXPECT_EQ(commun().RepertoireAssembleur, u"C:\\"_s);
}

TEST_F(FenetreAssembleur, LaunchingWithoutAFileShowsA051) {
    f.Form_Load();
    choisir(u"PROG.ASM"_s);
    f.drvChoixLecteur.setDrive(u"d:"_s); // a change of drive empties the choice
    EXPECT_EQ(f.dirChoixRépertoire.Path(), u"D:\\"_s);
    f.cmdLancementAssemblage_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, u"A051 : Veuillez sélectionner un fichier à Assembler !"_s);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12 : Assembleur"_s);
    EXPECT_EQ(lastBox().style, 48);
    EXPECT_FALSE(ui.hourglass);
}

TEST_F(FenetreAssembleur, ADriveThatIsNotReadyShowsA053AndGoesBack) {
    f.Form_Load();
    QDir(drives.host('D')).removeRecursively();
    f.drvChoixLecteur.setDrive(u"d:"_s);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, u"A053 : Périphérique non disponible\r\nErreur n°  68"_s);
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_EQ(f.drvChoixLecteur.Drive(), u"c:"_s);
    EXPECT_EQ(f.dirChoixRépertoire.Path(), u"C:\\"_s);
}

TEST_F(FenetreAssembleur, WidthBoxesRefuseWhatIsOutOfRangeOrUnusable) {
    f.Form_Load();
    struct Cas {
        QString saisie;
        QString code; // the box shown, or none
        QString retenu;
    };
    const Cas etiquettes[] = {
        {u"25"_s, u"A057"_s, u"10"_s}, {u"4"_s, u"A058"_s, u"10"_s}, {u"0"_s, u""_s, u"10"_s},
        {u""_s, u""_s, u"10"_s},       {u"1x"_s, u""_s, u"10"_s},    {u"6"_s, u""_s, u"6"_s},
        {u"20"_s, u""_s, u"20"_s},
    };
    for (const Cas& c : etiquettes) {
        ui.boxes.clear();
        f.txt_ChoixTailleEtiquette.Text = c.saisie;
        f.txt_ChoixTailleEtiquette_LostFocus();
        EXPECT_EQ(ui.boxes.empty() ? QString() : lastBox().text.left(4), c.code)
            << qPrintable(c.saisie);
        EXPECT_EQ(f.txt_ChoixTailleEtiquette.Text, c.retenu) << qPrintable(c.saisie);
        EXPECT_EQ(commun().TailleEtiquette, c.retenu);
        EXPECT_EQ(f.Disposition.TailleZoneEtiquette, c.retenu.toInt());
    }
    const Cas operandes[] = {
        {u"9"_s, u"A056"_s, u"20"_s}, {u"71"_s, u"A055"_s, u"20"_s}, {u"0"_s, u""_s, u"20"_s},
        {u"10"_s, u""_s, u"10"_s},    {u"70"_s, u""_s, u"70"_s},
    };
    for (const Cas& c : operandes) {
        ui.boxes.clear();
        f.txt_ChoixTailleOpérande.Text = c.saisie;
        f.txt_ChoixTailleOpérande_LostFocus();
        EXPECT_EQ(ui.boxes.empty() ? QString() : lastBox().text.left(4), c.code)
            << qPrintable(c.saisie);
        EXPECT_EQ(f.txt_ChoixTailleOpérande.Text, c.retenu);
        EXPECT_EQ(f.Disposition.TailleZoneOperande, c.retenu.toInt());
    }
    EXPECT_EQ(lastBox().text, QString()); // the last case showed nothing
    f.txt_ChoixTailleOpérande.Text = u"71"_s;
    f.txt_ChoixTailleOpérande_LostFocus();
    EXPECT_EQ(lastBox().text, u"A055 : La taille de l'opérande ne peut pas être supérieure à 70."_s
                              u"\r\n\r\n       Elle doit être comprise entre 10 et 70."_s);
    // The accepted widths are in the settings file.
    commun().TailleEtiquette.clear();
    S_LectureFichierIni();
    EXPECT_EQ(commun().TailleEtiquette, u"20"_s);
    EXPECT_EQ(commun().TailleOperande, u"70"_s);
}

TEST_F(FenetreAssembleur, UnusableStoredWidthsFallBackToTheDefaults) {
    commun().TailleEtiquette = u"abc"_s;
    commun().TailleOperande = QString();
    S_EcritureFichierIni();
    f.Form_Load();
    EXPECT_EQ(f.txt_ChoixTailleEtiquette.Text, u"10"_s);
    EXPECT_EQ(f.txt_ChoixTailleOpérande.Text, u"20"_s);
    EXPECT_EQ(f.Disposition.ColonneOperande, 50);
}

TEST_F(FenetreAssembleur, OptionsTurnYellowAndOptionFShowsTheStartAddress) {
    f.Form_Load();
    f.chk_SansTableauEnFinDeListing.Value = 1;
    f.chk_Option_Click(f.chk_SansTableauEnFinDeListing);
    EXPECT_EQ(f.chk_SansTableauEnFinDeListing.ForeColor, platform::rgb(255, 255, 0));
    EXPECT_FALSE(f.txt_AdresseDébutAssemblage.Visible);

    platform::CheckBox& F = f.chk_AvecContinuitéAdresseCodeObjet;
    F.Value = 1;
    f.chk_Option_Click(F);
    EXPECT_TRUE(f.lbl_AdresseDébutAssemblage.Visible);
    EXPECT_TRUE(f.txt_AdresseDébutAssemblage.Visible);
    EXPECT_TRUE(f.img_RazAdresseDébutAssemblage.Visible);
    f.txt_AdresseDébutAssemblage.Text = u"C000"_s;
    f.img_RazAdresseDébutAssemblage_Click();
    EXPECT_TRUE(f.txt_AdresseDébutAssemblage.Text.isEmpty());
    f.txt_AdresseDébutAssemblage.Text = u"C000"_s;
    F.Value = 0;
    f.chk_Option_Click(F);
    EXPECT_EQ(F.ForeColor, platform::rgb(128, 128, 128));
    EXPECT_FALSE(f.txt_AdresseDébutAssemblage.Visible);
    EXPECT_TRUE(f.txt_AdresseDébutAssemblage.Text.isEmpty());
}

TEST_F(FenetreAssembleur, ReturnUnloadsTheWindowUnlessAnAssemblyRuns) {
    f.Form_Load();
    RecordingNavigation navigation;
    setNavigation(&navigation);
    f.cmdRetourFrmPrinc_Click();
    f.Image3_Click();
    f.AssemblageEnCours = true;
    f.cmdRetourFrmPrinc_Click();
    setNavigation(nullptr);
    using D = RecordingNavigation::Demande;
    const std::vector<D> attendu = {{D::Unload, u"frm_Affich_Assembleur"_s},
                                    {D::Show, NomFenetrePrincipale},
                                    {D::Unload, u"frm_Affich_Assembleur"_s},
                                    {D::Show, NomFenetrePrincipale}};
    EXPECT_EQ(navigation.demandes, attendu);
}

TEST_F(FenetreAssembleur, ARunLocksTheControlsAndReadsTheOptionsOnce) {
    f.Form_Load();
    choisir(u"PROG.ASM"_s);
    f.chk_AvecOptimisation.Value = 1;
    std::vector<bool> actifs;
    f.Redessiner = [&] {
        if (!f.AssemblageEnCours) return;
        actifs = {f.cmdLancementAssemblage.Enabled,  f.drvChoixLecteur.Enabled,
                  f.dirChoixRépertoire.Enabled,      f.filChoixFichier.Enabled,
                  f.chk_AvecOptimisation.Enabled,    f.txt_ChoixTailleEtiquette.Enabled,
                  f.txt_ChoixTailleOpérande.Enabled, f.txt_AdresseDébutAssemblage.Enabled,
                  f.cmdRetourFrmPrinc.Enabled,       f.Image3.Enabled};
        // A box changed while the run goes on does not reach it.
        f.chk_AvecOptimisation.Value = 0;
    };
    f.cmdLancementAssemblage_Click();
    EXPECT_EQ(actifs, std::vector<bool>(10, false));
    EXPECT_TRUE(f.Options.AvecOptimisation);
    EXPECT_FALSE(f.AssemblageEnCours);
    EXPECT_TRUE(f.cmdLancementAssemblage.Enabled);
    EXPECT_TRUE(f.cmdRetourFrmPrinc.Enabled);
    EXPECT_FALSE(ui.hourglass);
}

TEST_F(FenetreAssembleur, AfterARunTheFileListShowsWhatItWroteAndKeepsTheChoice) {
    f.Form_Load();
    choisir(u"PROG.ASM"_s);
    f.cmdLancementAssemblage_Click();
    EXPECT_TRUE(f.filChoixFichier.List().contains(u"PROG [OLBRASK v2.12 Ass01].txt"_s));
    EXPECT_EQ(f.filChoixFichier.FileName(), u"PROG.ASM"_s);
}
