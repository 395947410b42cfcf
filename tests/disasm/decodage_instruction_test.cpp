#include "disasm/DecodageInstruction.h"
#include "disasm/LecteurPaires.h"
#include "disasm/frm_Affich_Désassembleur.h"
#include "platform/Cp1252.h"
#include "platform/TexteOctets.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// One instruction decoded from its pairs at an address, as pass 1 decodes it.
class DecodageTest : public test::ModuleTest {
protected:
    struct Resultat {
        bool ok;
        QString mnemonique, operande, operandeHexa, commentaire;
        int octets;
        // An index into the input once its spaces are removed, counted from 0.
        qint64 position; // of the last pair read
    };

    Resultat decoder(const QString& adresse, const QString& paires) {
        entree_ = platform::encodeCp1252(QString(paires).remove(u' '));
        LecteurPaires lecteur(entree_, f.DerniersCarLus);
        f.LigneEnCours = LigneDesassemblage();
        f.LigneEnCours.poserNumero(1);
        f.LigneEnCours.poser(Champ::AdresseHexa, adresse);
        f.Commentaire.vider();
        f.SE_CumulDernierCarLue(lecteur.paireEnCours());
        const std::int32_t valeur = F_HexaEnValeur(adresse, adresse);
        const bool ok = DecodageInstruction(f, lecteur, valeur).executer();
        const auto champ = [&](Champ c) {
            const QByteArrayView octets = texte::sansBlancs(f.LigneEnCours.champ(c));
            return platform::decodeCp1252(octets);
        };
        return {ok,
                champ(Champ::Mnemonique),
                champ(Champ::Operande),
                champ(Champ::OperandeHexa),
                f.Commentaire.texte(),
                lecteur.NbOctetsLigne,
                lecteur.PositionLecture};
    }

    frm_Affich_Désassembleur f;
    QByteArray entree_;
};

// Relative branches show their raw offset here, $FE and not a target address. Register lists
// follow the order of the transfer: from bit 7 down for a push, from bit 0 up for a pull, so FF
// reads PC first after PSHS and CC first after PULS.
TEST_F(DecodageTest, EachModeIsWrittenInTheAssemblersNotation) {
    struct Cas {
        QString adresse, paires, mnemonique, operande, operandeHexa;
        int octets;
    };
    // A PCR operand shows the address reached, counted from the end of the instruction: 30 8C 05
    // at 1000 gives 1003 + 5 = 1008, and the prefixed 10 AE 8C 05 gives 1004 + 5 = 1009. Sums wrap
    // at 16 bits: FFF0 + 4 + 20 gives 0014, and 0003 - 10 gives FFF3. A five-bit offset is signed,
    // so post-byte 1F means -1 and 70 means -16.
    const Cas cas[] = {
        {u"0000"_s, u"12"_s, u"NOP"_s, u""_s, u""_s, 1},
        {u"0000"_s, u"3F"_s, u"SWI"_s, u""_s, u""_s, 1},
        {u"0000"_s, u"10 3F"_s, u"SWI2"_s, u""_s, u""_s, 2},
        {u"0000"_s, u"86 12"_s, u"LDA"_s, u"#$12"_s, u"12"_s, 2},
        {u"0000"_s, u"8E 12 34"_s, u"LDX"_s, u"#$1234"_s, u"1234"_s, 3},
        {u"0000"_s, u"1A 50"_s, u"ORCC"_s, u"#$50"_s, u"50"_s, 2},
        {u"0000"_s, u"96 12"_s, u"LDA"_s, u"<$12"_s, u"12"_s, 2},
        {u"0000"_s, u"BD 12 34"_s, u"JSR"_s, u">$1234"_s, u"1234"_s, 3},
        {u"0000"_s, u"20 FE"_s, u"BRA"_s, u"$FE"_s, u"FE"_s, 2},
        {u"0000"_s, u"16 FF FD"_s, u"LBRA"_s, u"$FFFD"_s, u"FFFD"_s, 3},
        {u"0000"_s, u"10 27 00 10"_s, u"LBEQ"_s, u"$0010"_s, u"0010"_s, 4},
        {u"0000"_s, u"34 FF"_s, u"PSHS"_s, u"PC,U,Y,X,DP,B,A,CC"_s, u"FF"_s, 2},
        {u"0000"_s, u"36 FF"_s, u"PSHU"_s, u"PC,S,Y,X,DP,B,A,CC"_s, u"FF"_s, 2},
        {u"0000"_s, u"35 FF"_s, u"PULS"_s, u"CC,A,B,DP,X,Y,U,PC"_s, u"FF"_s, 2},
        {u"0000"_s, u"37 06"_s, u"PULU"_s, u"A,B"_s, u"06"_s, 2},
        {u"0000"_s, u"34 00"_s, u"PSHS"_s, u""_s, u"00"_s, 2},
        {u"0000"_s, u"1F 89"_s, u"TFR"_s, u"A,B"_s, u"89"_s, 2},
        {u"0000"_s, u"1E 01"_s, u"EXG"_s, u"D,X"_s, u"01"_s, 2},
        {u"0000"_s, u"A6 84"_s, u"LDA"_s, u"0,X"_s, u"84"_s, 2},
        {u"0000"_s, u"A6 1F"_s, u"LDA"_s, u"-1,X"_s, u"1F"_s, 2},
        {u"0000"_s, u"A6 70"_s, u"LDA"_s, u"-16,S"_s, u"70"_s, 2},
        {u"0000"_s, u"A6 88 80"_s, u"LDA"_s, u"-128,X"_s, u"88 80"_s, 3},
        {u"0000"_s, u"A6 89 12 34"_s, u"LDA"_s, u"$1234,X"_s, u"89 1234"_s, 4},
        {u"0000"_s, u"A6 9F 12 34"_s, u"LDA"_s, u"[$1234]"_s, u"9F 1234"_s, 4},
        {u"0000"_s, u"A6 91"_s, u"LDA"_s, u"[,X++]"_s, u"91"_s, 2},
        {u"0000"_s, u"A6 FB"_s, u"LDA"_s, u"[D,S]"_s, u"FB"_s, 2},
        {u"1000"_s, u"30 8C 05"_s, u"LEAX"_s, u"<$1008,PCR"_s, u"8C 05"_s, 3},
        {u"1000"_s, u"10 AE 8C 05"_s, u"LDY"_s, u"<$1009,PCR"_s, u"8C 05"_s, 4},
        {u"2000"_s, u"A6 9D 00 10"_s, u"LDA"_s, u"[$2014,PCR]"_s, u"9D 0010"_s, 4},
        {u"FFF0"_s, u"30 8D 00 20"_s, u"LEAX"_s, u"$0014,PCR"_s, u"8D 0020"_s, 4},
        {u"0000"_s, u"30 8C FD"_s, u"LEAX"_s, u"<$0000,PCR"_s, u"8C FD"_s, 3},
        {u"0000"_s, u"30 8C F0"_s, u"LEAX"_s, u"<$FFF3,PCR"_s, u"8C F0"_s, 3},
        // Digits in lower case are decoded as their capitals.
        {u"0000"_s, u"86 ff"_s, u"LDA"_s, u"#$FF"_s, u"FF"_s, 2},
        {u"0000"_s, u"8e 12 34"_s, u"LDX"_s, u"#$1234"_s, u"1234"_s, 3},
    };
    for (const Cas& c : cas) {
        const Resultat r = decoder(c.adresse, c.paires);
        EXPECT_TRUE(r.ok) << qPrintable(c.paires) << " "
                          << qPrintable(commun().MessageErreurEnCours);
        EXPECT_EQ(r.mnemonique, c.mnemonique) << qPrintable(c.paires);
        EXPECT_EQ(r.operande, c.operande) << qPrintable(c.paires);
        EXPECT_EQ(r.operandeHexa, c.operandeHexa) << qPrintable(c.paires);
        EXPECT_EQ(r.octets, c.octets) << qPrintable(c.paires);
    }
}

