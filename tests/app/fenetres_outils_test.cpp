#include "app/FenetresOutils.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "asm_passes/view/AssembleurView.h"
#include "disasm/view/DesassembleurView.h"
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

} // namespace

TEST_F(FenetresOutilsTest, EveryToolWindowOfTheMainWindowHasAView) {
    for (const QString& nom : {u"frm_Affich_Fic_En_Hexa"_s, u"frm_Affich_Trait_Fic_S1S9"_s,
                               u"frm_Affich_Désassembleur"_s, u"frm_Affich_Assembleur"_s,
                               u"frm_Trait_Sur_Fichiers"_s, u"frm_Affich_Fichier_Aide"_s}) {
        fenetres.Show(nom);
        EXPECT_NE(fenetres.fenetreChargee(nom), nullptr) << nom.toStdString();
    }
    EXPECT_NE(
        dynamic_cast<DesassembleurView*>(fenetres.fenetreChargee(u"frm_Affich_Désassembleur"_s)),
        nullptr);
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
