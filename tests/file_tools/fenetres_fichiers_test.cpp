#include "OutilsTest.h"
#include "file_tools/frm_Affich_Fic_En_Hexa.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "platform/Cp1252.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "shell/Navigation.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>
#include <vector>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// A window loaded as the main window's factory does.
template <typename Fenetre>
std::shared_ptr<FenetreFichiers> charger() {
    auto f = std::make_shared<Fenetre>();
    f->Form_Load();
    return f;
}

// Each of the three windows, with its code for a drive that cannot be read and its
// stored directory.
struct Sorte {
    std::function<std::shared_ptr<FenetreFichiers>()> charger;
    QString codeLecteur;
    QString ModuleCommun::*repertoire;
};

const Sorte Sortes[] = {
    {charger<frm_Trait_Sur_Fichiers>, u"T001"_s, &ModuleCommun::RepertoireTraitFichiers},
    {charger<frm_Affich_Trait_Fic_S1S9>, u"M012"_s, &ModuleCommun::RepertoireS1S9},
    {charger<frm_Affich_Fic_En_Hexa>, u"V001"_s, &ModuleCommun::RepertoireVisuHexa},
};

class FenetresFichiers : public test::OutilsTest {
protected:
    void SetUp() override {
        OutilsTest::SetUp();
        ecrire(u"PROG.TXT"_s, "x");
        drives.writeBytes('C', u"RACINE.TXT"_s, "x");
        setNavigation(&navigation);
    }
    void TearDown() override {
        setNavigation(nullptr);
        OutilsTest::TearDown();
    }
    // The settings file as the next window to open would read it.
    QString repertoireLu(QString ModuleCommun::*repertoire) {
        commun().*repertoire = QString();
        S_LectureFichierIni();
        return commun().*repertoire;
    }

    RecordingNavigation navigation;
};

} // namespace

TEST_F(FenetresFichiers, EachWindowOpensOnItsDirectoryAndRemembersEveryMove) {
    for (const Sorte& s : Sortes) {
        const auto f = s.charger();
        EXPECT_EQ(f->dirChoixRépertoire.Path(), u"C:\\TRAVAIL"_s);
        EXPECT_EQ(f->filChoixFichier.List(), QStringList{u"PROG.TXT"_s});
        EXPECT_EQ(f->drvChoixLecteur.Drive(), u"c:"_s);
        EXPECT_TRUE(f->CheminChoisi.Text.isEmpty());

        f->filChoixFichier.click(0);
        EXPECT_EQ(f->CheminChoisi.Text, u"C:\\TRAVAIL\\PROG.TXT"_s);
        f->dirChoixRépertoire.setPath(u"C:\\"_s);
        EXPECT_TRUE(f->CheminChoisi.Text.isEmpty());
        EXPECT_EQ(repertoireLu(s.repertoire), u"C:\\"_s);
        f->filChoixFichier.click(
            static_cast<int>(f->filChoixFichier.List().indexOf(u"RACINE.TXT"_s)));
        EXPECT_EQ(f->CheminChoisi.Text, u"C:\\RACINE.TXT"_s); // a single "\" after a root
        f->dirChoixRépertoire.setPath(u"C:\\TRAVAIL"_s);
        EXPECT_EQ(repertoireLu(s.repertoire), u"C:\\TRAVAIL"_s);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FenetresFichiers, ADriveThatCannotBeReadIsToldWithTheWindowsCode) {
    test::TempDrives deuxLecteurs{'C', 'D'};
    deuxLecteurs.makeFolder('C', u"WINDOWS"_s);
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    ASSERT_TRUE(QDir(deuxLecteurs.host('D')).removeRecursively());
    for (const Sorte& s : Sortes) {
        const auto f = s.charger();
        const QString avant = f->dirChoixRépertoire.Path();
        f->filChoixFichier.click(0);
        f->drvChoixLecteur.setDrive(u"d:"_s);
        EXPECT_EQ(lastBox().text,
                  s.codeLecteur + u" : Périphérique non disponible\r\nerreur n°  68"_s);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_EQ(lastBox().title, f->TitreFenetre);
        EXPECT_TRUE(f->CheminChoisi.Text.isEmpty());
        EXPECT_EQ(f->dirChoixRépertoire.Path(), avant);
        EXPECT_EQ(f->drvChoixLecteur.Drive(), u"c:"_s);
    }
}

TEST_F(FenetresFichiers, TheS1S9WindowOpensWithSixteenBytesARecord) {
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        frm_Affich_Trait_Fic_S1S9 f;
        f.Form_Load();
        EXPECT_EQ(f.txtTailleSegmentEnOctets.Text, u"16"_s);
        f.txtTailleSegmentEnOctets.Text = u"32"_s;
        f.cmdRetourFrmPrinc_Click();
    }
    using D = RecordingNavigation::Demande;
    EXPECT_EQ(navigation.demandes.back(), (D{D::Show, u"frm_Principale_Ostrel_6809"_s}));
}

