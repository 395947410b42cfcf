#include "DesassemblageTest.h"
#include "shell/ModuleCommun.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// The lines pass 1 writes for the special zones, the $FF bytes and the tags: the
// listing after the ORG line of the start address.
class Zones : public test::DesassemblageTest {
protected:
    QStringList passe1(const QByteArray& entree, const QString& adresse) {
        arreterApresPasse1 = true;
        f.chk_SansValeursRegistresCommentaires.Value = 1;
        desassembler(entree, adresse);
        QStringList lignes = resultat();
        if (lignes.size() >= 2 && lignes[1].contains(u"ORG    $"_s + adresse)) lignes.remove(0, 2);
        return lignes;
    }
    static QString cadre(int numero, const QString& texte) {
        return numero5(numero) + QString(26, u' ') + texte.leftJustified(100) + u'#';
    }
    static QString bord(int numero) {
        return numero5(numero) + QString(26, u' ') + u';' + QString(100, u'#');
    }
    static QString vide(int numero) { return numero5(numero) + QString(95, u' ') + u';'; }
    // A line without its columns of code: label, mnemonic, operand, then the comment.
    static QString instruction(int numero, const QString& etiquette, const QString& mnemonique,
                               const QString& operande, const QString& commentaire) {
        return numero5(numero) + QString(26, u' ') + etiquette.leftJustified(21) +
               mnemonique.leftJustified(7) + operande.leftJustified(41) + commentaire;
    }
    static QString numero5(int n) { return QString::number(n).rightJustified(5, u'0'); }
};

TEST_F(Zones, FillerAtTheStartIsFramedWithTheAddressOfTheFirstByte) {
    const QStringList lignes = passe1("FFFFFF12", u"0100"_s);
    const QStringList attendues{
        bord(3),
        cadre(
            4,
            u";#   Pour INFO, avant ce désassemblage il y a eu 3 codes égal à $FF     (3 = $0003)"_s),
        cadre(5, u";#       Adresse de début = $0100"_s),
        cadre(6, u";#       Adresse de fin   = $0102"_s),
        bord(7),
        vide(8),
        instruction(
            9, u"Adr_Déb_Prog"_s, u"EQU"_s, u"$0103"_s,
            u"; Ligne  EQU  servant de référence pour un futur assemblage par le OLBRASK"_s),
        vide(10),
        instruction(11, QString(), u"ORG"_s, u"Adr_Déb_Prog"_s, u";"_s),
    };
    EXPECT_TRUE(test::memesLignes(lignes.mid(0, 9), attendues));
    ASSERT_EQ(lignes.size(), 10);
    EXPECT_TRUE(lignes[9].startsWith(u"00012  0103 12   "_s));
}

TEST_F(Zones, BlocksOfThreeFFAreFramedAndFollowedByAnOrg) {
    const QStringList lignes = passe1("12"
                                      "FFFFFFFFFFFF"
                                      "39",
                                      u"0100"_s);
    const QStringList attendues{
        vide(4),
        numero5(5) + QString(26, u' ') + u";#Block_FF"_s + QString(91, u'#'),
        cadre(
            6,
            u";#           Présence d'un Block d'octets à $FF, représentant 6 octets soit $0006"_s),
        bord(7),
        vide(8),
        vide(9),
        instruction(10, QString(), u"ORG"_s, u"$0107"_s, u";"_s),
    };
    ASSERT_EQ(lignes.size(), 9);
    EXPECT_TRUE(lignes[0].startsWith(u"00003  0100 12"_s));
    EXPECT_TRUE(test::memesLignes(lignes.mid(1, 7), attendues));
    EXPECT_TRUE(lignes[8].startsWith(u"00011  0107 39"_s));
    // Two FF followed by another byte are an instruction.
    EXPECT_TRUE(passe1("12FFFF12", u"0100"_s)[1].contains(u"STU    >$FF12"_s));
}

TEST_F(Zones, DataTagsGiveTheirLinesAtTheAddressOfTheirFirstByte) {
    struct Cas {
        QByteArray entree;
        QString ligne;
        QString suivante; // the address of the next item
    };
    const QString avant = u"00003  0200"_s + QString(20, u' ') + QString(21, u' ');
    const Cas cas[] = {
        {"{-12}}", avant + u"FCB    $12"_s + QString(38, u' ') + u"; +1 octet  ($1) (data=12)"_s,
         u"0201"_s},
        {"{=1234}}",
         avant + u"FDB    $1234"_s + QString(36, u' ') + u"; +2 octets ($2) (data=1234)"_s,
         u"0202"_s},
        {"{_48454C4C4F}}",
         avant + u"FCC    \"HELLO\""_s + QString(34, u' ') +
             u"; +5 octets ($5) (Data = 48454C4C4F)"_s,
         u"0205"_s},
        {"{_" + QByteArray("41").repeated(18) + "}}",
         avant + u"FCC    \""_s + QString(18, u'A') + u'"' + QString(21, u' ') +
             u"; +18 octets ($12) (Data = "_s + QString(u"41"_s).repeated(18) + u')',
         u"0212"_s},
    };
    for (const Cas& c : cas) {
        const QStringList lignes = passe1(c.entree + "39", u"0200"_s);
        ASSERT_EQ(lignes.size(), 2) << c.entree.constData();
        EXPECT_EQ(lignes[0], c.ligne);
        EXPECT_EQ(lignes[1].mid(7, 4), c.suivante);
    }
}

