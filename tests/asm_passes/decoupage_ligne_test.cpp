#include "ZonesEnTexte.h"
#include "asm_encoding/TableSymboles.h"
#include "asm_passes/ControlesLigne.h"
#include "asm_passes/DecoupageLigne.h"
#include "m6809/FichesMnemoniques.h"
#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class DecoupageLigne : public test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        symboles().vider();
        commun().NumLigneEnCours = u"00007"_s;
    }

    // Splits and checks one line as pass 1 does, from fresh zones.
    ResultatDecoupage decouper(const QString& ligne, int colonne = 1) {
        commun().MessageErreurEnCours.clear();
        z = ZonesLigne();
        z.ZoneEtiquette = d.ZoneEtiquetteVide;
        z.ZoneOperande = d.ZoneOperandeVide;
        const ResultatDecoupage r = S_DecoupageLigneSource(ligne, u"00007"_s, colonne, d, z);
        if (r.genre == ResultatDecoupage::Genre::Zones)
            S_ControlesLigne(z, u"00007"_s, d, std::nullopt, r.Fiche);
        return r;
    }

    QString codeErreur() const {
        return commun().MessageErreurEnCours.mid(4, 4); // "err A100 ..."
    }

    DispositionZones d = DispositionZones::pour(10, 20);
    ZonesLigne z;
};

} // namespace

TEST_F(DecoupageLigne, StatementLinesAreCutIntoTheirZones) {
    struct Cas {
        QString ligne;
        int colonne;
        QString etiquette, mnemonique, operande, commentaire;
    };
    const Cas cas[] = {
        {u"LOOP   LDA  #$10   ; load"_s, 1, u"LOOP"_s, u"LDA"_s, u"#$10"_s, u"; load"_s},
        {u"  lda #1"_s, 1, u""_s, u"LDA"_s, u"#1"_s, u";"_s},
        {u"00012  1000 8610 LOOP2  LDA #$10 ;x"_s, 18, u"LOOP2"_s, u"LDA"_s, u"#$10"_s, u";x"_s},
        {u"LOOP3 X"_s, 1, u"LOOP3"_s, u""_s, u""_s, u";"_s},
        {u"  RTS  back to caller"_s, 1, u""_s, u"RTS"_s, u""_s, u";back to caller"_s},
        {u"  FCB ' ',';',1 ;c"_s, 1, u""_s, u"FCB"_s, u"' ',';',1"_s, u";c"_s},
        {u"  FCB ' ',' '"_s, 1, u""_s, u"FCB"_s, u"' ','"_s, u";'"_s},
        {u"  FCC /A B/ ;t"_s, 1, u""_s, u"FCC"_s, u"/A B/"_s, u";t"_s},
        {u"  LDA 5,x"_s, 1, u""_s, u"LDA"_s, u"5,X"_s, u";"_s},
        {u"  LDA b,x"_s, 1, u""_s, u"LDA"_s, u"B,X"_s, u";"_s},
        {u"  PSHS a,b"_s, 1, u""_s, u"PSHS"_s, u"A,B"_s, u";"_s},
        {u"  ORCC #$50"_s, 1, u""_s, u"ORCC"_s, u"#$50"_s, u";"_s},
        {u"  LDA #'['"_s, 1, u""_s, u"LDA"_s, u"#'['"_s, u";"_s},
        {u"  LDA $12"_s, 1, u""_s, u"LDA"_s, u"$12"_s, u";"_s},
        {u"été_1 NOP"_s, 1, u"été_1"_s, u"NOP"_s, u""_s, u";"_s},
        {u"  LDA #1 ; it's ' ' here"_s, 1, u""_s, u"LDA"_s, u"#1"_s, u"; it's ' ' here"_s},
    };
    for (const Cas& c : cas) {
        const ResultatDecoupage r = decouper(c.ligne, c.colonne);
        EXPECT_EQ(r.genre, ResultatDecoupage::Genre::Zones) << qPrintable(c.ligne);
        EXPECT_EQ(commun().MessageErreurEnCours, QString()) << qPrintable(c.ligne);
        EXPECT_EQ(z.TxEtiquette, c.etiquette) << qPrintable(c.ligne);
        EXPECT_EQ(z.TxMnemonique, c.mnemonique) << qPrintable(c.ligne);
        EXPECT_EQ(z.TxOperande, c.operande) << qPrintable(c.ligne);
        EXPECT_EQ(z.ZoneCommentaire, c.commentaire) << qPrintable(c.ligne);
        // The checks are handed the card of the mnemonic as it was read, in capitals.
        EXPECT_EQ(r.Fiche, m6809::F_FicheMnemonique(c.mnemonique)) << qPrintable(c.ligne);
    }
    decouper(u"  LDAXYZ1 #1"_s); // cut to 6, then refused as no mnemonic
    EXPECT_EQ(z.ZoneMnemonique.Mnemonique.texte(), u"LDAXYZ"_s);
    EXPECT_EQ(codeErreur(), u"A116"_s);
}

TEST_F(DecoupageLigne, CommentLinesStandInTheLabelOrTheCommentColumn) {
    struct Cas {
        QString ligne;
        int colonne;
        int colonnePointVirgule; // in the pass-1 line
    };
    const Cas cas[] = {
        {u"  ; text"_s, 1, 71}, {u"; text"_s, 1, 32},   {u"ab;cd"_s, 9, 71},
        {u"abcd"_s, 9, 71},     {u"abcdefgh"_s, 8, 32}, {u"ab;defgh"_s, 8, 32},
    };
    for (const Cas& c : cas) {
        const ResultatDecoupage r = decouper(c.ligne, c.colonne);
        const QString ligne = r.genre == ResultatDecoupage::Genre::LigneCommentaire
                                  ? r.ligne
                                  : u"00007"_s + QString(26, u' ') + test::zonesEnTexte(z);
        EXPECT_EQ(ligne.indexOf(u';') + 1, c.colonnePointVirgule) << qPrintable(c.ligne);
        EXPECT_TRUE(z.TxMnemonique.isEmpty());
    }
    decouper(u"ab;cd"_s, 9);
    EXPECT_EQ(z.ZoneCommentaire, u";cd"_s);
}

