#include "ExportsAttendus.h"
#include "help/DocumentsAide.h"
#include "help/frm_Affich_Fichier_Aide.h"
#include "shell/Navigation.h"
#include "support/TestSupport.h"

#include <QDir>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class FenetreAide : public test::ModuleTest {
protected:
    void SetUp() override {
        test::ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        setNavigation(&navigation);
        form.Form_Load();
    }
    void TearDown() override {
        setNavigation(nullptr);
        test::ModuleTest::TearDown();
    }

    static void expectEmpreinte(const QByteArray& octets, const test::EmpreinteExport& attendue) {
        EXPECT_EQ(octets.size(), attendue.taille);
        EXPECT_EQ(test::sha256(octets), QString::fromLatin1(attendue.sha256));
        EXPECT_TRUE(octets.startsWith("Impression le 19/12/2026\r\n\r\nOLBRASK v2.12 "));
    }
    QByteArray exporte(const QString& nomDoc) const {
        return drives.readBytes('C', u"WINDOWS/OLBRASK v2.12  "_s + nomDoc + u".txt"_s);
    }

    test::TempDrives drives{'C'};
    RecordingNavigation navigation;
    frm_Affich_Fichier_Aide form;
};

using Clic = void (frm_Affich_Fichier_Aide::*)();

} // namespace

TEST_F(FenetreAide, OpensOnTheEntryPageWithItsTitles) {
    EXPECT_EQ(form.TitreFenetre, u"OLBRASK v2.12 : Aide du OLBRASK"_s);
    EXPECT_EQ(form.Caption,
              u"OLBRASK v2.12   Assembleur-Désassembleur 6809    Fenêtre Fichiers d'Aide"_s);
    EXPECT_EQ(form.NomDocEnCours, u"Doc Page d'Entête"_s);
    EXPECT_EQ(form.TexteAideEnCours, F_TexteDocumentAide(DocumentAide::PageEntete));
    EXPECT_EQ(form.txtAffichFichierAide.Text, form.TexteAideEnCours);
    EXPECT_FALSE(form.FocusTexteDemande);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FenetreAide, EachButtonAndTheIconBesideItShowTheSameDocument) {
    const struct {
        Clic bouton, icone;
        DocumentAide document;
    } cas[] = {
        {&frm_Affich_Fichier_Aide::cmdDocAssembleur_Click, &frm_Affich_Fichier_Aide::Image2_Click,
         DocumentAide::Assembleur},
        {&frm_Affich_Fichier_Aide::cmdDocDésassembleur_Click,
         &frm_Affich_Fichier_Aide::Image5_Click, DocumentAide::Desassembleur},
        {&frm_Affich_Fichier_Aide::cmdDocNormeS1S9_Click, &frm_Affich_Fichier_Aide::Image12_Click,
         DocumentAide::NormeS1S9},
        {&frm_Affich_Fichier_Aide::cmdDocTraitFichier_Click, &frm_Affich_Fichier_Aide::Image9_Click,
         DocumentAide::TraitFichier},
    };
    for (const auto& c : cas) {
        const QString texte = F_TexteDocumentAide(c.document);
        for (Clic clic : {c.bouton, c.icone, c.bouton}) {
            form.txtAffichFichierAide.Text = u"tapé par l'utilisateur"_s;
            form.FocusTexteDemande = false;
            const int remplacements = form.RemplacementsTexte;
            (form.*clic)();
            EXPECT_EQ(form.NomDocEnCours, descriptionDocumentAide(c.document).NomDoc);
            EXPECT_EQ(form.TexteAideEnCours, texte); // built anew, never appended
            EXPECT_EQ(form.txtAffichFichierAide.Text, texte);
            EXPECT_EQ(form.RemplacementsTexte, remplacements + 1);
            EXPECT_TRUE(form.FocusTexteDemande);
        }
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FenetreAide, ExportingRightAfterOpeningWritesTheEntryPage) {
    form.cmd_ImpressAffichAideEnCours_Click();
    EXPECT_EQ(exporte(u"Doc Page d'Entête"_s), test::exportPageEntete());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_EQ(lastBox().title, form.TitreFenetre);
    EXPECT_EQ(lastBox().text,
              u"Impression terminée.\r\n\r\nFichier : C:\\WINDOWS\\OLBRASK v2.12  Doc Page "
              u"d'Entête.txt\r\n\r\nLe répertoire C:\\WINDOWS\\ correspond au dossier :\r\n"_s +
                  drives.host('C', u"WINDOWS"_s));
}

TEST_F(FenetreAide, TheExportWritesTheDocumentAsBuiltNeverTheTypedText) {
    form.cmdDocNormeS1S9_Click();
    form.txtAffichFichierAide.Text = u"rien de ceci"_s;
    form.cmd_ImpressAffichAideEnCours_Click();
    const QByteArray s1s9 = exporte(u"Doc pour Le Traitement S1 S9"_s);
    expectEmpreinte(s1s9, test::ExportNormeS1S9);

    // Another document goes to its own file; the same one again replaces its file.
    form.cmdDocAssembleur_Click();
    form.cmd_ImpressAffichAideEnCours_Click();
    form.cmd_ImpressAffichAideEnCours_Click();
    expectEmpreinte(exporte(u"Doc pour l'Assembleur"_s), test::ExportAssembleur);
    EXPECT_EQ(exporte(u"Doc pour Le Traitement S1 S9"_s), s1s9);
    EXPECT_EQ(drives.files('C', u"WINDOWS"_s).size(), 2);
}

TEST_F(FenetreAide, AnExportThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    const struct {
        QString prepare, erreur;
    } cas[] = {
        {u"sans dossier"_s, u"Erreur : 76  Chemin d'accès introuvable"_s},
        {u"dossier au nom du fichier"_s, u"Erreur : 75  Erreur d'accès au chemin/fichier"_s},
    };
    for (const auto& c : cas) {
        ui.boxes.clear();
        QDir(drives.host('C', u"WINDOWS"_s)).removeRecursively();
        if (c.prepare == u"dossier au nom du fichier")
            drives.makeFolder('C', u"WINDOWS/OLBRASK v2.12  Doc Page d'Entête.txt"_s);
        form.cmd_ImpressAffichAideEnCours_Click();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_EQ(lastBox().title, form.TitreFenetre);
        EXPECT_TRUE(lastBox().text.startsWith(u"L'impression n'a pas pu être faite"_s));
        EXPECT_TRUE(lastBox().text.contains(
            u"Fichier : C:\\WINDOWS\\OLBRASK v2.12  Doc Page d'Entête.txt"_s));
        EXPECT_TRUE(lastBox().text.endsWith(c.erreur)) << qPrintable(lastBox().text);
        EXPECT_FALSE(lastBox().text.contains(u"Impression terminée."_s));
        EXPECT_TRUE(drives.files('C', u"WINDOWS"_s).isEmpty());
    }
}

TEST_F(FenetreAide, TheReturnControlsUnloadTheHelpWindow) {
    form.Image3_Click();
    using D = RecordingNavigation::Demande;
    EXPECT_EQ(navigation.demandes, (std::vector<D>{{D::Unload, u"frm_Affich_Fichier_Aide"_s},
                                                   {D::Show, u"frm_Principale_Ostrel_6809"_s}}));
}