TEST_F(Zones, CommentTagsGoToTheirColumnsOrToTheNextLine) {
    QStringList lignes = passe1("{;" + QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + "}}", u"0200"_s);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0], u"00003"_s + QString(26, u' ') + u";ABCDEFGHIJKLMNOPQRS"_s +
                             QString(1 + 6 + 1 + 40 + 1, u' '));
    lignes = passe1("{*" + QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + "}}", u"0200"_s);
    EXPECT_EQ(lignes[0], u"00003"_s + QString(26 + 21 + 7, u' ') +
                             u";ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s + QString(40 - 27 + 1, u' '));
    // The text of "{/" becomes the comment of the next line, whose number it used up.
    lignes = passe1("{/Boucle}}12", u"0200"_s);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_TRUE(lignes[0].startsWith(u"00004  0200 12"_s));
    EXPECT_EQ(lignes[0].mid(100), u";Boucle"_s);
    EXPECT_TRUE(passe1("{/Boucle}}{-12}}", u"0200"_s)[0].endsWith(u"(data=12)"_s));
    // Control characters of a comment never break the listing's lines.
    lignes = passe1("{;a\r\nbcd}}", u"0200"_s);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_FALSE(lignes[0].contains(u'\r'));
}

TEST_F(Zones, ATagThatDoesNotHoldItsBytesStopsTheRun) {
    struct Cas {
        QByteArray entree;
        QString code;
        bool ligneDeDonnees;
    };
    const Cas cas[] = {{"{-1234}}12", u"D006"_s, true},
                       {"{=12}}12", u"D007"_s, true},
                       {"{-{;ab}}12", u"D008"_s, false}};
    for (const Cas& c : cas) {
        ui.boxes.clear();
        const QStringList lignes = passe1(c.entree, u"0200"_s);
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_TRUE(lastBox().text.startsWith(u"|err "_s + c.code)) << qPrintable(c.code);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_FALSE(f.lampeAllumee(2));
        EXPECT_TRUE(f.txt_AffTrenteDerniersCarLue.Visible);
        ASSERT_FALSE(lignes.isEmpty());
        EXPECT_EQ(lignes.filter(u"|--->|err "_s + c.code).size(), 1);
        EXPECT_TRUE(lignes.last().endsWith(u"====> Arrêt du désassemblage !"_s));
        EXPECT_EQ(lignes.first().contains(u"$12"_s), c.ligneDeDonnees) << qPrintable(c.code);
        EXPECT_EQ(commun().NbErreurs, 1);
    }
}

TEST_F(Zones, TheVectorsAndTheBytesBeforeThemAreDataThatAssembleToThemselves) {
    QStringList lignes = passe1("F000"
                                "E000",
                                u"FFF0"_s);
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0].mid(31, 69).trimmed(), u"Vecteur_Réservé      FDB    $F000"_s);
    EXPECT_EQ(lignes[0].mid(100), u"; Vecteur d'interruption Réservé"_s);
    EXPECT_EQ(lignes[0].mid(17, 4), u"F000"_s);
    EXPECT_EQ(lignes[1].mid(31, 12), u"Vecteur_SWI3"_s);
    lignes = passe1("E000", u"FFFE"_s);
    EXPECT_EQ(lignes[0].mid(31, 69).trimmed(), u"Vecteur_RESET        FDB    $E000"_s);

    lignes = passe1("123456789A", u"FFEB"_s);
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0].mid(12, 12), u"12  3456789A"_s);
    EXPECT_EQ(lignes[0].mid(52, 48), u"FCB    $12,$34,$56,$78,$9A ;"_s + QString(19, u'<') + u' ');
    EXPECT_EQ(
        lignes[0].mid(100),
        u"; Code Hexa à désassembler manuellement, car à 5 octets avant la table des vecteurs !"_s);
    EXPECT_EQ(lignes[1], u"00004"_s + QString(95, u' ') +
                             u"; on pourrait mettre   NOP  $3456789A   à la place de  FCB  "_s
                             u"$12,$34,$56,$78,$9A"_s);
    lignes = passe1("103F", u"FFEE"_s);
    EXPECT_TRUE(
        lignes[1].endsWith(u"; on pourrait mettre   SWI2  $   à la place de  FCB  $10,$3F"_s));
    // A byte no instruction begins: the line stays, its error follows.
    lignes = passe1("01", u"FFEF"_s);
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(
        lignes[1].endsWith(u"err S0401 : Le code $01 n'est pas dans la table des Mnémoniques !"_s));
}

