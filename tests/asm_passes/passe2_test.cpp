#include "AssemblageTest.h"
#include "asm_encoding/TableSymboles.h"
#include "asm_passes/TailleDonneesFCC.h"
#include "shell/ModuleCommun.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using Passe2Fichier = test::AssemblageTest;

namespace {

// The address column of the pass-2 lines that carry a line number.
QStringList adresses(const QStringList& lignes) {
    QStringList liste;
    for (const QString& ligne : lignes)
        if (!ligne.startsWith(u'|')) liste.append(ligne.mid(7, 4));
    return liste;
}

QByteArray source(std::initializer_list<const char*> lignes) {
    QByteArray texte;
    for (const char* ligne : lignes)
        texte += QByteArray(ligne) + "\r\n";
    return texte;
}

} // namespace

TEST_F(Passe2Fichier, ASmallSourceGivesThePass2FileLineByLine) {
    assembler(fixture(u"simple.asm"_s));
    EXPECT_TRUE(test::memesLignes(sortie(u"Ass02"_s), lignesFixture(u"simple.ass02"_s)));
    EXPECT_TRUE(f.lampeAllumee(1));
    EXPECT_TRUE(f.lampeAllumee(2));
    EXPECT_EQ(f.lbl_Texte_Phase2.ForeColor, platform::rgb(255, 255, 0));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(ui.hourglass);
    EXPECT_EQ(commun().PageDirecte, u"00"_s);
}

TEST_F(Passe2Fichier, ErrorsOfEachFamilyGiveTheirBlocksAndA251) {
    assembler(fixture(u"erreurs_passe2.asm"_s));
    EXPECT_TRUE(test::memesLignes(sortie(u"Ass02"_s), lignesFixture(u"erreurs_passe2.ass02"_s)));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, QString::fromUtf8(fixture(u"erreurs_passe2.a251"_s)));
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_TRUE(f.lampeAllumee(1));
    EXPECT_FALSE(f.lampeAllumee(2));
    EXPECT_TRUE(sortieExiste(u"Ass01"_s));
}

TEST_F(Passe2Fichier, AddressesFollowOrgRmbAndWrapPastFFFF) {
    assembler(source({"V       EQU  2", "        NOP", "        LDX  #1", "AVANT   ORG  $C000",
                      "        NOP", "        LDX  #$1234", "        RMB  0", "        RMB  V",
                      "        END", "        ORG  $1FFFE", "        LDY  #1", "APRES   NOP",
                      "        FCC  1,2,3,4,5,6,7,8,9,10 ;"}));
    ASSERT_TRUE(ui.boxes.empty()) << qPrintable(lastBox().text);
    const QStringList attendues = {u"    "_s, u"    "_s, u"0001"_s, u"C000"_s, u"C000"_s,
                                   u"C001"_s, u"C004"_s, u"C004"_s, u"    "_s, u"FFFE"_s,
                                   u"FFFE"_s, u"0002"_s, u"0003"_s};
    EXPECT_EQ(adresses(sortie(u"Ass02"_s)), attendues);
    EXPECT_EQ(f.AdresseSuivante, u"000D"_s);
    EXPECT_EQ(commun().AdresseOrg, u"FFFE"_s);
    // A label on an ORG line keeps the counter from before the ORG.
    EXPECT_EQ(commun().TabEtiquettesAdresse[symboles().premiereEtiquette(u"AVANT"_s)], u"0004"_s);
    EXPECT_TRUE(sortie(u"Ass02"_s)[9].contains(u"ORG    $FFFE "_s));
}

TEST_F(Passe2Fichier, SetdpKeepsTheLowByteOfItsValue) {
    assembler(source({"V       EQU  $1234", "        SETDP V", "        NOP"}));
    EXPECT_EQ(commun().PageDirecte, u"34"_s);
    EXPECT_EQ(adresses(sortie(u"Ass02"_s)), (QStringList{u"    "_s, u"    "_s, u"    "_s}));
    EXPECT_EQ(f.AdresseSuivante, u"0001"_s);
}