TEST_F(DecodageTest, ATwoByteImmediateUpTo255IsCommentedInBinaryAndDecimal) {
    EXPECT_EQ(decoder(u"0000"_s, u"8E 00 12"_s).commentaire, u"; %0001_0010   &18"_s);
    EXPECT_EQ(decoder(u"0000"_s, u"CC 00 FF"_s).commentaire, u"; %1111_1111   &255"_s);
    // 0100 is 256, the first value past the limit. The one-byte immediate below gets no comment
    // even though its value is small.
    EXPECT_TRUE(decoder(u"0000"_s, u"CC 01 00"_s).commentaire.isEmpty());
    EXPECT_TRUE(decoder(u"0000"_s, u"86 12"_s).commentaire.isEmpty());
}

TEST_F(DecodageTest, EveryTwoByteOperandAndKnownDirectPageEntersTheConstantTableOnce) {
    decoder(u"0000"_s, u"8E 12 34"_s);
    decoder(u"0000"_s, u"BD 12 34"_s);
    decoder(u"0000"_s, u"16 FF FD"_s);
    decoder(u"0000"_s, u"96 12"_s); // direct page not known yet
    decoder(u"0000"_s, u"A6 89 56 78"_s);
    decoder(u"0000"_s, u"30 8D 00 20"_s);
    f.Registres.DPReference = u"D0"_s;
    EXPECT_EQ(decoder(u"0000"_s, u"96 12"_s).operande, u"<$D012"_s);
    ASSERT_EQ(f.TabConst.NbConst(), 3);
    EXPECT_EQ(f.TabConst.TabConstAdresse(1), "1234");
    EXPECT_EQ(f.TabConst.TabConstNom(1), "Const_1234");
    EXPECT_EQ(f.TabConst.TabConstAdresse(2), "FFFD");
    EXPECT_EQ(f.TabConst.TabConstAdresse(3), "D012");
}