TEST_F(Zones, WhatTheInputLeavesOpenAtItsEndIsReportedAndKept) {
    QStringList lignes = passe1("12"
                                "{_4142",
                                u"0200"_s);
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_TRUE(lignes[1].startsWith(u"|--->--0201"_s));
    EXPECT_TRUE(lignes[1].contains(u"|err D019 : "_s));
    EXPECT_TRUE(lignes[2].contains(u"FCB    $41,$42"_s));
    lignes = passe1("12"
                    "FFFFFF",
                    u"0200"_s);
    EXPECT_TRUE(lignes.last().contains(u"|err D020 : "_s));
    EXPECT_TRUE(lignes.filter(u"représentant 3 octets"_s).size() == 1);
    // A filler that fills the whole input is dropped, without an error.
    EXPECT_TRUE(passe1("FFFF", u"0200"_s).isEmpty());
    EXPECT_EQ(commun().NbErreurs, 0);
}

// Unprogrammed memory alone writes nothing, not even the ORG line of the start; into the
// bytes before the vectors, it is framed up to them, which take their own lines.
TEST_F(Zones, AnInputOfFFAloneWritesNothing) {
    for (const QByteArray& entree : {QByteArray("FF"), QByteArray("ffFF").repeated(100)}) {
        arreterApresPasse1 = true;
        desassembler(entree, u"0200"_s);
        EXPECT_TRUE(resultat().isEmpty()) << entree.constData();
    }
    arreterApresPasse1 = true;
    desassembler(QByteArray("FF").repeated(0xFFEB - 0xFF00), u"FF00"_s);
    EXPECT_TRUE(resultat().isEmpty());
    const QStringList lignes = passe1(QByteArray("FF").repeated(32), u"FFE0"_s);
    EXPECT_EQ(lignes.filter(u"il y a eu 11 codes égal à $FF"_s).size(), 1);
    EXPECT_EQ(lignes.filter(u"Adr_Déb_Prog         EQU    $FFEB"_s).size(), 1);
    EXPECT_EQ(lignes.filter(u"FCB    $FF,$FF,$FF,$FF,$FF ;<<<"_s).size(), 1);
    EXPECT_EQ(lignes.filter(u"Vecteur_RESET        FDB    $FFFF"_s).size(), 1);
}

// A data tag is cut where its bytes reach the bytes before the vectors: from there on
// they are the group before the vectors and the vectors, the tag characters between them
// passed over, as bytes outside tags would be.
TEST_F(Zones, ATagThatReachesTheVectorsIsCutThere) {
    QStringList lignes = passe1("{_4142434445464748}}F000E000", u"FFE8"_s);
    ASSERT_EQ(lignes.size(), 7);
    EXPECT_TRUE(lignes[0].startsWith(u"00003  FFE8"_s));
    EXPECT_EQ(lignes[0].mid(52),
              u"FCC    \"ABC\""_s + QString(36, u' ') + u"; +3 octets ($3) (Data = 414243)"_s);
    EXPECT_EQ(lignes[1].mid(0, 24), u"00004  FFEB 44  45464748"_s);
    EXPECT_EQ(lignes[1].mid(52, 28), u"FCB    $44,$45,$46,$47,$48 ;"_s);
    EXPECT_TRUE(lignes[2].endsWith(
        u"; on pourrait mettre   LSRA  $45464748   à la place de  FCB  $44,$45,$46,$47,$48"_s));
    EXPECT_TRUE(lignes[4].contains(u"ORG    $FFF0"_s));
    EXPECT_EQ(lignes[5].mid(31, 33), u"Vecteur_Réservé      FDB    $F000"_s);
    EXPECT_EQ(lignes[6].mid(31, 33), u"Vecteur_SWI3         FDB    $E000"_s);

    // Words of FDB tags, and of FCB tags, are the vectors', under the table's one ORG.
    lignes = passe1("{=F000}}{=F002}}{-F0}}{-04}}", u"FFF0"_s);
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[0].mid(31, 33), u"Vecteur_Réservé      FDB    $F000"_s);
    EXPECT_EQ(lignes[1].mid(31, 33), u"Vecteur_SWI3         FDB    $F002"_s);
    EXPECT_EQ(lignes[2].mid(31, 33), u"Vecteur_SWI2         FDB    $F004"_s);
    EXPECT_EQ(resultat().filter(u"ORG    "_s).size(), 1);

    // A word that the group before the vectors cuts keeps its first byte alone.
    lignes = passe1("{=1234}}56789ABC", u"FFEA"_s);
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[0].mid(52),
              u"FCB    $12"_s + QString(38, u' ') + u"; +1 octet  ($1) (data=12)"_s);
    EXPECT_EQ(lignes[1].mid(52, 28), u"FCB    $34,$56,$78,$9A,$BC ;"_s);

    // An FCB tag that holds two bytes when it is cut stops the run there.
    lignes = passe1("{-123456}}", u"FFE9"_s);
    EXPECT_TRUE(lastBox().text.startsWith(u"|err D006"_s));
    EXPECT_EQ(lignes.filter(u"|--->|err D006"_s).size(), 1);
    EXPECT_EQ(commun().NbErreurs, 1);
}

} // namespace
