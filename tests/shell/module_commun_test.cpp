#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using ModuleCommunTest = test::ModuleTest;

TEST_F(ModuleCommunTest, InitialisationSetsTheConstants) {
    const ModuleCommun& m = commun();
    EXPECT_EQ(m.CRLF, u"\r\n"_s);
    EXPECT_EQ(m.NumVersion, u"OLBRASK v2.12 "_s);
    EXPECT_EQ(m.TitreLogiciel, u" Assembleur-Désassembleur 6809 "_s);
    EXPECT_TRUE(m.IdentAuteur.startsWith(u" ("_s) && m.IdentAuteur.endsWith(u')'));
    for (const EnregTabSymbole* enreg : {&m.EnregEtiquette, &m.EnregConstante}) {
        EXPECT_EQ(enreg->Separateur1, u"\t  "_s);
        EXPECT_EQ(enreg->Separateur2, u"\t  "_s);
        EXPECT_EQ(enreg->FinLigne, u"\r\n"_s);
    }
}

TEST_F(ModuleCommunTest, ErrorTableHolds3000EntriesAndTheNextEndsTheProgram) {
    for (int i = 1; i <= MaxErreurs; ++i)
        S_AjoutErreur(QString::number(i), i == 2 ? QString() : u"00FF"_s, u"err"_s);
    ModuleCommun& m = commun();
    EXPECT_EQ(m.NbErreurs, 3000);
    EXPECT_EQ(m.TabErreursNumLigne[3000], u"3000"_s);
    EXPECT_EQ(m.TabErreursAdresse[2], QString());
    EXPECT_TRUE(ui.boxes.empty());

    EXPECT_PROGRAM_EXIT(S_AjoutErreur(u"3001"_s, u"0000"_s, u"one too many"_s));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, u"S9901 : Le nombre d'erreurs dépasse le nombre de 3000\r\n\r\n"
                              u"Sortie du programme OLBRASK !"_s);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Gestion des Erreurs"_s);
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_EQ(m.TabErreursNumLigne[3000], u"3000"_s);
}

TEST_F(ModuleCommunTest, ARunThatResetsTheCountOverwritesFromTheFirstEntry) {
    for (int i = 1; i <= 4; ++i)
        S_AjoutErreur(QString::number(i), u"0000"_s, u"old"_s);
    commun().NbErreurs = 0;
    S_AjoutErreur(u"1"_s, u"0000"_s, u"new 1"_s);
    S_AjoutErreur(u"2"_s, u"0000"_s, u"new 2"_s);
    EXPECT_EQ(commun().NbErreurs, 2);
    EXPECT_EQ(commun().TabErreursMessage[2], u"new 2"_s);
    EXPECT_EQ(commun().TabErreursMessage[3], u"old"_s);
}

TEST(TableauTextes, HoldsEachEntryFromZeroToItsSizeAndRefusesTheRest) {
    TableauTextes<600> t;
    const TableauTextes<600>& lu = t;
    EXPECT_EQ(lu[300], QString()); // never written: empty, nothing made
    // The entries on both sides of each block's edge, and the last.
    for (int i : {0, 1, 255, 256, 257, 511, 512, 600})
        t[i] = QString::number(i);
    const QString& premier = t[1];
    for (int i = 2; i <= 600; ++i)
        if (t[i].isEmpty()) t[i] = u"x"_s;
    EXPECT_EQ(premier, u"1"_s); // an entry stays in place while others are made
    for (int i : {0, 1, 255, 256, 257, 511, 512, 600})
        EXPECT_EQ(lu[i], QString::number(i)) << i;
    EXPECT_EQ(lu[300], u"x"_s);
    EXPECT_THROW(t[601], std::out_of_range);
    EXPECT_THROW(t[-1], std::out_of_range);
    EXPECT_THROW(lu[601], std::out_of_range);
    t.vider();
    for (int i : {0, 1, 300, 600})
        EXPECT_TRUE(lu[i].isNull()) << i;
    t[2] = u"y"_s;
    EXPECT_EQ(lu[2], u"y"_s);
}
