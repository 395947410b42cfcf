#include "app/FenetresOutils.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "asm_passes/view/AssembleurView.h"
#include "disasm/frm_Affich_Désassembleur.h"
#include "disasm/view/DesassembleurView.h"
#include "file_tools/frm_Affich_Fic_En_Hexa.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "file_tools/view/AffichHexaView.h"
#include "file_tools/view/S1S9View.h"
#include "file_tools/view/TraitSurFichiersView.h"
#include "help/frm_Affich_Fichier_Aide.h"
#include "help/view/AideView.h"
#include "shell/FichierIni.h"
#include "shell/view/ToolWindows.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// The program's tool windows registered beside a main window, with a settings file on C:.
class FenetresOutilsTest : public test::ModuleTest {
protected:
    void SetUp() override {
        test::ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        S_CreationFichierIniParDefaut(u"C:\\"_s);
        enregistrerFenetresOutils(fenetres);
    }

    QApplication& application = test::applicationGraphique();
    test::TempDrives drives{'C'};
    QWidget principale;
    ToolWindows fenetres{principale};
};

template <typename Vue>
bool estUne(QWidget* fenetre) {
    return dynamic_cast<Vue*>(fenetre) != nullptr;
}

// Whether the window, once loaded, shows its picture Image3.
template <typename Fenetre>
bool montreImage3() {
    Fenetre fenetre;
    fenetre.Form_Load();
    return fenetre.Image3.Visible;
}

} // namespace

TEST_F(FenetresOutilsTest, EveryToolWindowOfTheMainWindowHasAView) {
    // Each window opens as its own view.
    const struct {
        QString nom;
        bool (*saVue)(QWidget*);
    } cas[] = {
        {u"frm_Affich_Fic_En_Hexa"_s, &estUne<AffichHexaView>},
        {u"frm_Affich_Trait_Fic_S1S9"_s, &estUne<S1S9View>},
        {u"frm_Affich_Désassembleur"_s, &estUne<DesassembleurView>},
        {u"frm_Affich_Assembleur"_s, &estUne<AssembleurView>},
        {u"frm_Trait_Sur_Fichiers"_s, &estUne<TraitSurFichiersView>},
        {u"frm_Affich_Fichier_Aide"_s, &estUne<AideView>},
    };
    for (const auto& c : cas) {
        fenetres.Show(c.nom);
        QWidget* fenetre = fenetres.fenetreChargee(c.nom);
        EXPECT_NE(fenetre, nullptr) << c.nom.toStdString();
        EXPECT_TRUE(c.saVue(fenetre)) << c.nom.toStdString();
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(FenetresOutilsTest, TheTitleBarDoesNotUnloadTheWindowOfARunningAssembly) {
    fenetres.Show(u"frm_Affich_Assembleur"_s);
    auto* vue = dynamic_cast<AssembleurView*>(fenetres.fenetreChargee(u"frm_Affich_Assembleur"_s));
    ASSERT_NE(vue, nullptr);
    vue->etat().AssemblageEnCours = true;
    vue->close();
    EXPECT_EQ(fenetres.fenetreChargee(u"frm_Affich_Assembleur"_s), vue);
    vue->etat().AssemblageEnCours = false;
    vue->close();
    EXPECT_EQ(fenetres.fenetreChargee(u"frm_Affich_Assembleur"_s), nullptr);
}

// Image3 is a return icon, or in the text-file window row B's bullet: every window shows it.
TEST_F(FenetresOutilsTest, EveryToolWindowShowsItsImage3) {
    const struct {
        const char* nom;
        bool (*montre)();
    } cas[] = {
        {"frm_Affich_Fic_En_Hexa", &montreImage3<frm_Affich_Fic_En_Hexa>},
        {"frm_Affich_Trait_Fic_S1S9", &montreImage3<frm_Affich_Trait_Fic_S1S9>},
        {"frm_Affich_Désassembleur", &montreImage3<frm_Affich_Désassembleur>},
        {"frm_Affich_Assembleur", &montreImage3<frm_Affich_Assembleur>},
        {"frm_Trait_Sur_Fichiers", &montreImage3<frm_Trait_Sur_Fichiers>},
        {"frm_Affich_Fichier_Aide", &montreImage3<frm_Affich_Fichier_Aide>},
    };
    for (const auto& c : cas)
        EXPECT_TRUE(c.montre()) << c.nom;
    EXPECT_TRUE(ui.boxes.empty());
}
