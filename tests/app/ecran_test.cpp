#include "app/FenetresOutils.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/FitToScreen.h"
#include "platform/widgets/PlaceImposee.h"
#include "shell/Navigation.h"
#include "shell/frm_Principale_Ostrel_6809.h"
#include "shell/view/MainWindowView.h"
#include "shell/view/ToolWindows.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// The program's windows as main() opens them, on one of the test screens.
class EcranTest : public test::ModuleTest {
protected:
    void ouvrir(const QString& nomEcran) {
        test::applicationGraphique();
        test::ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        form.Form_Load();
        view = std::make_unique<MainWindowView>(form);
        fenetres = std::make_unique<ToolWindows>(*view);
        enregistrerFenetresOutils(*fenetres);
        fenetres->laisserLibre([this] { return view->colonneNavigation(); });
        setNavigation(fenetres.get());
        ecran = test::ecranDEssai(nomEcran);
        view->setScreen(ecran);
        view->ajusterAEcran();
        view->show();
        QCoreApplication::processEvents();
    }
    void SetUp() override {}
    void TearDown() override {
        setNavigation(nullptr);
        fenetres.reset();
        view.reset();
        test::ModuleTest::TearDown();
    }

    // Whether the window scrolls, after checking that it lies on the screen and that its
    // scrolling reaches every part of its design.
    bool defileDansLEcran(QWidget& fenetre) {
        const QRect libre = ecran->availableGeometry();
        EXPECT_TRUE(libre.contains(fenetre.frameGeometry())) << qPrintable(fenetre.windowTitle());
        auto* zone = fenetre.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        if (!zone) {
            EXPECT_EQ(fenetre.size(), platform::designSize(fenetre));
            return false;
        }
        const QSize conception = platform::designSize(fenetre);
        EXPECT_EQ(zone->widget()->size(), conception);
        const QSize vue = zone->viewport()->size();
        EXPECT_EQ(vue.width() + zone->horizontalScrollBar()->maximum(), conception.width());
        EXPECT_EQ(vue.height() + zone->verticalScrollBar()->maximum(), conception.height());
        return true;
    }

    test::TempDrives drives{'C'};
    frm_Principale_Ostrel_6809 form;
    std::unique_ptr<MainWindowView> view;
    std::unique_ptr<ToolWindows> fenetres;
    QScreen* ecran = nullptr;
};

const QString NomsFenetresOutils[] = {
    u"frm_Affich_Fic_En_Hexa"_s, u"frm_Affich_Trait_Fic_S1S9"_s, u"frm_Affich_Désassembleur"_s,
    u"frm_Affich_Assembleur"_s,  u"frm_Trait_Sur_Fichiers"_s,    u"frm_Affich_Fichier_Aide"_s,
};

// A tool window whose rules put it at the top left corner of the screen.
struct EtatPlace {
    void Form_Load() {}
};
struct VuePlacee : QWidget, platform::PlaceImposee {
    explicit VuePlacee(EtatPlace&) : QWidget(nullptr, platform::FixedWindowFlags) {
        setFixedSize(400, 300);
    }
    QPoint placeImposee() const override { return place; }
    static inline QPoint place;
};

} // namespace

// Every window lies on the screen with every control within reach, scrolling only where
// the screen is smaller than the window; a tool window leaves the navigation free.
TEST_F(EcranTest, EveryWindowFitsItsScreenAndLeavesTheNavigationFree) {
    const struct {
        QString ecran;
        bool principaleDefile, assembleurDefile, fichiersDefilent;
    } cas[] = {
        {u"grand"_s, false, false, false},
        {u"petit"_s, true, false, false},
        {u"petit1024"_s, true, true, true},
    };
    // The text-file operations and the viewer, beside the navigation; the S1/S9 window
    // stands at the top left corner.
    const QString fichiers[] = {u"frm_Trait_Sur_Fichiers"_s, u"frm_Affich_Fic_En_Hexa"_s};
    for (const auto& c : cas) {
        SCOPED_TRACE(qPrintable(c.ecran));
        ouvrir(c.ecran);
        EXPECT_EQ(defileDansLEcran(*view), c.principaleDefile);
        const QRect colonne = view->colonneNavigation();
        for (const QString& nom : NomsFenetresOutils) {
            fenetres->Show(nom);
            QWidget& outil = *fenetres->fenetreChargee(nom);
            QCoreApplication::processEvents();
            const bool defile = defileDansLEcran(outil);
            if (nom == u"frm_Affich_Assembleur"_s) {
                EXPECT_EQ(defile, c.assembleurDefile);
            }
            if (std::ranges::count(fichiers, nom) != 0) {
                EXPECT_EQ(defile, c.fichiersDefilent) << qPrintable(nom);
            }
            if (nom == u"frm_Affich_Trait_Fic_S1S9"_s) {
                EXPECT_FALSE(defile);
            }
            EXPECT_FALSE(outil.frameGeometry().intersects(colonne)) << qPrintable(nom);
        }
        TearDown();
    }
}

TEST_F(EcranTest, AWindowThatGivesItsOwnPlaceStandsThere) {
    ouvrir(u"petit"_s);
    VuePlacee::place = ecran->availableGeometry().topLeft();
    fenetres->enregistrer(u"frm_Placee"_s, fabriqueFenetreOutil<EtatPlace, VuePlacee>());
    fenetres->Show(u"frm_Placee"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetres->fenetreChargee(u"frm_Placee"_s)->frameGeometry().topLeft(),
              VuePlacee::place);
}
