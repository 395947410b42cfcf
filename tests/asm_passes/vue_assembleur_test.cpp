/*
 * Drives the assembler window through its real widgets, with the form object behind it as the
 * source of truth. The fixture prepares a temporary drive C:, loads the form from it, and each
 * test then builds its own view on that form. State set by hand on the form reaches the widgets
 * through refresh(), while clicks and keys travel the other way, from widget to form. Tests that
 * need real dialogs install a QtUserInterface for their duration and put the fixture's ui back
 * before they end.
 */
#include "asm_passes/frm_Affich_Assembleur.h"
#include "asm_passes/view/AssembleurView.h"
#include "platform/widgets/QtUserInterface.h"
#include "platform/widgets/Twips.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class VueAssembleur : public test::ModuleTest {
protected:
    // Order matters: the base set-up comes first, then the folder and the default settings are put
    // on C:, and Form_Load runs last so that it finds them.
    void SetUp() override {
        ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        S_CreationFichierIniParDefaut(u"C:\\"_s);
        form.Form_Load();
    }

    QWidget* enfant(const AssembleurView& vue, const QString& nom) {
        return vue.findChild<QWidget*>(nom);
    }

    // Members are built in declaration order, so the application and the drive exist before the
    // form, and outlive it at destruction.
    QApplication& application = test::applicationGraphique();
    test::TempDrives drives{'C'};
    frm_Affich_Assembleur form;
};

} // namespace

TEST_F(VueAssembleur, ControlsStandWhereTheTableInTwipsPutsThem) {
    AssembleurView vue(form);
    EXPECT_EQ(vue.size(), QSize(1021, 716));
    EXPECT_EQ(vue.windowTitle(), form.Caption);
    struct Place {
        QString nom;
        QRect attendu;
    };
    // These expected places go through the twips conversion, as left, top, width and height,
    // whereas the window size above is given directly in pixels.
    const Place places[] = {
        {u"drvChoixLecteur"_s, platform::twipsRect(90, 75, 10000, 345)},
        {u"dirChoixRépertoire"_s, platform::twipsRect(120, 465, 9975, 4110)},
        {u"filChoixFichier"_s, platform::twipsRect(135, 4590, 9960, 6135)},
        {u"cmdLancementAssemblage"_s, platform::twipsRect(10245, 9330, 2265, 525)},
        {u"cmdRetourFrmPrinc"_s, platform::twipsRect(13680, 90, 1500, 600)},
        {u"optionA"_s, platform::twipsRect(11010, 1095, 3120, 360)},
        {u"optionH"_s, platform::twipsRect(11010, 4755, 3060, 435)},
        {u"txt_ChoixTailleEtiquette"_s, platform::twipsRect(11715, 5805, 495, 390)},
        {u"Led_Phase_5"_s, platform::twipsRect(12810, 10335, 255, 255)},
    };
    for (const Place& p : places) {
        const QWidget* w = enfant(vue, p.nom);
        // ASSERT rather than EXPECT: a name that finds no widget ends the test here, before
        // geometry() would go through a null pointer.
        ASSERT_NE(w, nullptr) << qPrintable(p.nom);
        EXPECT_EQ(w->geometry(), p.attendu) << qPrintable(p.nom);
    }
}

TEST_F(VueAssembleur, ARunningAssemblyDisablesTheLaunchListsOptionsAndReturn) {
    AssembleurView vue(form);
    vue.show();
    // No assembly is launched: the flag and the Enabled values are set by hand to imitate one.
    form.AssemblageEnCours = true;
    for (platform::CheckBox* option : form.optionsAaH())
        option->Enabled = false;
    form.cmdLancementAssemblage.Enabled = false;
    form.filChoixFichier.Enabled = false;
    form.cmdRetourFrmPrinc.Enabled = false;
    vue.refresh();
    EXPECT_FALSE(enfant(vue, u"cmdLancementAssemblage"_s)->isEnabled());
    EXPECT_FALSE(enfant(vue, u"filChoixFichier"_s)->isEnabled());
    EXPECT_FALSE(enfant(vue, u"optionC"_s)->isEnabled());
    EXPECT_FALSE(enfant(vue, u"cmdRetourFrmPrinc"_s)->isEnabled());
    EXPECT_TRUE(vue.fermetureRefusee());
    vue.close();
    EXPECT_TRUE(vue.isVisible()); // the window stays while the run goes on
    // The refusal follows the flag at once, with no refresh() in between.
    form.AssemblageEnCours = false;
    EXPECT_FALSE(vue.fermetureRefusee());
}