TEST_F(DecoupageLigne, EachCheckGivesItsError) {
    struct Cas {
        QString ligne;
        QString code;
    };
    const Cas cas[] = {
        {u"ETIQUETTE11 NOP"_s, u"A100"_s}, {u"X NOP"_s, u"S140"_s},
        {u"  FCC /AB/"_s, u"A129"_s},      {u"  PAGE"_s, u"A127"_s},
        {u"  MOVE 1"_s, u"A116"_s},        {u"  LDA"_s, u"A106"_s},
        {u"  LDA 1,,X"_s, u"A102"_s},      {u"  LDA 1,[X]"_s, u"A107"_s},
        {u"  LDA [X]+1"_s, u"A108"_s},     {u"  LDA [$10"_s, u"A105"_s},
        {u"  LDA $10]"_s, u"A109"_s},      {u"  JMP []"_s, u"A111"_s},
        {u"  LDA $1G,X"_s, u"A124"_s},     {u"  LDA $12G4"_s, u"A112"_s},
        {u"  ORCC I,F"_s, u"A123"_s},      {u"  LDA #"_s, u"A103"_s},
        {u"  LDA <$"_s, u"A104"_s},        {u"12 NOP"_s, u"A128"_s},
        {u"1E3 NOP"_s, u"A128"_s},         {u"1ABC NOP"_s, u"A114"_s},
        {u"A-B NOP"_s, u"A115"_s},         {u"  EQU 5"_s, u"A117"_s},
    };
    for (const Cas& c : cas) {
        decouper(c.ligne);
        EXPECT_EQ(codeErreur(), c.code) << qPrintable(c.ligne);
    }
    EXPECT_EQ(commun().NbErreurs, static_cast<int>(std::size(cas)));
    EXPECT_EQ(commun().TabErreursAdresse[1], u"    "_s);
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"00007"_s);
    decouper(u"  LDA"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err A106 : Pour le mnémonique LDA l'opérande n'est pas facultative !"_s);
    decouper(u"  MOVE 1"_s);
    EXPECT_TRUE(commun().MessageErreurEnCours.startsWith(u"err A116 : \"MOVE\" ne correspond"_s));
    decouper(u"ETIQUETTE11 NOP"_s);
    EXPECT_TRUE(commun().MessageErreurEnCours.contains(u"(11 caractères)"_s));
    EXPECT_TRUE(commun().MessageErreurEnCours.contains(u"de 10 caractères."_s));
}

TEST_F(DecoupageLigne, SymbolsEnterTheirTablesOnceAndClashesAreRefused) {
    decouper(u"CST EQU 5"_s);
    EXPECT_EQ(commun().NbConstantes, 1);
    EXPECT_EQ(commun().TabConstantesValeur[1], u"0005"_s);
    EXPECT_EQ(commun().TabConstantesNumLigne[1], u"00007"_s);
    decouper(u"CST EQU 6"_s);
    EXPECT_EQ(codeErreur(), u"A119"_s);
    EXPECT_TRUE(commun().MessageErreurEnCours.endsWith(u"à la ligne 00007"_s));
    decouper(u"LOOP NOP"_s);
    EXPECT_EQ(commun().NbEtiquettes, 1);
    EXPECT_EQ(commun().TabEtiquettesAdresse[1], QString());
    decouper(u"LOOP EQU 5"_s);
    EXPECT_EQ(codeErreur(), u"A118"_s);
    decouper(u"LOOP RTS"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err A120 : L'étiquette  \"LOOP\"  est en double à la ligne 00007"_s);
    decouper(u"CST RTS"_s);
    EXPECT_EQ(codeErreur(), u"A121"_s);
    // An operand refused by the evaluator leaves the constant without a value.
    decouper(u"BAD EQU )("_s);
    EXPECT_EQ(codeErreur().left(1), u"S"_s);
    EXPECT_EQ(commun().NbConstantes, 2);
    EXPECT_EQ(commun().TabConstantesValeur[2], QString());
    // A line with an operand error does not enter its label.
    decouper(u"LATE LDA #"_s);
    decouper(u"LATE NOP"_s);
    EXPECT_EQ(commun().MessageErreurEnCours, QString());
}

TEST_F(DecoupageLigne, A2001stLabelIsAnErrorOfItsLine) {
    for (int i = 1; i <= MaxSymboles; ++i)
        symboles().ajouterEtiquette(u"L"_s + QString::number(i), u"00001"_s);
    decouper(u"ONEMORE NOP"_s);
    EXPECT_EQ(codeErreur(), u"A101"_s);
    EXPECT_EQ(commun().NbEtiquettes, MaxSymboles);
}

TEST(TexteNumerique, DecimalFormsCount) {
    for (const char16_t* oui : {u"12", u"1E3", u"-1.5", u".5", u"1D3", u"+7"})
        EXPECT_TRUE(estTexteNumerique(QStringView(oui))) << QString::fromUtf16(oui).toStdString();
    for (const char16_t* non : {u"1ABC", u"E3", u"1E", u".", u"", u"1.2.3"})
        EXPECT_FALSE(estTexteNumerique(QStringView(non))) << QString::fromUtf16(non).toStdString();
}
