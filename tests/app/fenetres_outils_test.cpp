#include "app/FenetresOutils.h"
#include "shell/FichierIni.h"
#include "shell/view/ToolWindows.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using FenetresOutilsTest = test::ModuleTest;

TEST_F(FenetresOutilsTest, EveryToolWindowOfTheMainWindowHasAView) {
    test::applicationGraphique();
    test::TempDrives drives{'C'};
    drives.makeFolder('C', u"WINDOWS"_s);
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    QWidget principale;
    ToolWindows fenetres(principale);
    enregistrerFenetresOutils(fenetres);
    for (const QString& nom : {u"frm_Affich_Fic_En_Hexa"_s, u"frm_Affich_Trait_Fic_S1S9"_s,
                               u"frm_Affich_Désassembleur"_s, u"frm_Affich_Assembleur"_s,
                               u"frm_Trait_Sur_Fichiers"_s, u"frm_Affich_Fichier_Aide"_s}) {
        fenetres.Show(nom);
        EXPECT_NE(fenetres.fenetreChargee(nom), nullptr) << nom.toStdString();
    }
    EXPECT_TRUE(ui.boxes.empty());
}
