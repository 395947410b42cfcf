#include "AssemblageTest.h"
#include "shell/ModuleCommun.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using Passe1Fichier = test::AssemblageTest;

TEST_F(Passe1Fichier, ASmallSourceGivesThePass1FileLineByLine) {
    assembler(fixture(u"simple.asm"_s));
    EXPECT_TRUE(test::memesLignes(sortie(u"Ass01"_s), lignesFixture(u"simple.ass01"_s)));
    EXPECT_TRUE(f.lampeAllumee(1));
    EXPECT_EQ(f.lbl_Texte_Phase1.ForeColor, platform::rgb(255, 255, 0));
}

TEST_F(Passe1Fichier, OneErrorOfEachFamilyGivesItsBlocksAndA155) {
    assembler(fixture(u"erreurs_passe1.asm"_s));
    EXPECT_TRUE(test::memesLignes(sortie(u"Ass01"_s), lignesFixture(u"erreurs_passe1.ass01"_s)));
    ASSERT_EQ(ui.boxes.size(), 1u);
    const QString attendu = QString::fromUtf8(fixture(u"erreurs_passe1.a155"_s));
    EXPECT_EQ(lastBox().text, attendu);
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_FALSE(f.lampeAllumee(1));
    EXPECT_FALSE(sortieExiste(u"Ass02"_s));
    EXPECT_FALSE(ui.hourglass);
}
