#include "EncodageTest.h"
#include "asm_encoding/S_DeterminationModeAdressage.h"
#include "m6809/FichesMnemoniques.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class ModeAdressage : public test::EncodageTest {
protected:
    void SetUp() override {
        EncodageTest::SetUp();
        commun().PageDirecte = u"00"_s;
    }

    // The mode at address 1000, or the code of the one recorded error.
    QString mode(const QString& mnemonique, const QString& operande) {
        ModuleCommun& m = commun();
        m.NbErreurs = 0;
        m.MessageErreurEnCours.clear();
        m.ValeurOperandeHexa = u"----"_s; // shows whether the operand was evaluated
        S_DeterminationModeAdressage(u" 1000 "_s, mnemonique, operande,
                                     m6809::F_FicheMnemonique(mnemonique));
        if (m.NbErreurs == 0) return m.ModeAdressage;
        EXPECT_EQ(m.NbErreurs, 1);
        EXPECT_EQ(m.ModeAdressage, QString());
        return m.MessageErreurEnCours.mid(4, 5);
    }

    static bool evalue() { return commun().ValeurOperandeHexa != u"----"; }
};

struct Cas {
    QString mnemonique, operande, resultat;
};

} // namespace

TEST_F(ModeAdressage, ByMnemonicThenByOperand) {
    const Cas cas[] = {
        {u"BITA"_s, u"#$10"_s, u"Immédiat"_s},
        {u"BSR"_s, u"(("_s, u"Relatif Court"_s},
        {u"BRA"_s, u"#1"_s, u"Relatif Court"_s},
        {u"LBSR"_s, u"*"_s, u"Relatif Long"_s},
        {u"NOP"_s, u"5,X"_s, u"Inhérent"_s},
        {u"SWI2"_s, QString(), u"Inhérent"_s},
        {u"TFR"_s, u"A,B"_s, u"Immédiat"_s},
        {u"ANDCC"_s, u"$FE"_s, u"Immédiat"_s},
        {u"PULU"_s, u"#"_s, u"Immédiat"_s},
        {u"EQU"_s, u"5"_s, u"Directive Assemblage"_s},
        {u"SETDP"_s, u"$20"_s, u"Directive Assemblage"_s},
        {u"LDA"_s, u",X"_s, u"Indexé"_s},
        {u"LDA"_s, u"5,X"_s, u"Indexé"_s},
        {u"LDA"_s, u"[5,X]"_s, u"Indexé"_s},
        {u"LDA"_s, u"[,X]"_s, u"Indexé"_s},
        {u"LDA"_s, u"[$1234]"_s, u"Indexé Indirect Etendu"_s},
        {u"LDA"_s, u"#',"_s, u"Immédiat"_s},
        {u"LDA"_s, u"<$20"_s, u"Direct"_s},
        {u"LDA"_s, u">$20"_s, u"Etendu"_s},
        {u"LDA"_s, u"$0012"_s, u"Direct"_s},
        {u"LDA"_s, u" $1234 "_s, u"Etendu"_s},
        {u"LEAX"_s, u"<5"_s, u"S1302"_s},
        {u"LEAY"_s, u">5"_s, u"S1303"_s},
        {u"STA"_s, u"#5"_s, u"S1301"_s},
        {u"LDA"_s, u"5/0"_s, u"S1231"_s},
        {u"LDA"_s, QString(), u"S1201"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(mode(c.mnemonique, c.operande), c.resultat)
            << c.mnemonique.toStdString() << " " << c.operande.toStdString();
    EXPECT_EQ(mode(u"LDA"_s, u"<$20"_s), u"Direct"_s);
    EXPECT_FALSE(evalue());
    commun().PageDirecte = u"10"_s;
    EXPECT_EQ(mode(u"LDA"_s, u"$1012"_s), u"Direct"_s);
    EXPECT_TRUE(evalue());
    EXPECT_EQ(mode(u"LDA"_s, u"$0012"_s), u"Etendu"_s);
}

TEST_F(ModeAdressage, MessagesOfTheRefusedPrefixes) {
    mode(u"STA"_s, u"#5"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1301 à l'adresse $1000 : Le mnémonique STA n'est pas dans la liste des "
              "adressages immédiat (symbole #)."_s);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"1000"_s);
    mode(u"LEAX"_s, u"<5"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1302 à l'adresse $1000 : Le mnémonique LEAX n'est pas dans la liste des "
              "adressages Direct (symbole <)."_s);
    mode(u"LEAS"_s, u">5"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1303 à l'adresse $1000 : Le mnémonique LEAS n'est pas dans la liste des "
              "adressages Etendu (symbole >)."_s);
}

// Line 10 is being assembled. In pass 2 a label further down has no address yet; in
// pass 3 it has one. Both passes must give the line the same mode.
TEST_F(ModeAdressage, ALabelDefinedFurtherDownIsExtendedInBothPasses) {
    symboles().fixerLigneEnCours(u"00010"_s);
    ajouterEtiquette(u"AVANT"_s, u"0010"_s, u"00004"_s);
    const int loin = symboles().ajouterEtiquette(u"LOIN"_s, u"00020"_s);
    for (const QString& operande : {u"LOIN"_s, u"LOIN+2"_s, u"(LOIN*2)"_s, u"AVANT+LOIN"_s}) {
        commun().TabEtiquettesAdresse[loin].clear(); // pass 2
        EXPECT_EQ(mode(u"LDA"_s, operande), u"Etendu"_s) << operande.toStdString();
        EXPECT_FALSE(evalue());
        commun().TabEtiquettesAdresse[loin] = u"0012"_s; // pass 3: in the direct page
        EXPECT_EQ(mode(u"LDA"_s, operande), u"Etendu"_s) << operande.toStdString();
        EXPECT_FALSE(evalue());
    }
    EXPECT_EQ(mode(u"LDA"_s, u"AVANT+2"_s), u"Direct"_s);
    EXPECT_EQ(mode(u"LDA"_s, u"<LOIN"_s), u"Direct"_s); // the prefix decides, as written
}

TEST_F(ModeAdressage, OnlyAWholeTermNamesALabel) {
    symboles().fixerLigneEnCours(u"00010"_s);
    ajouterEtiquette(u"VAL"_s, QString(), u"00030"_s);
    ajouterEtiquette(u"VAL1"_s, u"1234"_s, u"00005"_s);
    EXPECT_EQ(mode(u"LDA"_s, u"VAL1+2"_s), u"Etendu"_s);
    EXPECT_TRUE(evalue());
    EXPECT_EQ(mode(u"LDA"_s, u"VAL1+VAL"_s), u"Etendu"_s);
    EXPECT_FALSE(evalue());
    // A label of an earlier line that pass 2 left without an address (no ORG yet).
    ajouterEtiquette(u"SANS"_s, QString(), u"00002"_s);
    EXPECT_EQ(mode(u"LDA"_s, u"SANS"_s), u"Etendu"_s);
    EXPECT_FALSE(evalue());
}
