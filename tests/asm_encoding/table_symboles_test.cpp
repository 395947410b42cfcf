#include "EncodageTest.h"
#include "asm_encoding/ReferenceEnAvant.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using TableSymbolesTest = test::EncodageTest;

TEST_F(TableSymbolesTest, AddsInSourceOrderAndFindsByExactTrimmedName) {
    TableSymboles& t = symboles();
    EXPECT_EQ(t.ajouterEtiquette(u"DEBUT"_s, u"00003"_s), 1);
    EXPECT_EQ(t.ajouterConstante(u"K"_s, u"00001"_s), 1);
    EXPECT_EQ(t.ajouterEtiquette(u"fin"_s, u"00007"_s), 2);
    const ModuleCommun& m = commun();
    EXPECT_EQ(m.NbEtiquettes, 2);
    EXPECT_EQ(m.NbConstantes, 1);
    EXPECT_EQ(m.TabEtiquettesNom[2], u"fin"_s);
    EXPECT_EQ(m.TabEtiquettesNumLigne[2], u"00007"_s);
    EXPECT_EQ(m.TabEtiquettesAdresse[2], QString());
    EXPECT_EQ(t.premiereEtiquette(u"fin"_s), 2);
    EXPECT_EQ(t.premiereEtiquette(u" fin "_s), 2);
    EXPECT_EQ(t.premiereEtiquette(u"FIN"_s), 0);
    EXPECT_EQ(t.premiereEtiquette(u"K"_s), 0);
    EXPECT_EQ(t.premiereConstante(u"K"_s), 1);
    EXPECT_EQ(t.premiereConstante(QString()), 0);
}

TEST_F(TableSymbolesTest, KeepsEveryEntryOfARepeatedName) {
    TableSymboles& t = symboles();
    t.ajouterConstante(u"V"_s, u"00001"_s);
    t.ajouterConstante(u"W"_s, u"00002"_s);
    t.ajouterConstante(u"V "_s, u"00003"_s);
    EXPECT_EQ(t.constantes(u"V"_s), (std::vector<int>{1, 3}));
    EXPECT_EQ(t.premiereConstante(u"V"_s), 1);
}

TEST_F(TableSymbolesTest, HoldsTwoThousandEntriesAndRefusesTheNext) {
    TableSymboles& t = symboles();
    for (int i = 1; i <= MaxSymboles; ++i)
        ASSERT_EQ(t.ajouterEtiquette(u"E%1"_s.arg(i), u"00001"_s), i);
    EXPECT_EQ(t.ajouterEtiquette(u"DE_TROP"_s, u"00001"_s), 0);
    EXPECT_EQ(commun().NbEtiquettes, 2000);
    EXPECT_EQ(t.premiereEtiquette(u"E2000"_s), 2000);
    EXPECT_EQ(t.premiereEtiquette(u"DE_TROP"_s), 0);
}

TEST_F(TableSymbolesTest, FollowsEntriesWrittenIntoTheArraysDirectly) {
    ModuleCommun& m = commun();
    symboles().premiereEtiquette(u"X1"_s);
    m.NbEtiquettes = 1;
    m.TabEtiquettesNom[1] = u"X1"_s;
    EXPECT_EQ(symboles().premiereEtiquette(u"X1"_s), 1);
    // A new run empties the tables and fills them again with other names.
    m.NbEtiquettes = 0;
    EXPECT_EQ(symboles().premiereEtiquette(u"X1"_s), 0);
    m.NbEtiquettes = 1;
    m.TabEtiquettesNom[1] = u"Y1"_s;
    EXPECT_EQ(symboles().premiereEtiquette(u"Y1"_s), 1);
    EXPECT_EQ(symboles().premiereEtiquette(u"X1"_s), 0);
}

// A name looked up again finds what the tables hold now: one added since, in either
// way, or renamed in place behind the index's back.
TEST_F(TableSymbolesTest, ANameLookedUpAgainSeesTheEntriesAddedSince) {
    TableSymboles& t = symboles();
    ModuleCommun& m = commun();
    t.ajouterEtiquette(u"A"_s, u"00001"_s);
    EXPECT_EQ(t.premiereEtiquette(u"B"_s), 0);
    EXPECT_EQ(t.ajouterEtiquette(u"B"_s, u"00002"_s), 2);
    EXPECT_EQ(t.premiereEtiquette(u"B"_s), 2);
    EXPECT_EQ(t.premiereEtiquette(u"C"_s), 0);
    m.NbEtiquettes = 3;
    m.TabEtiquettesNom[3] = u"C"_s;
    EXPECT_EQ(t.premiereEtiquette(u"C"_s), 3);
    m.TabEtiquettesNom[3] = u"D"_s;
    EXPECT_EQ(t.premiereEtiquette(u"C"_s), 0);
    EXPECT_EQ(t.premiereEtiquette(u"D"_s), 3);
}

TEST_F(TableSymbolesTest, ViderEmptiesBothTables) {
    ajouterEtiquette(u"A1"_s, u"1234"_s);
    ajouterConstante(u"K"_s, u"0010"_s);
    symboles().vider();
    EXPECT_EQ(commun().NbEtiquettes, 0);
    EXPECT_EQ(commun().NbConstantes, 0);
    EXPECT_EQ(commun().TabEtiquettesAdresse[1], QString());
    EXPECT_EQ(commun().TabConstantesValeur[1], QString());
    EXPECT_EQ(symboles().premiereEtiquette(u"A1"_s), 0);
}

