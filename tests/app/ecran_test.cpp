#include "FenetresProgramme.h"
#include "platform/widgets/ControlWidgets.h"
#include "platform/widgets/FitToScreen.h"
#include "platform/widgets/PlaceImposee.h"
#include "shell/view/ToolWindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// The program's windows on one of the test screens, opened by each case.
class EcranTest : public test::FenetresProgramme {
protected:
    void SetUp() override {}

    // Whether the window scrolls, after checking that it lies on the screen, that every
    // control lies within its design and that its scrolling reaches every part of it.
    bool defileDansLEcran(QWidget& fenetre) {
        const QRect libre = ecran->availableGeometry();
        EXPECT_TRUE(libre.contains(fenetre.frameGeometry())) << qPrintable(fenetre.windowTitle());
        auto* zone = fenetre.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        const QWidget& page = zone ? *zone->widget() : fenetre;
        // Within the few pixels that a window's own layout may draw past its edge.
        const QRect dedans = page.rect().adjusted(-5, -5, 5, 5);
        for (const QWidget* controle : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!controle->isHidden()) {
                EXPECT_TRUE(dedans.contains(controle->geometry()))
                    << qPrintable(fenetre.windowTitle()) << " "
                    << qPrintable(controle->objectName());
            }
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

// Whether the button shows in the window without scrolling, every line of its caption
// within its room.
bool enVueEtEntier(const QPushButton& bouton) {
    const QWidget& fenetre = *bouton.window();
    auto* zone = fenetre.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const QWidget& vue = zone ? *zone->viewport() : fenetre;
    if (!vue.rect().contains(QRect(bouton.mapTo(&vue, QPoint(0, 0)), bouton.size()))) return false;
    const QFontMetrics mesure(bouton.font());
    const QStringList lignes = bouton.text().split(u'\n');
    for (const QString& ligne : lignes)
        if (mesure.horizontalAdvance(ligne) > bouton.width() - 8) return false;
    return lignes.size() * mesure.lineSpacing() <= bouton.height() - 6;
}

} // namespace

// Every window lies on the screen with every control within reach, scrolling only where
// the screen is smaller than the window. On every screen the main window shows its
// navigation whole without scrolling, scrolling across only where the screen is too
// narrow for the rest; a tool window leaves the navigation free where a side holds it,
// else it stands against the screen's edge away from the navigation.
TEST_F(EcranTest, EveryWindowFitsItsScreenAndLeavesTheNavigationFree) {
    const struct {
        QString ecran;
        bool principaleDefile, principaleDefileEnTravers, assembleurDefile, fichiersDefilent,
            colonneLibre;
    } cas[] = {
        {u"grand"_s, false, false, false, false, true},
        {u"petit"_s, true, false, false, false, true},
        {u"moyen1280"_s, true, false, false, false, false},
        {u"petit1024"_s, true, true, true, true, false},
    };
    // The text-file operations and the viewer, beside the navigation; the S1/S9 window
    // stands at the top left corner.
    const QString fichiers[] = {u"frm_Trait_Sur_Fichiers"_s, u"frm_Affich_Fic_En_Hexa"_s};
    for (const auto& c : cas) {
        SCOPED_TRACE(qPrintable(c.ecran));
        ouvrir(c.ecran);
        const QRect libre = ecran->availableGeometry();
        EXPECT_EQ(defileDansLEcran(*view), c.principaleDefile);
        auto* zone = view->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_EQ(zone && zone->horizontalScrollBar()->maximum() > 0, c.principaleDefileEnTravers);
        const QList<QPushButton*> boutons = view->findChildren<QPushButton*>();
        EXPECT_EQ(boutons.size(), 8); // the conversion and the navigation
        for (const QPushButton* bouton : boutons)
            EXPECT_TRUE(enVueEtEntier(*bouton)) << qPrintable(bouton->text());
        const QRect colonne = view->colonneNavigation();
        EXPECT_EQ(colonne.height(), 6 * 46 + 38);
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
            const QRect cadre = outil.frameGeometry();
            if (nom == u"frm_Affich_Trait_Fic_S1S9"_s) {
                EXPECT_FALSE(defile);
                EXPECT_EQ(cadre.topLeft(), libre.topLeft());
            }
            const bool aCote = !cadre.intersects(colonne);
            EXPECT_TRUE(aCote || cadre.left() == libre.left()) << qPrintable(nom);
            if (c.colonneLibre) {
                EXPECT_TRUE(aCote) << qPrintable(nom);
            }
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

// A conversion marks a cell below the fold of a screen too short for the map: the window
// scrolls to show it with its address.
TEST_F(EcranTest, TheCellAConversionMarksComesIntoView) {
    ouvrir(u"petit"_s);
    auto* zone = view->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(zone, nullptr);
    const auto enVue = [&](const QWidget& w) {
        return zone->viewport()->rect().contains(
            QRect(w.mapTo(zone->viewport(), QPoint(0, 0)), w.size()));
    };
    ASSERT_FALSE(enVue(*view->celluleCarte(63)));
    QTest::keyClicks(view->findChild<QLineEdit*>(), u"FFFF"_s);
    QPushButton* conversion = test::boutonLibelle(*view, u"Conversion"_s);
    ASSERT_NE(conversion, nullptr);
    conversion->click();
    EXPECT_TRUE(form.lbl_Adresse_Saisie[63].Visible);
    EXPECT_TRUE(enVue(*view->celluleCarte(63)));
}
