#include "FenetresProgramme.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class NavigationTest : public test::FenetresProgramme {
protected:
    void SetUp() override { ouvrir(); }
};

const QString NomsFenetresOutils[] = {
    u"frm_Affich_Fic_En_Hexa"_s, u"frm_Affich_Trait_Fic_S1S9"_s, u"frm_Affich_Désassembleur"_s,
    u"frm_Affich_Assembleur"_s,  u"frm_Trait_Sur_Fichiers"_s,    u"frm_Affich_Fichier_Aide"_s,
};

} // namespace

TEST_F(NavigationTest, AToolWindowOpenedTwiceIsLoadedOnce) {
    ModuleCommun& m = commun();
    form.cmdAffichFrmFicEnHexa_Click();
    QWidget* premiere = fenetres->fenetreChargee(u"frm_Affich_Fic_En_Hexa"_s);
    ASSERT_NE(premiere, nullptr);
    EXPECT_TRUE(premiere->isVisible());

    // A setting changed on disk meanwhile is not read again by a second opening.
    const QString avant = m.Reserve01;
    m.Reserve01 = u"changé"_s;
    S_EcritureFichierIni();
    m.Reserve01 = avant;
    form.Image4_Click();
    EXPECT_EQ(fenetres->fenetreChargee(u"frm_Affich_Fic_En_Hexa"_s), premiere);
    EXPECT_EQ(m.Reserve01, avant);

    // Another tool window opens beside it; the main window stays.
    form.Image13_Click();
    EXPECT_NE(fenetres->fenetreChargee(u"frm_Affich_Désassembleur"_s), nullptr);
    EXPECT_TRUE(premiere->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(m.Reserve01, u"changé"_s); // the disassembler's load step read the file
}

TEST_F(NavigationTest, TheReturnButtonUnloadsTheToolWindow) {
    form.cmdLectFicAide_Click();
    QWidget* aide = fenetres->fenetreChargee(u"frm_Affich_Fichier_Aide"_s);
    ASSERT_NE(aide, nullptr);
    QPointer<QWidget> suivie = aide;
    auto* retour = aide->findChild<QPushButton*>(u"cmdRetourFrmPrinc"_s);
    ASSERT_NE(retour, nullptr);
    EXPECT_EQ(retour->text().replace(u'\n', u' '), u"Retour Fenêtre Principale"_s);
    retour->click();
    EXPECT_EQ(fenetres->fenetreChargee(u"frm_Affich_Fichier_Aide"_s), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(suivie.isNull());
    EXPECT_TRUE(view->isVisible());

    form.cmdLectFicAide_Click(); // a new load
    EXPECT_NE(fenetres->fenetreChargee(u"frm_Affich_Fichier_Aide"_s), nullptr);
}

TEST_F(NavigationTest, ClosingAToolWindowFromItsTitleBarUnloadsIt) {
    form.cmdTraitSurFichier_Click();
    QWidget* trait = fenetres->fenetreChargee(u"frm_Trait_Sur_Fichiers"_s);
    ASSERT_NE(trait, nullptr);
    trait->close();
    EXPECT_EQ(fenetres->fenetreChargee(u"frm_Trait_Sur_Fichiers"_s), nullptr);
}

// Each tool window is a window of its own that the main window owns: the window manager
// keeps it above its owner, and nothing of it blocks the main window.
TEST_F(NavigationTest, EveryToolWindowIsOwnedByTheMainWindow) {
    for (const QString& nom : NomsFenetresOutils) {
        SCOPED_TRACE(qPrintable(nom));
        fenetres->Show(nom);
        QWidget* outil = fenetres->fenetreChargee(nom);
        ASSERT_NE(outil, nullptr);
        EXPECT_TRUE(outil->isWindow());
        EXPECT_EQ(outil->windowType(), Qt::Dialog);
        EXPECT_EQ(outil->parentWidget(), view.get());
        ASSERT_NE(outil->windowHandle(), nullptr);
        EXPECT_EQ(outil->windowHandle()->transientParent(), view->windowHandle());
        EXPECT_EQ(outil->windowModality(), Qt::NonModal);
    }
    // With all of them open, a click on the main window reaches its control.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto* saisie = view->findChild<QLineEdit*>();
    ASSERT_NE(saisie, nullptr);
    QTest::keyClicks(saisie, u"ff"_s);
    QPushButton* conversion = test::boutonLibelle(*view, u"Conversion"_s);
    ASSERT_NE(conversion, nullptr);
    QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {},
                      conversion->mapTo(view.get(), conversion->rect().center()));
    EXPECT_EQ(form.lbl_Affich_Hexa_1.Caption, u"00 FF  "_s);
}

// A file written by another window or program shows in every tool window's list once the
// user comes back to that window; the file chosen there stays chosen.
TEST_F(NavigationTest, ComingBackToAToolWindowReadsItsListsAgain) {
    drives.writeBytes('C', u"CHOISI.TXT"_s, "1");
    for (const QString& nom : NomsFenetresOutils) {
        if (nom == u"frm_Affich_Fichier_Aide"_s) continue;
        SCOPED_TRACE(qPrintable(nom));
        fenetres->Show(nom);
        QWidget& outil = *fenetres->fenetreChargee(nom);
        auto* fichiers = outil.findChild<QListWidget*>(u"filChoixFichier"_s);
        ASSERT_NE(fichiers, nullptr);
        QListWidgetItem* choisi = fichiers->findItems(u"CHOISI.TXT"_s, Qt::MatchExactly).value(0);
        ASSERT_NE(choisi, nullptr);
        QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {},
                          fichiers->visualItemRect(choisi).center());
        ui.boxes.clear();

        test::activer(*view);
        const QString nouveau = u"NOUV"_s + QString::number(fichiers->count()) + u".TXT"_s;
        drives.writeBytes('C', nouveau, "2");
        EXPECT_TRUE(test::activer(outil));
        EXPECT_EQ(fichiers->findItems(nouveau, Qt::MatchExactly).size(), 1);
        ASSERT_NE(fichiers->currentItem(), nullptr);
        EXPECT_EQ(fichiers->currentItem()->text(), u"CHOISI.TXT"_s);
    }
}
