#include "shell/ModuleCommun.h"
#include "shell/Navigation.h"
#include "shell/frm_Principale_Ostrel_6809.h"
#include "support/TestSupport.h"

#include <functional>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class FenetrePrincipaleTest : public test::ModuleTest {
protected:
    void SetUp() override {
        test::ModuleTest::SetUp();
        setNavigation(&navigation);
    }
    void TearDown() override {
        setNavigation(nullptr);
        test::ModuleTest::TearDown();
    }

    QStringList plagesVisibles() const {
        QStringList plages;
        for (const auto& plage : form.lblAffichLimitHetBzone1Ko)
            if (plage.Visible) plages << plage.Caption;
        return plages;
    }

    frm_Principale_Ostrel_6809 form;
    RecordingNavigation navigation;
};

const platform::Rgb Vert = platform::rgb(0, 192, 0);
const platform::Rgb Orange = platform::rgb(255, 128, 0);

} // namespace

TEST_F(FenetrePrincipaleTest, TheMapStartsGreenWithEveryMarkHidden) {
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(form.lbl_Zone_1_Ko[k].BackColor, Vert);
        EXPECT_FALSE(form.lbl_Adresse_Saisie[k].Visible);
        EXPECT_FALSE(form.lineInterCaseAdrs[k].Visible);
    }
    EXPECT_TRUE(plagesVisibles().isEmpty());
    EXPECT_EQ(form.lblAffichLimitHetBzone1Ko[1].Caption, u"0400....07FF"_s);
    EXPECT_EQ(form.lblAffichLimitHetBzone1Ko[63].Caption, u"FC00....FFFF"_s);
}

TEST_F(FenetrePrincipaleTest, HoverFromCellFiveToCellSix) {
    form.lbl_Zone_1_Ko_MouseMove(5, 0, 0, 10.f, 3.f);
    EXPECT_EQ(form.lbl_Zone_1_Ko[5].BackColor, Orange);
    form.lbl_Zone_1_Ko_MouseMove(6, 0, 0, 10.f, 3.f);
    EXPECT_EQ(form.lbl_Zone_1_Ko[5].BackColor, Vert);
    EXPECT_EQ(form.lbl_Zone_1_Ko[6].BackColor, Orange);
    EXPECT_EQ(plagesVisibles(), QStringList{u"1800....1BFF"_s});
    int oranges = 0;
    for (const auto& cell : form.lbl_Zone_1_Ko)
        oranges += cell.BackColor == Orange;
    EXPECT_EQ(oranges, 1);
}

TEST_F(FenetrePrincipaleTest, HoverWipesTheMarkOfTheLastConversion) {
    form.txt_Saisie_Adress_A_Convertir.Text = u"1234"_s;
    form.cmdConversionAdressSaisie_Click();
    ASSERT_TRUE(form.lbl_Adresse_Saisie[4].Visible);
    const QString hexa = form.lbl_Affich_Hexa_1.Caption;
    form.lbl_Zone_1_Ko_MouseMove(20, 0, 0, 0.f, 0.f);
    EXPECT_EQ(form.lbl_Zone_1_Ko[4].BackColor, Vert);
    EXPECT_FALSE(form.lbl_Adresse_Saisie[4].Visible);
    EXPECT_TRUE(form.lbl_Adresse_Saisie[4].Caption.isEmpty());
    EXPECT_FALSE(form.lineInterCaseAdrs[4].Visible);
    EXPECT_EQ(plagesVisibles(), QStringList{u"5000....53FF"_s});
    EXPECT_EQ(form.lbl_Affich_Hexa_1.Caption, hexa); // the other displays stay
}

TEST_F(FenetrePrincipaleTest, PointerOutsideTheCellsChangesNothing) {
    form.lbl_Zone_1_Ko_MouseMove(5, 0, 0, 0.f, 0.f);
    for (int index : {-1, 64, 1000})
        form.lbl_Zone_1_Ko_MouseMove(index, 0, 0, 0.f, 0.f);
    EXPECT_EQ(plagesVisibles(), QStringList{u"1400....17FF"_s});
}