TEST_F(Passe2Fichier, APass2FileFedBackAsSourceGivesTheSamePass2File) {
    assembler(fixture(u"simple.asm"_s));
    const QStringList premier = sortie(u"Ass02"_s);
    // Read back as a listing: the report lines are skipped, and the data lines a
    // listing shows under FCB, FDB and FCC (code left of the label column) dropped.
    QByteArray relu;
    for (const QString& ligne : premier) {
        relu += ligne.toLatin1() + "\r\n";
        if (ligne.contains(u" FCB "_s) || ligne.contains(u" FCC "_s))
            relu += "       C0FF 4142 4344\r\n";
    }
    assembler(relu, u"RELU.ASM"_s);
    const QStringList second = sortie(u"Ass02"_s, u"RELU"_s);
    ASSERT_EQ(second.size(), premier.size());
    for (qsizetype i = 0; i < premier.size(); ++i) {
        if (!premier[i].startsWith(u"|        fichier : "_s)) {
            EXPECT_EQ(second[i], premier[i]) << "line " << i + 1;
        }
    }
}

TEST(TailleDonneesFCC, ItemsGiveTheirBytesOrTheFirstError) {
    struct Cas {
        QString operande;
        int octets; // -1: an error
        QString code;
    };
    const Cas cas[] = {
        {u"\"AB\""_s, 2, {}},
        {u"|A,B|"_s, 3, {}},
        {u"\"A,B|"_s, -1, u"A209"_s},
        {u"'A"_s, 1, {}},
        {u"'A'"_s, 1, {}},
        {u"'AB"_s, -1, u"A213"_s},
        {u"'AB'"_s, -1, u"A211"_s},
        {u"''"_s, -1, u"A205"_s},
        {u"$F,$FF,$0FF,$FFF"_s, 6, {}}, // by length: $0FF has 4 characters
        {u"$12345"_s, -1, u"F410"_s},
        {u"$1G"_s, -1, u"A212"_s},
        {u"@377,@400"_s, 3, {}},
        {u"@777777"_s, -1, u"A217"_s},
        {u"@8"_s, -1, u"A216"_s},
        {u"%1111111111111111"_s, 2, {}},
        {u"%11111111111111111"_s, -1, u"A220"_s},
        {u"%2"_s, -1, u"A219"_s},
        {u"-1,-200,256"_s, 5, {}},
        {u"65536"_s, -1, u"A214"_s},
        {u"PETIT,GRAND"_s, 3, {}},
        {u"INCONNU"_s, -1, u"A204"_s},
        {u"1,2,3,4,5,6,7,8,9,10"_s, 10, {}},
        {u"1,2,3,4,5,6,7,8,9,10,11"_s, -1, u"A222"_s},
        {u"1,2,3,4,5,6,7,8,9,10,11,12"_s, -1, u"A206"_s},
        {u"1,,2"_s, -1, u"A221"_s},
        {u",1"_s, -1, u"A207"_s},
        {u"1,"_s, -1, u"A208"_s},
        {u""_s, -1, u"A215"_s},
        {u"\"AB\",/X/"_s, -1, u"A223"_s},
        {u"\""_s, 0, {}},
        {u"'"_s, 0, {}},
        {u"INCONNU,2,,3"_s, -1, u"A204"_s},
    };
    reinitialiserModuleCommun();
    S_InitialisationVariables();
    symboles().vider();
    commun().TabConstantesValeur[symboles().ajouterConstante(u"PETIT"_s, u"00001"_s)] = u"0041"_s;
    commun().TabConstantesValeur[symboles().ajouterConstante(u"GRAND"_s, u"00002"_s)] = u"0100"_s;
    for (const Cas& c : cas) {
        commun().MessageErreurEnCours.clear();
        const int avant = commun().NbErreurs;
        const auto octets = F_TailleDonneesFCC(c.operande, u"C000"_s);
        EXPECT_EQ(octets.value_or(-1), c.octets) << qPrintable(c.operande);
        EXPECT_EQ(commun().MessageErreurEnCours.mid(4, 4), c.code) << qPrintable(c.operande);
        EXPECT_EQ(commun().NbErreurs - avant, c.code.isEmpty() ? 0 : 1) << qPrintable(c.operande);
    }
    commun().MessageErreurEnCours.clear();
    F_TailleDonneesFCC(u"1,"_s, u"C000"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err A208 : FCC : à l'adresse $C000 L'opérande ne peut pas avoir une virgule\r\n"_s
              u"|       à la fin ! Voir si il n'y aurait pas un caractère ESPACE dans "_s
              u"l'opérande."_s);
}
