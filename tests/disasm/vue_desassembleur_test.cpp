#include "disasm/frm_Affich_Désassembleur.h"
#include "disasm/view/DesassembleurView.h"
#include "platform/widgets/Twips.h"
#include "shell/FichierIni.h"
#include "support/TestSupport.h"
#include "support/WidgetTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class VueDesassembleur : public test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        S_CreationFichierIniParDefaut(u"C:\\"_s);
        form.Form_Load();
    }

    template <typename W = QWidget>
    W* enfant(const DesassembleurView& vue, const QString& nom) {
        return vue.findChild<W*>(nom);
    }

    QApplication& application = test::applicationGraphique();
    test::TempDrives drives{'C'};
    frm_Affich_Désassembleur form;
};

TEST_F(VueDesassembleur, TheWindowHasItsSizeAndItsControls) {
    DesassembleurView vue(form);
    EXPECT_EQ(vue.size(), platform::twipsRect(0, 0, 15285, 10680).size());
    EXPECT_EQ(vue.windowTitle(), form.Caption);
    for (const QString& nom :
         {u"drvChoixLecteur"_s, u"dirChoixRépertoire"_s, u"filChoixFichier"_s,
          u"txt_SaisieAdresseImplantation"_s, u"cmdLancementDésassemblage"_s,
          u"cmdRetourFrmPrinc"_s, u"Image3"_s, u"optionA"_s, u"optionD"_s, u"Led_Phase_1"_s,
          u"Led_Phase_3"_s, u"lbl_Affich_Ligne_Traitée"_s, u"txt_AffTrenteDerniersCarLue"_s})
        EXPECT_NE(enfant(vue, nom), nullptr) << qPrintable(nom);
    EXPECT_EQ(enfant<QLineEdit>(vue, u"txt_SaisieAdresseImplantation"_s)->text(), u"0000"_s);
}

TEST_F(VueDesassembleur, TheOrangeBoxShowsTheTrailOnlyWhenTheStateSaysSo) {
    DesassembleurView vue(form);
    vue.show();
    EXPECT_FALSE(enfant(vue, u"txt_AffTrenteDerniersCarLue"_s)->isVisible());
    form.SE_CumulDernierCarLue("12{x");
    form.afficherDerniersCarLus();
    vue.refresh();
    auto* boite = enfant<QLineEdit>(vue, u"txt_AffTrenteDerniersCarLue"_s);
    EXPECT_TRUE(boite->isVisible());
    EXPECT_EQ(boite->text(), u"12{x"_s);
}

TEST_F(VueDesassembleur, ARunningDisassemblyKeepsTheWindowOpenAndItsControlsDisabled) {
    DesassembleurView vue(form);
    vue.show();
    form.verrouiller(true);
    EXPECT_FALSE(enfant(vue, u"cmdLancementDésassemblage"_s)->isEnabled());
    EXPECT_FALSE(enfant(vue, u"filChoixFichier"_s)->isEnabled());
    EXPECT_FALSE(enfant(vue, u"optionB"_s)->isEnabled());
    EXPECT_FALSE(enfant(vue, u"cmdRetourFrmPrinc"_s)->isEnabled());
    EXPECT_TRUE(vue.fermetureRefusee());
    vue.close();
    EXPECT_TRUE(vue.isVisible());
    form.verrouiller(false);
    EXPECT_TRUE(enfant(vue, u"cmdLancementDésassemblage"_s)->isEnabled());
    EXPECT_FALSE(vue.fermetureRefusee());
}

// The Tab key goes in reading order, as in the assembler window: the lists, the address
// and the launch beside it, the four options below, then the return.
TEST_F(VueDesassembleur, TabFollowsTheReadingOrder) {
    DesassembleurView vue(form);
    vue.show();
    QStringList noms;
    for (QWidget* w : test::arretsTabulation(*enfant(vue, u"drvChoixLecteur"_s))) {
        while (w->objectName().isEmpty() && w->parentWidget() != &vue)
            w = w->parentWidget();
        noms.append(w->objectName());
    }
    EXPECT_EQ(noms, (QStringList{u"drvChoixLecteur"_s, u"dirChoixRépertoire"_s,
                                 u"filChoixFichier"_s, u"txt_SaisieAdresseImplantation"_s,
                                 u"cmdLancementDésassemblage"_s, u"optionA"_s, u"optionB"_s,
                                 u"optionC"_s, u"optionD"_s, u"cmdRetourFrmPrinc"_s}));
}

// The blanks that broke the options' captions in a box of another width show as one:
// each caption reads whole and wraps where its box needs it.
TEST_F(VueDesassembleur, TheOptionsReadWithoutTheirRunsOfBlanks) {
    DesassembleurView vue(form);
    EXPECT_EQ(form.chk_SansValeursRegistresCommentaires.Caption,
              u"SANS  les valeurs des registres           dans les commentaires"_s);
    const QStringList attendus = {u"SANS  les valeurs des registres dans les commentaires"_s,
                                  u"AVEC  Tableaux Symboles en Fin De Listing"_s,
                                  u"AVEC  Impression de l'ensemble des Erreurs"_s,
                                  u"AVEC  Impression du format d'une ligne"_s};
    for (int i = 0; i < attendus.size(); ++i) {
        auto* libelle = enfant(vue, u"option"_s + QChar(u'A' + i))->findChild<QLabel*>();
        ASSERT_NE(libelle, nullptr);
        EXPECT_EQ(libelle->text(), attendus[i]);
        EXPECT_TRUE(libelle->wordWrap());
    }
}

} // namespace
