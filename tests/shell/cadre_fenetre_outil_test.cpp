#include "shell/CadreAvecListes.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "shell/Navigation.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class CadreFenetreOutilTest : public test::ModuleTest {
protected:
    void SetUp() override {
        test::ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        drives.makeFolder('C', u"SRC"_s);
        S_CreationFichierIniParDefaut(u"C:\\"_s);
        setNavigation(&navigation);
    }
    void TearDown() override {
        setNavigation(nullptr);
        test::ModuleTest::TearDown();
    }

    // Stores the directory in the settings file, as another window would have.
    void repertoireDansLeFichier(QString ModuleCommun::*repertoire, const QString& valeur) {
        commun().*repertoire = valeur;
        S_EcritureFichierIni();
        commun().*repertoire = u"C:\\"_s;
    }

    const DescriptionFenetreOutil& description(const QString& nom) {
        const DescriptionFenetreOutil* d = descriptionFenetreOutil(nom);
        EXPECT_NE(d, nullptr) << nom.toStdString();
        return *d;
    }

    test::TempDrives drives{'C'};
    RecordingNavigation navigation;
};

} // namespace

TEST_F(CadreFenetreOutilTest, CaptionsOfEachToolWindow) {
    const QString v = u"OLBRASK v2.12 "_s;
    const QString t = u" Assembleur-Désassembleur 6809 "_s;
    const struct {
        QString nom, titre, caption;
    } cas[] = {
        {u"frm_Affich_Fic_En_Hexa"_s, v + u" : Affichage Fichier en HEXA"_s,
         v + u" "_s + t + u" "_s + u"  Fenêtre Affichage Fichier en HEXA"_s},
        {u"frm_Affich_Trait_Fic_S1S9"_s, v + u" : Affichage Traitement fichier S1S9"_s,
         v + u" "_s + t + u" "_s + u"  Fenêtre Affichage Traitement fichier S1S9"_s},
        {u"frm_Affich_Désassembleur"_s, v + u" : Désassembleur"_s,
         v + u" "_s + t + u" "_s + u"  Fenêtre Désassembleur"_s},
        {u"frm_Affich_Assembleur"_s, u"OLBRASK v2.12 : Assembleur"_s,
         u"OLBRASK v2.12  Assembleur-Désassembleur 6809  (Atelier OLBRASK)  Fenêtre Assembleur"_s},
        {u"frm_Trait_Sur_Fichiers"_s, v + u" : Traitement Sur Fichiers"_s,
         v + u" "_s + t + u" "_s + u"  Fenêtre Traitement Sur Fichiers"_s},
        {u"frm_Affich_Fichier_Aide"_s, v + u": Aide du OLBRASK"_s,
         u"OLBRASK v2.12   Assembleur-Désassembleur 6809    Fenêtre Fichiers d'Aide"_s},
    };
    for (const auto& c : cas) {
        CadreFenetreOutil cadre(description(c.nom));
        cadre.Form_Load();
        EXPECT_EQ(cadre.TitreFenetre, c.titre);
        EXPECT_EQ(cadre.Caption, c.caption);
        EXPECT_EQ(cadre.cmdRetourFrmPrinc.Caption, u"Retour Fenêtre Principale"_s);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CadreFenetreOutilTest, LoadReadsTheSettingsAndOpensOnTheStoredDirectory) {
    repertoireDansLeFichier(&ModuleCommun::RepertoireVisuHexa, u"C:\\src"_s);
    CadreAvecListes cadre(description(u"frm_Affich_Fic_En_Hexa"_s));
    cadre.Form_Load();
    EXPECT_EQ(cadre.dirChoixRépertoire.Path(), u"C:\\SRC"_s);
    // The directory's Change stored it back as the lists show it, and wrote the file.
    EXPECT_EQ(commun().RepertoireVisuHexa, u"C:\\SRC"_s);
    EXPECT_EQ(cadre.filChoixFichier.Path(), u"C:\\SRC"_s);
}

TEST_F(CadreFenetreOutilTest, TheHelpWindowReadsNoSettings) {
    repertoireDansLeFichier(&ModuleCommun::Reserve01, u"lu"_s);
    CadreFenetreOutil cadre(description(u"frm_Affich_Fichier_Aide"_s));
    cadre.Form_Load();
    EXPECT_EQ(commun().Reserve01, u"C:\\"_s);
}

TEST_F(CadreFenetreOutilTest, AnUnreachableStoredDirectoryEndsTheProgram) {
    const struct {
        QString nom;
        QString ModuleCommun::*repertoire;
        QString code;
    } cas[] = {
        {u"frm_Affich_Désassembleur"_s, &ModuleCommun::RepertoireDesassembleur, u"D061"_s},
        {u"frm_Affich_Fic_En_Hexa"_s, &ModuleCommun::RepertoireVisuHexa, u"V002"_s},
        {u"frm_Affich_Trait_Fic_S1S9"_s, &ModuleCommun::RepertoireS1S9, u"M013"_s},
    };
    for (const auto& c : cas) {
        ui.boxes.clear();
        repertoireDansLeFichier(c.repertoire, u"C:\\PARTI"_s);
        CadreAvecListes cadre(description(c.nom));
        EXPECT_PROGRAM_EXIT(cadre.Form_Load());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(lastBox().text,
                  c.code +
                      u" : Dans le fichier  .INI  on n'arrive pas à accéder aux répertoires "
                      u"suivant : \r\nC:\\PARTI\r\n\r\nVoir si un des noms de dossier n'a pas "
                      u"changé !\r\n\r\nModifier en conséquence le fichier INI se trouvant sur "
                      u"C:\\WINDOWS\\OLBRASK.ini\r\n\r\nErreur : 76  Chemin d'accès "
                      u"introuvable\r\n\r\nSortie du programme OLBRASK !"_s);
        EXPECT_EQ(lastBox().title, cadre.TitreFenetre);
        EXPECT_EQ(lastBox().style, 48);
        EXPECT_EQ(cadre.MessageFenetre, lastBox().text);
    }
}

TEST_F(CadreFenetreOutilTest, AMissingDriveShowsItsOwnError) {
    repertoireDansLeFichier(&ModuleCommun::RepertoireDesassembleur, u"Q:\\"_s);
    CadreAvecListes cadre(description(u"frm_Affich_Désassembleur"_s));
    EXPECT_PROGRAM_EXIT(cadre.Form_Load());
    EXPECT_TRUE(lastBox().text.contains(u"\r\nQ:\\\r\n"_s));
    EXPECT_TRUE(lastBox().text.contains(u"Erreur : 68  Périphérique non disponible"_s));
}

TEST_F(CadreFenetreOutilTest, TheTextFileWindowPassesOverAnUnreachableDirectory) {
    repertoireDansLeFichier(&ModuleCommun::RepertoireTraitFichiers, u"C:\\PARTI"_s);
    CadreAvecListes cadre(description(u"frm_Trait_Sur_Fichiers"_s));
    cadre.Form_Load();
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CadreFenetreOutilTest, ReturnControlsUnloadTheWindowAndShowTheMainWindow) {
    CadreFenetreOutil cadre(description(u"frm_Affich_Fic_En_Hexa"_s));
    cadre.cmdRetourFrmPrinc_Click();
    cadre.Image3_Click();
    using D = RecordingNavigation::Demande;
    EXPECT_EQ(navigation.demandes, (std::vector<D>{{D::Unload, u"frm_Affich_Fic_En_Hexa"_s},
                                                   {D::Show, u"frm_Principale_Ostrel_6809"_s},
                                                   {D::Unload, u"frm_Affich_Fic_En_Hexa"_s},
                                                   {D::Show, u"frm_Principale_Ostrel_6809"_s}}));
}