// Passes 1 and 2 draw their line count now and then; the closing box of their errors
// comes with the count of the last line drawn behind it.
TEST_F(VueAssembleur, TheWindowShowsTheLastLineCountBehindTheClosingBox) {
    drives.writeBytes('C', u"ERR.ASM"_s, "V EQU 5\r\n  FOO\r\n  NOP\r\n");
    // The file was written after the form had loaded, so the list is read again before the index
    // of ERR.ASM is looked up.
    form.filChoixFichier.Refresh();
    form.filChoixFichier.click(static_cast<int>(form.filChoixFichier.List().indexOf(u"ERR.ASM"_s)));
    AssembleurView vue(form);
    vue.show();
    platform::QtUserInterface boites;
    // setUi receives the address of a local object, so the fixture's ui has to be put back before
    // this test returns.
    platform::setUi(&boites);
    QString compteDerriere;
    // Set up before the launch because the box appears inside the click call; the label is read
    // while the box is still up, not after the run.
    test::quandLaBoiteParait([&](QDialog&) {
        compteDerriere = vue.findChild<QLabel*>(u"lblAffichNumLigneEnCoursTrait"_s)->text();
    });
    form.cmdLancementAssemblage_Click();
    platform::setUi(&ui);
    EXPECT_EQ(compteDerriere, form.lblAffichNumLigneEnCoursTrait.Caption);
    // Without this, two empty texts would satisfy the equality above.
    EXPECT_FALSE(compteDerriere.isEmpty());
}

TEST_F(VueAssembleur, TabFollowsTheReadingOrderAndSkipsWhatIsHidden) {
    AssembleurView vue(form);
    vue.show();
    const auto noms = [&] {
        QStringList liste;
        for (QWidget* w : test::arretsTabulation(*enfant(vue, u"drvChoixLecteur"_s))) {
            // A tab stop can be an unnamed widget inside a control; climbing to the first named
            // ancestor gives the control's name, and the climb stops just below the view.
            QWidget* controle = w;
            while (controle->objectName().isEmpty() && controle->parentWidget() != &vue)
                controle = controle->parentWidget();
            liste.append(controle->objectName());
        }
        return liste;
    };
    const QStringList sansF = {u"drvChoixLecteur"_s,
                               u"dirChoixRépertoire"_s,
                               u"filChoixFichier"_s,
                               u"optionA"_s,
                               u"optionB"_s,
                               u"optionC"_s,
                               u"optionD"_s,
                               u"optionE"_s,
                               u"optionF"_s,
                               u"optionG"_s,
                               u"optionH"_s,
                               u"txt_ChoixTailleEtiquette"_s,
                               u"txt_ChoixTailleOpérande"_s,
                               u"cmdLancementAssemblage"_s,
                               u"cmdRetourFrmPrinc"_s};
    EXPECT_EQ(noms(), sansF);
    form.chk_AvecContinuitéAdresseCodeObjet.Value = 1;
    // Setting Value is followed by an explicit call to the click handler, and the view is then
    // refreshed to show the outcome.
    form.chk_Option_Click(form.chk_AvecContinuitéAdresseCodeObjet);
    vue.refresh();
    QStringList avecF = sansF;
    // Indexes 0 to 12 run from the drive list to txt_ChoixTailleOpérande, so inserting at 13 puts
    // the address box just before the launch button.
    avecF.insert(13, u"txt_AdresseDébutAssemblage"_s);
    EXPECT_EQ(noms(), avecF);
}

// A press and its release that arrive together on an option box, right after a width box
// held the focus: the width is checked first, then the option toggles. When the check
// refuses the width, its box takes the click: the option stays as it was, not drawn
// pressed either.
TEST_F(VueAssembleur, AClickThatTakesTheFocusFromAWidthBoxIsNeverLost) {
    AssembleurView vue(form);
    vue.show();
    ASSERT_TRUE(test::activer(vue));
    platform::QtUserInterface boites;
    platform::setUi(&boites);
    auto* largeur = vue.findChild<QLineEdit*>(u"txt_ChoixTailleEtiquette"_s);
    auto* option = enfant(vue, u"optionA"_s)->findChild<QCheckBox*>();
    // The order of the cases counts: 12 is accepted first, then 25 is refused and the retained
    // size must still be 12.
    const struct {
        QString saisie;
        QString retenue;
        QString message; // empty: no box, and the option toggles
    } cas[] = {
        {u"12"_s, u"12"_s, QString()},
        {u"25"_s, u"12"_s, u"A057"_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(qPrintable(c.saisie));
        ASSERT_TRUE(test::activer(vue));
        largeur->setFocus(Qt::TabFocusReason);
        // Selecting everything makes the typed digits replace the old text; otherwise 25 typed
        // after 12 could be appended to it.
        largeur->selectAll();
        QTest::keyClicks(largeur, c.saisie);
        form.MessageFenetre.clear();
        bool boiteVue = false;
        if (!c.message.isEmpty()) test::quandLaBoiteParait([&](QDialog&) { boiteVue = true; });
        // The option's value carries over from one case to the next, so the toggle is judged
        // against the value just before the click, not against a fixed one.
        const int avant = form.chk_AvecOptimisation.Value;
        test::clicEnUnTemps(*option);
        EXPECT_EQ(commun().TailleEtiquette, c.retenue);
        EXPECT_EQ(boiteVue, !c.message.isEmpty());
        if (c.message.isEmpty())
            EXPECT_EQ(form.MessageFenetre, QString());
        else
            EXPECT_TRUE(form.MessageFenetre.startsWith(c.message))
                << qPrintable(form.MessageFenetre);
        EXPECT_EQ(form.chk_AvecOptimisation.Value != avant, c.message.isEmpty());
        // Whether or not it toggled, the drawn check mark must agree with the form's value.
        EXPECT_EQ(option->isChecked(), form.chk_AvecOptimisation.Value != 0);
        EXPECT_FALSE(option->isDown());
    }
    platform::setUi(&ui);
}
