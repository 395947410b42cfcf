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

TEST_F(Passe1Fichier, TheZonesStandWhereTheChosenWidthsPutThem) {
    struct Cas {
        QString etiquette, operande;
        int mnemonique, operandeColonne, commentaire;
    };
    for (const Cas& c : {Cas{u"6"_s, u"10"_s, 39, 46, 57}, Cas{u"20"_s, u"70"_s, 53, 60, 131}}) {
        f.txt_ChoixTailleEtiquette.Text = c.etiquette;
        f.txt_ChoixTailleEtiquette_LostFocus();
        f.txt_ChoixTailleOpérande.Text = c.operande;
        f.txt_ChoixTailleOpérande_LostFocus();
        assembler("V EQU 1\r\nLOOP LDA #V ;c\r\n");
        const QString ligne = sortie(u"Ass01"_s).value(1);
        EXPECT_EQ(ligne.indexOf(u"LOOP"_s) + 1, 32);
        EXPECT_EQ(ligne.indexOf(u"LDA"_s) + 1, c.mnemonique);
        EXPECT_EQ(ligne.indexOf(u"#V"_s) + 1, c.operandeColonne);
        EXPECT_EQ(ligne.indexOf(u";c"_s) + 1, c.commentaire);
        EXPECT_EQ(sortie(u"Ass02"_s).value(1).indexOf(u";c"_s) + 1, c.commentaire);
    }
    ui.boxes.clear();
    f.txt_ChoixTailleEtiquette.Text = u"6"_s;
    f.txt_ChoixTailleEtiquette_LostFocus();
    assembler("V EQU 1\r\nSEPTCAR NOP\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.contains(u"(7 caractères)"_s));
}

TEST_F(Passe1Fichier, ReportLinesAreSkippedAndLinesAfterThemNumberedFromOne) {
    assembler("|A01____\r\n| report\r\nV EQU 1\r\n  NOP\r\n");
    const QStringList lignes = sortie(u"Ass01"_s);
    ASSERT_GE(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].startsWith(u"00001"_s));
    EXPECT_TRUE(lignes[1].startsWith(u"00002"_s));
    EXPECT_TRUE(ui.boxes.empty());
}