// Labels DEBUT (line 2), BOUCLE (line 5) and FIN (line 9); constant K (line 1).
class ReferenceEnAvantTest : public test::EncodageTest {
protected:
    void SetUp() override {
        EncodageTest::SetUp();
        ajouterConstante(u"K"_s, u"0010"_s, u"00001"_s);
        ajouterEtiquette(u"DEBUT"_s, u"0100"_s, u"00002"_s);
        ajouterEtiquette(u"BOUCLE"_s, u"0104"_s, u"00005"_s);
        ajouterEtiquette(u"FIN"_s, u"0110"_s, u"00009"_s);
    }
};

TEST_F(ReferenceEnAvantTest, ALabelDefinedFurtherDownIsFoundAsAWholeTerm) {
    symboles().fixerLigneEnCours(u"00005"_s);
    struct Cas {
        QString operande;
        bool enAvant;
    };
    const Cas cas[] = {
        {u"FIN"_s, true},    {u"FIN+2"_s, true},   {u"(FIN*2)"_s, true},
        {u"#FIN"_s, true},   {u"<FIN,X"_s, true},  {u"[FIN-1,Y]"_s, true},
        {u"2*FIN "_s, true}, {u"BOUCLE"_s, false}, {u"DEBUT+BOUCLE"_s, false},
        {u"FINAL"_s, false}, {u"AFIN"_s, false},   {u"K+FIN2"_s, false},
        {u"fin"_s, false},   {u"'F"_s, false},     {QString(), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(F_ReferenceEnAvant(c.operande), c.enAvant) << c.operande.toStdString();
}

TEST_F(ReferenceEnAvantTest, TheLineComesFromThePassOrFromNumLigneEnCours) {
    commun().NumLigneEnCours = u"00009"_s;
    EXPECT_FALSE(F_ReferenceEnAvant(u"FIN"_s));
    commun().NumLigneEnCours = u"00008"_s;
    EXPECT_TRUE(F_ReferenceEnAvant(u"FIN"_s));
    // Pass 3 numbers its listing lines otherwise: it tells the line it assembles.
    symboles().fixerLigneEnCours(u"00009"_s);
    commun().NumLigneEnCours = u"00014"_s;
    EXPECT_FALSE(F_ReferenceEnAvant(u"FIN"_s));
    symboles().fixerLigneEnCours(u"00004"_s);
    EXPECT_TRUE(F_ReferenceEnAvant(u"BOUCLE+FIN"_s));
    // Renumbering by the passes does not move the definition.
    commun().TabEtiquettesNumLigne[2] = u"00001"_s;
    EXPECT_TRUE(F_ReferenceEnAvant(u"BOUCLE"_s));
}

TEST_F(ReferenceEnAvantTest, AConstantWinsOverALabelOfTheSameName) {
    symboles().fixerLigneEnCours(u"00003"_s);
    ajouterEtiquette(u"VAL"_s, QString(), u"00020"_s);
    EXPECT_TRUE(F_ReferenceEnAvant(u"VAL"_s));
    ajouterConstante(u"VAL"_s, u"0001"_s, u"00002"_s);
    EXPECT_FALSE(F_ReferenceEnAvant(u"VAL"_s));
}

// An EQU further down may use "*" or a label: pass 2 sizes the line with pass 1's value.
TEST_F(ReferenceEnAvantTest, AConstantDefinedFurtherDownCountsAsALabelDoes) {
    ajouterConstante(u"PLUS_BAS"_s, u"1007"_s, u"00008"_s);
    symboles().fixerLigneEnCours(u"00005"_s);
    for (const QString& operande : {u"PLUS_BAS"_s, u"K+PLUS_BAS"_s, u"[PLUS_BAS,X]"_s}) {
        EXPECT_TRUE(F_ReferenceEnAvant(operande)) << operande.toStdString();
        EXPECT_TRUE(F_ReferenceEnAvantOuNonPlacee(operande)) << operande.toStdString();
    }
    symboles().fixerLigneEnCours(u"00008"_s);
    EXPECT_FALSE(F_ReferenceEnAvant(u"PLUS_BAS"_s));
    EXPECT_FALSE(F_ReferenceEnAvantOuNonPlacee(u"K+PLUS_BAS"_s));
}

TEST_F(ReferenceEnAvantTest, AnUnplacedLabelCountsForTheModeRule) {
    symboles().fixerLigneEnCours(u"00006"_s);
    commun().TabEtiquettesAdresse[1] = QString();
    EXPECT_FALSE(F_ReferenceEnAvant(u"DEBUT"_s));
    EXPECT_TRUE(F_ReferenceEnAvantOuNonPlacee(u"DEBUT"_s));
    EXPECT_FALSE(F_ReferenceEnAvantOuNonPlacee(u"BOUCLE"_s));
    EXPECT_TRUE(F_ReferenceEnAvantOuNonPlacee(u"FIN"_s));
}
