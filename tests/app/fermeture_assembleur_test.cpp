#include "app/FenetresOutils.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "asm_passes/view/AssembleurView.h"
#include "shell/FichierIni.h"
#include "shell/view/ToolWindows.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using FermetureAssembleur = test::ModuleTest;

TEST_F(FermetureAssembleur, TheTitleBarDoesNotUnloadTheWindowOfARunningAssembly) {
    test::applicationGraphique();
    test::TempDrives drives{'C'};
    drives.makeFolder('C', u"WINDOWS"_s);
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    QWidget principale;
    ToolWindows fenetres(principale);
    enregistrerFenetresOutils(fenetres);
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
