#include "shell/ModuleCommun.h"
#include "shell/frm_Principale_Ostrel_6809.h"
#include "support/TestSupport.h"

#include <QFile>
#include <sys/stat.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using DemarrageTest = test::ModuleTest;

TEST_F(DemarrageTest, LoadStepSetsTheCaptionsAndPlacesTheWindow) {
    test::TempDrives drives{'C'};
    drives.makeFolder('C', u"WINDOWS"_s);
    frm_Principale_Ostrel_6809 form;
    form.Left = 50;
    form.Form_Load();
    EXPECT_EQ(form.TitreFenetre, u"OLBRASK v2.12  : Fenêtre Principale"_s);
    EXPECT_EQ(form.Caption, u"OLBRASK v2.12   Assembleur-Désassembleur 6809  "_s +
                                commun().IdentAuteur + u"  Fenêtre Principale"_s);
    EXPECT_EQ(form.lblAffichNumVersion.Caption, u"OLBRASK v2.12 "_s);
    EXPECT_EQ(form.txt_Saisie_Adress_A_Convertir.MaxLength, 4);
    EXPECT_EQ(form.Left, 0);
    EXPECT_EQ(form.Top, 0);
}

TEST_F(DemarrageTest, AMissingFileIsCreatedOnTheFirstDriveWithAWindowsFolder) {
    test::TempDrives drives{'C', 'D', 'E'};
    drives.makeFolder('C', u"WINDOWS"_s);
    drives.writeBytes('D', u"WINDOWS/OLBRASK.ini"_s, "[R\xE9serve 01]=D");
    frm_Principale_Ostrel_6809().Form_Load();
    EXPECT_TRUE(drives.exists('C', u"WINDOWS/OLBRASK.ini"_s));
    EXPECT_EQ(commun().Reserve01, u"C:\\"_s); // D: never looked at
    EXPECT_EQ(commun().ChemNomFicIni, u"C:\\WINDOWS\\OLBRASK.ini"_s);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DemarrageTest, WindowsOnlyOnDCreatesTheFileThere) {
    test::TempDrives drives{'C', 'D'};
    drives.makeFolder('D', u"windows"_s);
    frm_Principale_Ostrel_6809().Form_Load();
    EXPECT_TRUE(drives.exists('D', u"windows/OLBRASK.ini"_s));
    EXPECT_EQ(commun().RepertoireAssembleur, u"D:\\"_s);
    EXPECT_EQ(commun().LecteurCourant, u"c:\\"_s);
}

TEST_F(DemarrageTest, AnExistingFileIsReadAndNotRewritten) {
    test::TempDrives drives{'C', 'E'};
    const QByteArray content = "[Choix de la taille de l'\xE9tiquette]=14\r\n";
    drives.writeBytes('E', u"WINDOWS/OLBRASK.ini"_s, content);
    frm_Principale_Ostrel_6809().Form_Load();
    EXPECT_EQ(commun().TailleEtiquette, u"14"_s);
    EXPECT_EQ(commun().ChemNomFicIni, u"E:\\WINDOWS\\OLBRASK.ini"_s);
    EXPECT_EQ(drives.readBytes('E', u"WINDOWS/OLBRASK.ini"_s), content);
}

// The start-up neither waits for a FIFO nor reads a device: it goes on to the next drive.
TEST_F(DemarrageTest, ASettingsFileThatIsAFifoIsPassedOverLikeAnUnreadableOne) {
    test::TempDrives drives{'C', 'D'};
    drives.makeFolder('C', u"WINDOWS"_s);
    drives.makeFolder('D', u"WINDOWS"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(drives.host('C', u"WINDOWS/OLBRASK.ini"_s)), 0600), 0);
    frm_Principale_Ostrel_6809().Form_Load();
    EXPECT_TRUE(drives.exists('D', u"WINDOWS/OLBRASK.ini"_s));
    EXPECT_EQ(commun().ChemNomFicIni, u"D:\\WINDOWS\\OLBRASK.ini"_s);
}

TEST_F(DemarrageTest, NoWindowsFolderAnywhereBeepsShowsP010AndEnds) {
    test::TempDrives drives{'C', 'D', 'E', 'F'};
    frm_Principale_Ostrel_6809 form;
    EXPECT_PROGRAM_EXIT(form.Form_Load());
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text,
              u"P010 : Erreur : 76  Chemin d'accès introuvable\r\n\r\n"
              u"On recherche le répertoire \\WINDONS\\ sans succès !\r\n"
              u"Ce répertoire n'est pas dans les disques  C:  D:  E:  ou  F:\r\n\r\n"
              u"===> Sortie du programme OLBRASK, veuillez me contacter par mail."_s);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Fenêtre Principale"_s);
    EXPECT_EQ(lastBox().style, 48);
}

TEST_F(DemarrageTest, P010ShowsTheFailureOnTheLastDrive) {
    test::TempDrives drives{'C'};
    EXPECT_PROGRAM_EXIT(frm_Principale_Ostrel_6809().Form_Load());
    EXPECT_TRUE(
        lastBox().text.startsWith(u"P010 : Erreur : 68  Périphérique non disponible\r\n"_s));
}