TEST_F(FenetrePrincipaleTest, EachButtonAndIconOpensItsWindow) {
    using Clic = void (frm_Principale_Ostrel_6809::*)();
    const struct {
        Clic clic;
        QString fenetre;
    } cas[] = {
        {&frm_Principale_Ostrel_6809::cmdAffichFrmFicEnHexa_Click, u"frm_Affich_Fic_En_Hexa"_s},
        {&frm_Principale_Ostrel_6809::Image6_Click, u"frm_Affich_Fic_En_Hexa"_s},
        {&frm_Principale_Ostrel_6809::Image4_Click, u"frm_Affich_Fic_En_Hexa"_s},
        {&frm_Principale_Ostrel_6809::cmdAffichFrmTraitFicS1S9_Click,
         u"frm_Affich_Trait_Fic_S1S9"_s},
        {&frm_Principale_Ostrel_6809::Image12_Click, u"frm_Affich_Trait_Fic_S1S9"_s},
        {&frm_Principale_Ostrel_6809::Image7_Click, u"frm_Affich_Trait_Fic_S1S9"_s},
        {&frm_Principale_Ostrel_6809::cmdAffichFrmDésassembleur_Click,
         u"frm_Affich_Désassembleur"_s},
        {&frm_Principale_Ostrel_6809::Image5_Click, u"frm_Affich_Désassembleur"_s},
        {&frm_Principale_Ostrel_6809::Image13_Click, u"frm_Affich_Désassembleur"_s},
        {&frm_Principale_Ostrel_6809::cmdAffichFrmAssembleur_Click, u"frm_Affich_Assembleur"_s},
        {&frm_Principale_Ostrel_6809::Image2_Click, u"frm_Affich_Assembleur"_s},
        {&frm_Principale_Ostrel_6809::Image1_Click, u"frm_Affich_Assembleur"_s},
        {&frm_Principale_Ostrel_6809::cmdTraitSurFichier_Click, u"frm_Trait_Sur_Fichiers"_s},
        {&frm_Principale_Ostrel_6809::Image9_Click, u"frm_Trait_Sur_Fichiers"_s},
        {&frm_Principale_Ostrel_6809::Image10_Click, u"frm_Trait_Sur_Fichiers"_s},
        {&frm_Principale_Ostrel_6809::cmdLectFicAide_Click, u"frm_Affich_Fichier_Aide"_s},
        {&frm_Principale_Ostrel_6809::Image8_Click, u"frm_Affich_Fichier_Aide"_s},
        {&frm_Principale_Ostrel_6809::Image11_Click, u"frm_Affich_Fichier_Aide"_s},
    };
    for (const auto& c : cas) {
        navigation.demandes.clear();
        (form.*c.clic)();
        EXPECT_EQ(navigation.demandes, (std::vector<RecordingNavigation::Demande>{
                                           {RecordingNavigation::Demande::Show, c.fenetre}}))
            << c.fenetre.toStdString();
    }
}

TEST_F(FenetrePrincipaleTest, TheExitButtonAndIconEndTheProgram) {
    EXPECT_PROGRAM_EXIT(form.cmdSortieProgramme_Click());
    EXPECT_PROGRAM_EXIT(form.Image3_Click());
    EXPECT_TRUE(navigation.demandes.empty());
}

TEST_F(FenetrePrincipaleTest, LoadStepTurnsTheSegmentsBlack) {
    test::TempDrives drives{'C'};
    drives.makeFolder('C', u"WINDOWS"_s);
    for (const auto& chiffre : form.segments())
        for (platform::Line* segment : chiffre)
            segment->BorderColor = platform::rgb(255, 0, 0);
    form.Form_Load();
    for (const auto& chiffre : form.segments())
        for (platform::Line* segment : chiffre)
            EXPECT_EQ(segment->BorderColor, platform::rgb(0, 0, 0));
}
