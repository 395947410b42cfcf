#include "EncodageTest.h"
#include "asm_encoding/S_CodesHexaDonneesFCB_FDB.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class DonneesFCB_FDB : public test::EncodageTest {
protected:
    // The data of the operand at the address, or the code of the last recorded error.
    QString donnees(const QString& mnemonique, const QString& operande,
                    const QString& mode = u"SC"_s, const QString& adresse = u"1000"_s) {
        ModuleCommun& m = commun();
        m.NbErreurs = 0;
        m.MessageErreurEnCours.clear();
        S_CodesHexaDonneesFCB_FDB(adresse, mnemonique, operande, mode);
        if (m.NbErreurs == 0) return m.CodesHexaDonnees;
        const QString& message = m.MessageErreurEnCours;
        return message.mid(message.lastIndexOf(u"err S"_s) + 4, 5);
    }
};

struct Cas {
    QString mnemonique, operande, resultat;
};

} // namespace

TEST_F(DonneesFCB_FDB, ItemsOfEveryKind) {
    ajouterConstante(u"VAL"_s, u"007F"_s);
    ajouterConstante(u"GRAND"_s, u"1234"_s);
    ajouterConstante(u"COURT"_s, u"7F"_s);
    ajouterEtiquette(u"ICI"_s, u"0456"_s);
    ajouterEtiquette(u"PLUS_LOIN"_s, QString());
    const Cas cas[] = {
        {u"FCB"_s, u"1,2,3"_s, u"010203"_s},
        {u"FDB"_s, u"1,$1234"_s, u"00011234"_s},
        {u"FCB"_s, u"1,,2"_s, u"010002"_s},
        {u"FCB"_s, u"','"_s, u"2C"_s},
        {u"FCB"_s, u"',,1"_s, u"2C01"_s},
        {u"FCB"_s, u"'A,'B"_s, u"4142"_s},
        {u"FCB"_s, u"'A','B'"_s, u"S0707"_s},
        {u"FCB"_s, u"'"_s, u"S0705"_s},
        {u"FCB"_s, u"'AB"_s, u"S0706"_s},
        {u"FCB"_s, u"'é'"_s, u"E9"_s},
        {u"FCB"_s, u"-1"_s, u"FF"_s},
        {u"FCB"_s, u"-128"_s, u"80"_s},
        {u"FCB"_s, u"-10"_s, u"F6"_s},
        {u"FCB"_s, u"-129"_s, u"S0718"_s},
        {u"FCB"_s, u"255"_s, u"FF"_s},
        {u"FCB"_s, u"256"_s, u"S0718"_s},
        {u"FDB"_s, u"-1"_s, u"FFFF"_s},
        {u"FDB"_s, u"-10"_s, u"FFF6"_s},
        {u"FDB"_s, u"-32768"_s, u"8000"_s},
        {u"FDB"_s, u"-32769"_s, u"S0714"_s},
        {u"FDB"_s, u"65535"_s, u"FFFF"_s},
        {u"FDB"_s, u"65536"_s, u"S0715"_s},
        {u"FDB"_s, u"99999999999999999999"_s, u"S0715"_s},
        // Only a sign and digits make a number here: with a fraction it reads as a name.
        {u"FCB"_s, u"1.5"_s, u"S0716"_s},
        {u"FCB"_s, u"$0FF"_s, u"FF"_s},
        {u"FCB"_s, u"$1FF"_s, u"S0718"_s},
        {u"FDB"_s, u"$F"_s, u"000F"_s},
        {u"FCB"_s, u"$"_s, u"S0709"_s},
        {u"FCB"_s, u"$-"_s, u"S0709"_s},
        {u"FCB"_s, u"$G"_s, u"S0708"_s},
        {u"FCB"_s, u"$ff"_s, u"FF"_s},
        {u"FDB"_s, u"$-1F"_s, u"FFE1"_s},
        {u"FCB"_s, u"$-1F"_s, u"S0718"_s},
        {u"FCB"_s, u"%11111111"_s, u"FF"_s},
        {u"FDB"_s, u"%1111111111111111"_s, u"FFFF"_s},
        {u"FDB"_s, u"%11111111111111111"_s, u"S0713"_s},
        {u"FCB"_s, u"%111111111"_s, u"S0718"_s},
        {u"FCB"_s, u"%2"_s, u"S0712"_s},
        {u"FCB"_s, u"@377"_s, u"FF"_s},
        {u"FDB"_s, u"@177777"_s, u"FFFF"_s},
        {u"FDB"_s, u"@200000"_s, u"S0711"_s},
        {u"FCB"_s, u"@8"_s, u"S0710"_s},
        {u"FDB"_s, u"*"_s, u"1000"_s},
        {u"FCB"_s, u"*"_s, u"S0718"_s},
        {u"FCB"_s, u"*A"_s, u"S0720"_s},
        {u"FCB"_s, u"VAL"_s, u"7F"_s},
        {u"FDB"_s, u"VAL"_s, u"007F"_s},
        {u"FDB"_s, u"GRAND,ICI"_s, u"12340456"_s},
        {u"FCB"_s, u"COURT"_s, u"S0717"_s},
        {u"FCB"_s, u"INCONNU"_s, u"S0716"_s},
        {u"FDB"_s, u"PLUS_LOIN"_s, u"S0716"_s},
        {u"FCB"_s, u"*+2"_s, u"S0718"_s},
        {u"FCB"_s, u"2*3,K-1"_s, u"S0721"_s},
        {u"FDB"_s, u"(2+3)*4"_s, u"0014"_s},
        {u"FCB"_s, u"10*30"_s, u"S0718"_s},
        {u"FCB"_s, QString(), QString()},
        {u"FCB"_s, u"1,"_s, u"S0701"_s},
        {u"FCB"_s, u",1"_s, u"S0702"_s},
        {u"FCB"_s, u"'+'"_s, u"2B"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(donnees(c.mnemonique, c.operande), c.resultat)
            << c.mnemonique.toStdString() << " " << c.operande.toStdString();
    EXPECT_EQ(donnees(u"FCB"_s, u"*"_s, u"SC"_s, u"0012"_s), u"12"_s);
}

TEST_F(DonneesFCB_FDB, PassTwoCountsTheItemsWithoutLookingNamesUp) {
    EXPECT_EQ(donnees(u"FCB"_s, u"INCONNU,2"_s, u"SB"_s), u"0002"_s);
    EXPECT_EQ(commun().NbDonneesFCB_FDB, 2);
    EXPECT_EQ(donnees(u"FDB"_s, u"INCONNU"_s, u"SB"_s), u"0000"_s);
}

TEST_F(DonneesFCB_FDB, TenItemsAtMost) {
    const QString dix = u"1,2,3,4,5,6,7,8,9,10"_s;
    EXPECT_EQ(donnees(u"FCB"_s, dix), u"0102030405060708090A"_s);
    EXPECT_EQ(commun().NbDonneesFCB_FDB, 10);
    EXPECT_EQ(donnees(u"FCB"_s, dix + u",11"_s), u"S0704"_s);
    EXPECT_EQ(donnees(u"FCB"_s, dix + u",11,12"_s), u"S0703"_s);
    EXPECT_EQ(commun().NbDonneesFCB_FDB, 0);
}

TEST_F(DonneesFCB_FDB, AnErrorKeepsTheEarlierBytesAndTheCount) {
    EXPECT_EQ(donnees(u"FCB"_s, u"1,2"_s), u"0102"_s);
    EXPECT_EQ(donnees(u"FCB"_s, u"1,"_s), u"S0701"_s);
    EXPECT_EQ(commun().NbDonneesFCB_FDB, 0);
    EXPECT_EQ(commun().CodesHexaDonnees, QString()); // never the previous line's bytes
    EXPECT_EQ(donnees(u"FCB"_s, u"1,2,$G,4"_s), u"S0708"_s);
    EXPECT_EQ(commun().NbDonneesFCB_FDB, 4);
    EXPECT_EQ(commun().CodesHexaDonnees, u"0102"_s);
}

TEST_F(DonneesFCB_FDB, Messages) {
    donnees(u"FCB"_s, u"-129"_s, u"SC"_s, u" 1000 "_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0718 à l'adresse $1000 : FCB : La donnée de type \"Numérique Négatif\" "
              "-129 a une valeur trop grande pour FCB !\r\n|                      La valeur Hexa "
              "de la donnée = $FF7F (donc > à $FF)"_s);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"1000"_s);
    donnees(u"FCB"_s, u"@400"_s);
    EXPECT_TRUE(commun().MessageErreurEnCours.contains(u"de type \"Octal\" @400 a une"_s));
    donnees(u"FCB"_s, u"@8"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0710 à l'adresse $1000 : FCB ou FDB : La donnée 8 commençant par un @, la "
              "valeur doit être en Octal !"_s);
    donnees(u"FCB"_s, u"1,2,3,4,5,6,7,8,9,10,11"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0704 à l'adresse $1000 : FCB ou FDB : Le nombre maxi de données sur une "
              "ligne est supérieur à 10"_s);
}

TEST_F(DonneesFCB_FDB, MoreThanFourHexadecimalDigitsRecordBothErrors) {
    EXPECT_EQ(donnees(u"FCB"_s, u"$12345"_s), u"S0709"_s);
    ASSERT_EQ(commun().NbErreurs, 2);
    EXPECT_TRUE(commun().TabErreursMessage[1].startsWith(u"err F4101"_s));
}

TEST_F(DonneesFCB_FDB, AFailingExpressionLeavesTwoRecords) {
    donnees(u"FCB"_s, u"1/0"_s);
    const ModuleCommun& m = commun();
    ASSERT_EQ(m.NbErreurs, 2);
    const QString premiere = m.TabErreursMessage[1];
    EXPECT_TRUE(premiere.startsWith(u"err S1231"_s));
    EXPECT_EQ(m.MessageErreurEnCours,
              u"\r\n"_s + premiere +
                  u"\r\n|\r\n|====>  Résoudre la première erreur avant de s'occuper de la "
                  "deuxième !\r\n|"_s +
                  QString(150, u'#') +
                  u"\r\nerr S0721 à l'adresse $1000 : FCB ou FDB : Revoir la formule de "
                  "l'expression 1/0 en fonction de la documentation Assembleur du OLBRASK, "
                  "section H"_s);
    EXPECT_EQ(m.TabErreursMessage[2], m.MessageErreurEnCours);
}
