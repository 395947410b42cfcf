#include "EncodageTest.h"
#include "asm_encoding/S_CalculPostByteIndexe.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class PostByteIndexe : public test::EncodageTest {
protected:
    // "postbyte taille" at address 1000, "PCR" added when IndicateurPCR is set, or the
    // code of the one recorded error.
    QString postbyte(const QString& operande) {
        ModuleCommun& m = commun();
        m.NbErreurs = 0;
        m.MessageErreurEnCours.clear();
        S_CalculPostByteIndexe(operande, u"LDA"_s, u"1000"_s);
        if (m.NbErreurs != 0) {
            EXPECT_EQ(m.NbErreurs, 1) << operande.toStdString();
            return m.MessageErreurEnCours.mid(4, 5);
        }
        return m.PostByteIndexe + u' ' + QString::number(m.TailleDeplacementIndexe) +
               (m.IndicateurPCR ? u" PCR"_s : QString());
    }
};

struct Cas {
    QString operande, resultat;
};

} // namespace

TEST_F(PostByteIndexe, FormsOfThePostbyteTable) {
    ajouterConstante(u"ZERO"_s, u"0000"_s);
    ajouterEtiquette(u"TAB"_s, u"1234"_s);
    const Cas cas[] = {
        {u",X"_s, u"84 0"_s},
        {u"0,X"_s, u"84 0"_s},
        {u"0,Y"_s, u"A4 0"_s},
        {u"[,U]"_s, u"D4 0"_s},
        {u"A,S"_s, u"E6 0"_s},
        {u"B,Y"_s, u"A5 0"_s},
        {u"[D,X]"_s, u"9B 0"_s},
        {u",X+"_s, u"80 0"_s},
        {u"0,U++"_s, u"C1 0"_s},
        {u",-Y"_s, u"A2 0"_s},
        {u"[,--Y]"_s, u"B3 0"_s},
        {u"[,S++]"_s, u"F1 0"_s},
        {u"[,X+]"_s, u"S0103"_s},
        {u"[,-S]"_s, u"S0103"_s},
        // A zero offset before a form written with a comma first.
        {u"[0,Y]"_s, u"B4 0"_s},
        {u"0,X+"_s, u"80 0"_s},
        {u"[0,S++]"_s, u"F1 0"_s},
        {u"0,-U"_s, u"C2 0"_s},
        {u"[0,--X]"_s, u"93 0"_s},
        {u"[0,Y+]"_s, u"S0103"_s},
        {u"00,X"_s, u"84 0"_s},
        {u"[00,U]"_s, u"D4 0"_s},
        {u"0,x"_s, u"S0101"_s},
        {u"0,A,X"_s, u"S0101"_s},
        {u"0A,X"_s, u"S1230"_s},
        {u"00,X+"_s, u"S0101"_s},
        {u"5,X"_s, u"05 0"_s},
        {u"-1,X"_s, u"1F 0"_s},
        {u"$FFFF,X"_s, u"1F 0"_s},
        {u"-16,Y"_s, u"30 0"_s},
        {u"15,S"_s, u"6F 0"_s},
        {u"16,X"_s, u"88 1"_s},
        {u"-17,X"_s, u"88 1"_s},
        {u"127,X"_s, u"88 1"_s},
        {u"-128,X"_s, u"88 1"_s},
        {u"128,X"_s, u"89 2"_s},
        {u"-129,X"_s, u"89 2"_s},
        {u"$8000,Y"_s, u"A9 2"_s},
        {u"[5,X]"_s, u"98 1"_s},
        {u"[-1,U]"_s, u"D8 1"_s},
        {u"[300,S]"_s, u"F9 2"_s},
        {u"<5,X"_s, u"88 1"_s},
        {u"<0,X"_s, u"88 1"_s},
        {u">5,U"_s, u"C9 2"_s},
        {u"ZERO,X"_s, u"84 0"_s},
        {u"[$1234]"_s, u"9F 2"_s},
        {u"TAB,PCR"_s, u"8D 2 PCR"_s},
        {u"<TAB,PCR"_s, u"8C 1 PCR"_s},
        {u"[TAB,PCR]"_s, u"9D 2 PCR"_s},
        {u"[<TAB,PCR]"_s, u"9C 1 PCR"_s},
        {u"5,X+"_s, u"S0101"_s},
        {u"5,x"_s, u"S0101"_s},
        {u"5,PC"_s, u"S0101"_s},
        {u"5,XY"_s, u"S0101"_s},
        {u"200000,X"_s, u"S0102"_s},
        {u"-98305,X"_s, u"S0102"_s},
        {u"98303,X"_s, u"89 2"_s},
        {u"5"_s, u"S0102"_s},
        {QString(), u"S0102"_s},
        {u"5/0,X"_s, u"S1231"_s},
        {u"[]"_s, u"S1201"_s},
        {u",PCR"_s, u"S1201"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(postbyte(c.operande), c.resultat) << c.operande.toStdString();
}

TEST_F(PostByteIndexe, LeavesTheOffsetAndSetsEverySlotOnEntry) {
    ajouterEtiquette(u"TAB"_s, u"1234"_s);
    EXPECT_EQ(postbyte(u"[TAB,PCR]"_s), u"9D 2 PCR"_s);
    EXPECT_EQ(commun().ValeurOperande, 0x1234);
    EXPECT_EQ(postbyte(u",X"_s), u"84 0"_s); // IndicateurPCR false again
    EXPECT_EQ(postbyte(u"-200,Y"_s), u"A9 2"_s);
    EXPECT_EQ(commun().ValeurOperandeHexa, u"FF38"_s);
    EXPECT_EQ(postbyte(u"5,X+"_s), u"S0101"_s);
    EXPECT_EQ(commun().TailleDeplacementIndexe, 0);
    EXPECT_EQ(commun().PostByteIndexe, u"??"_s);
}

TEST_F(PostByteIndexe, Messages) {
    postbyte(u"5,x"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0101 à l'adresse $1000 : Dans l'adressage Indexé (direct ou indirect) \r\n"
              "|          à déplacement constant 5,8 ou 16 bits \r\n"
              "|          ou dans un déplacement relatif au PC (8 ou 16 bits)\r\n"
              "|          après la virgule on doit trouver  X, Y, U, S ou PCR."_s);
    postbyte(u"5"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0102 à l'adresse $1000 : La valeur du PostByte n'a pas été déterminée."_s);
    postbyte(u"[0,-X]"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0103 à l'adresse $1000 : Les formats [,X+]  [,Y+]  [,U+]  [,S+]\r\n"
              "|                                  [,-X]  [,-Y]  [,-U]  [,-S] ne sont pas "
              "valide.\r\n|          L'auto incrémentation +1 ou l'auto décrémentation -1 "
              "n'est pas possible."_s);
}

// Line 10 is being assembled; LOIN is defined on line 20, PRES on line 3.
TEST_F(PostByteIndexe, AnOffsetNamingALabelFurtherDownIsSixteenBitsInBothPasses) {
    symboles().fixerLigneEnCours(u"00010"_s);
    ajouterEtiquette(u"PRES"_s, u"0000"_s, u"00003"_s);
    const int loin = symboles().ajouterEtiquette(u"LOIN"_s, u"00020"_s);
    const Cas cas[] = {
        {u"LOIN,X"_s, u"89 2"_s},  {u"LOIN+20,Y"_s, u"A9 2"_s}, {u"[LOIN,U]"_s, u"D9 2"_s},
        {u"<LOIN,X"_s, u"88 1"_s}, {u"PRES,X"_s, u"84 0"_s},    {u"PRES+3,X"_s, u"03 0"_s},
    };
    for (const QString& adresse : {QString(), u"0005"_s}) { // pass 2, then pass 3
        commun().TabEtiquettesAdresse[loin] = adresse;
        for (const Cas& c : cas)
            EXPECT_EQ(postbyte(c.operande), c.resultat) << c.operande.toStdString();
    }
    EXPECT_EQ(commun().ValeurOperande, 3);
}