TEST_F(DecodageTest, ATagWhereAByteIsExpectedIsAnErrorAndIsGivenBackToTheNextItem) {
    struct Cas {
        QString paires, code, lu;
        int octets;
    };
    const Cas cas[] = {
        {u"86 {-"_s, u"D004"_s, u"{-"_s, 1},      {u"8E {= 12"_s, u"D005"_s, u"{=12"_s, 1},
        {u"8E 12 {-"_s, u"D005"_s, u"12{-"_s, 2}, {u"A6 {_"_s, u"D001"_s, u"{_"_s, 1},
        {u"A6 88 {;"_s, u"D002"_s, u"{;"_s, 2},   {u"A6 89 {* 12"_s, u"D003"_s, u"{*12"_s, 2},
    };
    const QString suite = u"|    "_s + QString(53, u' ') + u"      {           "_s;
    for (const Cas& c : cas) {
        commun().MessageErreurEnCours.clear();
        const Resultat r = decoder(u"1000"_s, c.paires);
        EXPECT_FALSE(r.ok) << qPrintable(c.paires);
        const QStringList lignes = commun().MessageErreurEnCours.split(u"\r\n"_s);
        ASSERT_EQ(lignes.size(), 3) << qPrintable(c.paires);
        EXPECT_TRUE(lignes[0].startsWith(u"|err "_s + c.code +
                                         u" : Balise mal placée, on s'attend ici à trouver "_s));
        EXPECT_EQ(lignes[1], suite + u"Au lieu de cela, on trouve \""_s + c.lu + u'"');
        EXPECT_EQ(lignes[2],
                  suite + u"Derniers caractères lus \""_s + f.DerniersCarLus.texte() + u'"');
        EXPECT_EQ(r.octets, c.octets) << qPrintable(c.paires);
        // The next item starts with the tag.
        EXPECT_EQ(entree_.mid(static_cast<int>(r.position) + 1, 1), "{") << qPrintable(c.paires);
    }
    EXPECT_EQ(commun().TabErreursAdresse[1], u"1000"_s);
}

TEST_F(DecodageTest, RegisterPairsOutsideThePublishedCodesAreErrors) {
    struct Cas {
        QString paires, debut, mnemonique;
    };
    // Each half of the byte names a register. 88 holds the same code twice, while 6 names no 6809
    // register: it is the high half in 6A and the low half in 86.
    const Cas cas[] = {
        {u"1F 88"_s, u"|err D014 : EXG ou TFR : Les poids Fort et Faible"_s, u"TFR"_s},
        {u"1F 6A"_s, u"|err D015 : EXG ou TFR : Le poids Fort de l'opérande"_s, u"TFR"_s},
        {u"1E 86"_s, u"|err D016 : EXG ou TFR : Le poids Faible de l'opérande"_s, u"EXG"_s},
    };
    for (const Cas& c : cas) {
        commun().MessageErreurEnCours.clear();
        const Resultat r = decoder(u"0000"_s, c.paires);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(commun().MessageErreurEnCours.startsWith(c.debut)) << qPrintable(c.paires);
        // The mnemonic survives the error, and the operand falls back to the raw byte, $88 for 1F
        // 88.
        EXPECT_EQ(r.mnemonique, c.mnemonique);
        EXPECT_EQ(r.operande, u'$' + c.paires.right(2));
        EXPECT_EQ(r.operandeHexa, c.paires.right(2));
    }
}

TEST_F(DecodageTest, CodesTheTablesLackAndInstructionsCutByTheEndAreErrors) {
    struct Cas {
        QString paires, debut;
        int octets;
    };
    // A prefix with no opcode after it, 10 or 11, is reported as an unknown code, whereas an
    // instruction cut inside its operand gives D018. Bytes already read still count, so A6 89 12
    // gives 3, but }} is no byte and gives 0.
    const Cas cas[] = {
        {u"87"_s, u"err S0401 : Le code $87 "_s, 1},
        {u"10 20"_s, u"err S0401 : Le code $1020 "_s, 2},
        {u"10"_s, u"err S0401 : Le code $10 "_s, 1},
        {u"11 {-"_s, u"err S0401 : Le code $11 "_s, 1},
        {u"}}"_s, u"err S0401 : Le code $}} "_s, 0},
        {u"a6 87"_s, u"err S0301 : Le Code $87 "_s, 2},
        {u"86"_s, u"|err D018 : "_s, 1},
        {u"BD 12"_s, u"|err D018 : "_s, 2},
        {u"A6 89 12"_s, u"|err D018 : "_s, 3},
    };
    for (const Cas& c : cas) {
        commun().MessageErreurEnCours.clear();
        const Resultat r = decoder(u"0000"_s, c.paires);
        EXPECT_FALSE(r.ok) << qPrintable(c.paires);
        // The bar before err is part of the comparison: the S codes come without it, D018 with it.
        EXPECT_TRUE(commun().MessageErreurEnCours.startsWith(c.debut))
            << qPrintable(c.paires) << ": " << qPrintable(commun().MessageErreurEnCours);
        EXPECT_EQ(r.octets, c.octets) << qPrintable(c.paires);
    }
}

} // namespace