TEST_F(FenetresFichiers, TheBulletOfRowBEndsTheProgramAndTheOtherPicturesReturn) {
    frm_Trait_Sur_Fichiers operations;
    EXPECT_TRUE(operations.Image3.Visible);
    EXPECT_PROGRAM_EXIT(operations.Image3_Click());
    EXPECT_TRUE(navigation.demandes.empty());

    frm_Affich_Fic_En_Hexa visionneuse;
    visionneuse.Image3_Click();
    using D = RecordingNavigation::Demande;
    EXPECT_EQ(navigation.demandes, (std::vector<D>{{D::Unload, u"frm_Affich_Fic_En_Hexa"_s},
                                                   {D::Show, u"frm_Principale_Ostrel_6809"_s}}));
}

TEST_F(FenetresFichiers, NoReturnWhileAJobRuns) {
    frm_Affich_Trait_Fic_S1S9 f;
    f.TraitementEnCours = true;
    f.cmdRetourFrmPrinc_Click();
    f.Image3_Click();
    EXPECT_TRUE(navigation.demandes.empty());
}

// What another window or program wrote shows once the lists are read again, the chosen
// file kept; a file that has gone is no longer chosen. A job of any window reads the
// lists of every window again.
TEST_F(FenetresFichiers, ListsReadAgainFollowTheDiskAndKeepTheChoice) {
    frm_Trait_Sur_Fichiers operations;
    operations.Form_Load();
    choisir(operations, u"PROG.TXT"_s);
    ecrire(u"AUTRE.TXT"_s, "y");
    operations.relireListes();
    EXPECT_EQ(operations.filChoixFichier.List(), (QStringList{u"AUTRE.TXT"_s, u"PROG.TXT"_s}));
    EXPECT_EQ(operations.filChoixFichier.FileName(), u"PROG.TXT"_s);
    EXPECT_EQ(operations.txtChemFicATraiter.Text, u"C:\\TRAVAIL\\PROG.TXT"_s);

    frm_Affich_Trait_Fic_S1S9 s1s9;
    s1s9.Form_Load();
    choisir(s1s9, u"AUTRE.TXT"_s);
    s1s9.cmdTraitFicTxtS1S9EnTxt_Click();
    ASSERT_FALSE(s1s9.CheminSortie.isEmpty());
    const QString sortie = s1s9.CheminSortie.mid(s1s9.CheminSortie.lastIndexOf(u'\\') + 1);
    EXPECT_TRUE(operations.filChoixFichier.List().contains(sortie));
    EXPECT_EQ(operations.filChoixFichier.FileName(), u"PROG.TXT"_s);
    EXPECT_EQ(s1s9.filChoixFichier.FileName(), u"AUTRE.TXT"_s);

    ASSERT_TRUE(QFile::remove(drives.host('C', u"TRAVAIL/PROG.TXT"_s)));
    operations.relireListes();
    EXPECT_TRUE(operations.filChoixFichier.FileName().isEmpty());
    EXPECT_TRUE(operations.txtChemFicATraiter.Text.isEmpty());
    EXPECT_EQ(ui.boxes.size(), 1u); // the closing box of the conversion only
}

// A directory that has gone is told as a drive that cannot be read, once; the lists then
// show the directory above it, which the window stores.
TEST_F(FenetresFichiers, ADirectoryThatHasGoneIsToldOnceAndTheListsMoveUp) {
    for (const Sorte& s : Sortes) {
        drives.makeFolder('C', u"TRAVAIL/SOUS"_s);
        const auto f = s.charger();
        f->dirChoixRépertoire.setPath(u"C:\\TRAVAIL\\SOUS"_s);
        ui.boxes.clear();
        ASSERT_TRUE(QDir(drives.host('C', u"TRAVAIL/SOUS"_s)).removeRecursively());
        f->relireListes();
        f->relireListes();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(lastBox().text,
                  s.codeLecteur + u" : Chemin d'accès introuvable\r\nerreur n°  76"_s);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_EQ(f->dirChoixRépertoire.Path(), u"C:\\TRAVAIL"_s);
        EXPECT_EQ(repertoireLu(s.repertoire), u"C:\\TRAVAIL"_s);
    }
}

// When the whole drive has gone there is no directory above to move to: the lists stay,
// and each reading again finds the drive gone, but that is told only once.
TEST_F(FenetresFichiers, ADriveThatHasGoneIsToldOnceAndTheListsStay) {
    std::vector<std::shared_ptr<FenetreFichiers>> fenetres;
    for (const Sorte& s : Sortes)
        fenetres.push_back(s.charger());
    ASSERT_TRUE(QDir(drives.host('C')).removeRecursively());
    for (std::size_t i = 0; i < fenetres.size(); ++i) {
        SCOPED_TRACE(qPrintable(Sortes[i].codeLecteur));
        ui.boxes.clear();
        fenetres[i]->relireListes();
        fenetres[i]->relireListes();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(lastBox().text,
                  Sortes[i].codeLecteur + u" : Périphérique non disponible\r\nerreur n°  68"_s);
        EXPECT_EQ(fenetres[i]->dirChoixRépertoire.Path(), u"C:\\TRAVAIL"_s);
    }
}
