#include "shell/ModuleCommun.h"
#include "shell/frm_Principale_Ostrel_6809.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class ConvertisseurTest : public test::ModuleTest {
protected:
    void SetUp() override {
        test::ModuleTest::SetUp();
        form.TitreFenetre = commun().NumVersion + u" : Fenêtre Principale"_s;
    }

    void choisir(BaseSaisie base) {
        switch (base) {
        case BaseSaisie::Hexa:
            return form.optSaisie_HEX_Click();
        case BaseSaisie::Octal:
            return form.optSaisie_OCT_Click();
        case BaseSaisie::Binaire:
            return form.optSaisie_BIN_Click();
        case BaseSaisie::Decimal:
            return form.optSaisie_DEC_Click();
        }
    }

    void convertir(BaseSaisie base, const QString& saisie) {
        choisir(base);
        form.txt_Saisie_Adress_A_Convertir.Text = saisie;
        form.cmdConversionAdressSaisie_Click();
    }

    // The red cells of the map with their marks.
    QStringList casesMarquees() const {
        QStringList marques;
        for (int k = 0; k < frm_Principale_Ostrel_6809::NbCases; ++k) {
            if (form.lbl_Zone_1_Ko[k].BackColor == platform::rgb(255, 0, 0))
                marques << QString::number(k) + u'=' + form.lbl_Adresse_Saisie[k].Caption;
            EXPECT_EQ(form.lbl_Adresse_Saisie[k].Visible, form.lineInterCaseAdrs[k].Visible);
        }
        return marques;
    }

    QString chiffresAllumes() {
        // Each digit as the character whose segments it lights.
        QString resultat;
        for (const auto& chiffre : form.segments()) {
            std::uint8_t allumes = 0;
            for (std::size_t s = 0; s < 7; ++s)
                if (chiffre[s]->BorderColor == platform::rgb(255, 0, 0)) allumes |= 1u << s;
            QChar lu = u'?';
            for (QChar c : u"0123456789ABCDEF"_s)
                if (segmentsAllumes(c) == allumes) lu = c;
            resultat += lu;
        }
        return resultat;
    }

    QString lampes() const {
        QString bits;
        for (int i = 15; i >= 0; --i)
            bits += form.lbl_Led_Bit[i].FillColor == platform::rgb(255, 0, 0) ? u'1' : u'0';
        return bits;
    }

    frm_Principale_Ostrel_6809 form;
};

} // namespace

TEST_F(ConvertisseurTest, ConversionsShowEveryDisplay) {
    const struct {
        BaseSaisie base;
        QString saisie;
        QString hexa, octal, binaire, decimal;
        QString bits, signe, hexaSigne, decimalSigne;
        QString marque;
    } cas[] = {
        {BaseSaisie::Hexa, u"ff"_s, u"00 FF"_s, u"377"_s, u"0000 0000 1111 1111"_s, u"255"_s,
         u"8 Bits"_s, u"Négatif"_s, u"FF"_s, u"-1"_s, u"0=00 FF"_s},
        {BaseSaisie::Hexa, u"0080"_s, u"00 80"_s, u"200"_s, u"0000 0000 1000 0000"_s, u"128"_s,
         u"8 Bits"_s, u"Négatif"_s, u"80"_s, u"-128"_s, u"0=00 80"_s},
        {BaseSaisie::Hexa, u"100"_s, u"01 00"_s, u"400"_s, u"0000 0001 0000 0000"_s, u"256"_s,
         u"16 Bits"_s, u"Positif"_s, u"0100"_s, u"256"_s, u"0=01 00"_s},
        {BaseSaisie::Hexa, u"FFFF"_s, u"FF FF"_s, u"177 777"_s, u"1111 1111 1111 1111"_s,
         u"65 535"_s, u"16 Bits"_s, u"Négatif"_s, u"FFFF"_s, u"-1"_s, u"63=FF FF"_s},
        {BaseSaisie::Hexa, u"1234"_s, u"12 34"_s, u"11 064"_s, u"0001 0010 0011 0100"_s, u"4 660"_s,
         u"16 Bits"_s, u"Positif"_s, u"1234"_s, u"4660"_s, u"4=12 34"_s},
        {BaseSaisie::Hexa, u" 7f "_s, u"00 7F"_s, u"177"_s, u"0000 0000 0111 1111"_s, u"127"_s,
         u"8 Bits"_s, u"Positif"_s, u"7F"_s, u"127"_s, u"0=00 7F"_s},
        {BaseSaisie::Hexa, u"0"_s, u"00 00"_s, u"0"_s, u"0000 0000 0000 0000"_s, u"0"_s,
         u"8 Bits"_s, u"Positif"_s, u"00"_s, u"0"_s, u"0=00 00"_s},
        {BaseSaisie::Octal, u"177777"_s, u"FF FF"_s, u"177 777"_s, u"1111 1111 1111 1111"_s,
         u"65 535"_s, u"16 Bits"_s, u"Négatif"_s, u"FFFF"_s, u"-1"_s, u"63=FF FF"_s},
        {BaseSaisie::Octal, u"0017"_s, u"00 0F"_s, u"0 017"_s, u"0000 0000 0000 1111"_s, u"15"_s,
         u"8 Bits"_s, u"Positif"_s, u"0F"_s, u"15"_s, u"0=00 0F"_s},
        {BaseSaisie::Binaire, u"1"_s, u"00 01"_s, u"1"_s, u"0000 0000 0000 0001"_s, u"1"_s,
         u"8 Bits"_s, u"Positif"_s, u"01"_s, u"1"_s, u"0=00 01"_s},
        {BaseSaisie::Binaire, QString(16, u'1'), u"FF FF"_s, u"177 777"_s, u"1111 1111 1111 1111"_s,
         u"65 535"_s, u"16 Bits"_s, u"Négatif"_s, u"FFFF"_s, u"-1"_s, u"63=FF FF"_s},
        {BaseSaisie::Decimal, u"65535"_s, u"FF FF"_s, u"177 777"_s, u"1111 1111 1111 1111"_s,
         u"65 535"_s, u"16 Bits"_s, u"Négatif"_s, u"FFFF"_s, u"-1"_s, u"63=FF FF"_s},
        {BaseSaisie::Decimal, u"1023"_s, u"03 FF"_s, u"1 777"_s, u"0000 0011 1111 1111"_s,
         u"1 023"_s, u"16 Bits"_s, u"Positif"_s, u"03FF"_s, u"1023"_s, u"0=03 FF"_s},
        {BaseSaisie::Decimal, u"1024"_s, u"04 00"_s, u"2 000"_s, u"0000 0100 0000 0000"_s,
         u"1 024"_s, u"16 Bits"_s, u"Positif"_s, u"0400"_s, u"1024"_s, u"1=04 00"_s},
        {BaseSaisie::Decimal, u"32768"_s, u"80 00"_s, u"100 000"_s, u"1000 0000 0000 0000"_s,
         u"32 768"_s, u"16 Bits"_s, u"Négatif"_s, u"8000"_s, u"-32768"_s, u"32=80 00"_s},
        {BaseSaisie::Decimal, u"2,5"_s, u"00 02"_s, u"2"_s, u"0000 0000 0000 0010"_s, u"2"_s,
         u"8 Bits"_s, u"Positif"_s, u"02"_s, u"2"_s, u"0=00 02"_s},
        {BaseSaisie::Decimal, u"+3.5"_s, u"00 04"_s, u"4"_s, u"0000 0000 0000 0100"_s, u"4"_s,
         u"8 Bits"_s, u"Positif"_s, u"04"_s, u"4"_s, u"0=00 04"_s},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisie.toStdString());
        convertir(c.base, c.saisie);
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_EQ(form.lbl_Affich_Hexa_1.Caption, c.hexa + u"  "_s);
        EXPECT_EQ(form.lbl_Affich_Octal_1.Caption, c.octal + u"  "_s);
        EXPECT_EQ(form.lbl_Affich_BIN.Caption, c.binaire);
        EXPECT_EQ(form.lbl_Affich_Décimal_1.Caption, c.decimal + u"  "_s);
        EXPECT_EQ(form.lbl_Affich_8_ou_16_Bits.Caption, c.bits);
        EXPECT_EQ(form.lbl_Affich_Positif_Negatif.Caption, c.signe);
        EXPECT_EQ(form.lbl_Affich_Hexa_Signé.Caption, c.hexaSigne);
        EXPECT_EQ(form.lbl_Affich_Décimal_Signé.Caption, c.decimalSigne);
        EXPECT_EQ(casesMarquees(), QStringList{c.marque});
        QString hexa = c.hexa;
        hexa.remove(u' ');
        EXPECT_EQ(chiffresAllumes(), hexa);
        bool lu = false;
        EXPECT_EQ(lampes(), QString::number(hexa.toInt(&lu, 16), 2).rightJustified(16, u'0'));
    }
}

TEST_F(ConvertisseurTest, TheEntryIsUpperCasedAndTheMarkedCellShowsItsRange) {
    convertir(BaseSaisie::Hexa, u"ff"_s);
    EXPECT_EQ(form.txt_Saisie_Adress_A_Convertir.Text, u"FF"_s);
    EXPECT_TRUE(form.lblAffichLimitHetBzone1Ko[0].Visible);
    EXPECT_EQ(form.lblAffichLimitHetBzone1Ko[0].Caption, u"0000....03FF"_s);
    EXPECT_EQ(commun().SaisieHexa, Vrai);
    EXPECT_EQ(commun().SaisieDecimal, Faux);
}

TEST_F(ConvertisseurTest, RefusalsShowTheirMessageAndChangeNothing) {
    const QString p005 = u"P005 : La saisie n'est pas numérique"_s;
    const QString p006 = u"P006 : La saisie ne peut pas être supérieur à 177 777 !"_s;
    const QString p007 =
        u"P007 : La saisie n'est pas en OCTAL,\r\nUn des chiffres est suppérieur à 7"_s;
    const QString p009 = u"P009 : La saisie n'est pas numérique !"_s;
    const QString p010 = u"P010 : La saisie ne peut pas être supérieur à 65535 !"_s;
    const struct {
        BaseSaisie base;
        QString saisie;
        QString message;
    } cas[] = {
        {BaseSaisie::Hexa, u""_s, u"P001 : Veuillez saisir une valeur !"_s},
        {BaseSaisie::Decimal, u"   "_s, u"P001 : Veuillez saisir une valeur !"_s},
        {BaseSaisie::Hexa, u"12345"_s,
         u"P002 : [A] Conversion HEXA --> DECIMAL\r\nLa saisie ne doit pas dépasser 4 "
         u"caractères HEXA !"_s},
        {BaseSaisie::Hexa, u"G1"_s, u"P003 : La saisie n'est pas en HEXADECIMAL"_s},
        {BaseSaisie::Hexa, u"1 2"_s, u"P003 : La saisie n'est pas en HEXADECIMAL"_s},
        {BaseSaisie::Hexa, u"$12"_s, u"P003 : La saisie n'est pas en HEXADECIMAL"_s},
        {BaseSaisie::Octal, u"7A"_s, p005},
        {BaseSaisie::Octal, u"1 2"_s, p005},
        {BaseSaisie::Octal, u"200000"_s, p006},
        {BaseSaisie::Octal, QString(16, u'1'), p006},
        {BaseSaisie::Octal, u"8"_s, p007},
        {BaseSaisie::Octal, u"-5"_s, p007},
        {BaseSaisie::Octal, u"1,5"_s, p007},
        {BaseSaisie::Binaire, u"102"_s, u"P008 : Seul les chiffres 0 et 1 sont autorisés !"_s},
        {BaseSaisie::Binaire, u"1 0"_s, u"P008 : Seul les chiffres 0 et 1 sont autorisés !"_s},
        {BaseSaisie::Decimal, u"12A"_s, p009},
        {BaseSaisie::Decimal, u"1 2"_s, p009},
        {BaseSaisie::Decimal, u"1E3"_s, p009},
        {BaseSaisie::Decimal, u"-1"_s, p009},
        {BaseSaisie::Decimal, u"-65536"_s, p009},
        {BaseSaisie::Decimal, u"65536"_s, p010},
        {BaseSaisie::Decimal, u"65535.5"_s, p010},
        {BaseSaisie::Decimal, QString(16, u'1'), p010},
    };
    convertir(BaseSaisie::Hexa, u"1234"_s);
    const frm_Principale_Ostrel_6809 avant = form;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisie.toStdString());
        ui.boxes.clear();
        convertir(c.base, c.saisie);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Fenêtre Principale"_s);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_EQ(form.lbl_Affich_Hexa_1.Caption, avant.lbl_Affich_Hexa_1.Caption);
        EXPECT_EQ(form.lbl_Affich_Décimal_Signé.Caption, avant.lbl_Affich_Décimal_Signé.Caption);
        EXPECT_EQ(casesMarquees(), QStringList{u"4=12 34"_s});
        EXPECT_EQ(lampes(), u"0001001000110100"_s);
        EXPECT_EQ(chiffresAllumes(), u"1234"_s);
    }
}

TEST_F(ConvertisseurTest, SixteenOnesTypedInBinaryThenConvertedInOtherBases) {
    choisir(BaseSaisie::Binaire);
    form.txt_Saisie_Adress_A_Convertir.Text = QString(16, u'1');
    form.optSaisie_HEX_Click();
    EXPECT_EQ(form.txt_Saisie_Adress_A_Convertir.Text, QString(16, u'1')); // kept
    EXPECT_EQ(form.txt_Saisie_Adress_A_Convertir.MaxLength, 4);
    form.cmdConversionAdressSaisie_Click();
    EXPECT_TRUE(lastBox().text.startsWith(u"P002"_s));
    form.optSaisie_OCT_Click();
    form.cmdConversionAdressSaisie_Click();
    EXPECT_TRUE(lastBox().text.startsWith(u"P006"_s));
    form.optSaisie_DEC_Click();
    form.cmdConversionAdressSaisie_Click();
    EXPECT_TRUE(lastBox().text.startsWith(u"P010"_s));
}

TEST_F(ConvertisseurTest, OptionButtonsSetTheirFlagAndTheEntryLength) {
    const struct {
        BaseSaisie base;
        int longueur;
        Drapeau ModuleCommun::*drapeau;
    } cas[] = {{BaseSaisie::Octal, 6, &ModuleCommun::SaisieOctal},
               {BaseSaisie::Binaire, 16, &ModuleCommun::SaisieBinaire},
               {BaseSaisie::Decimal, 5, &ModuleCommun::SaisieDecimal},
               {BaseSaisie::Hexa, 4, &ModuleCommun::SaisieHexa}};
    for (const auto& c : cas) {
        choisir(c.base);
        EXPECT_EQ(form.txt_Saisie_Adress_A_Convertir.MaxLength, c.longueur);
        EXPECT_EQ(commun().*c.drapeau, Vrai);
    }
    EXPECT_TRUE(form.optSaisie_HEX.Value);
    EXPECT_FALSE(form.optSaisie_OCT.Value || form.optSaisie_BIN.Value || form.optSaisie_DEC.Value);
}

// Whatever fits the entry ends in a display or in one of the messages.
TEST_F(ConvertisseurTest, AnyEntryEndsInADisplayOrAMessage) {
    const QString caracteres = u"0123456789ABCDEFabcdefGgXxZz+-.,eE $@%&'\"()*/\\_:;!?\t"_s
                               u"éÉßÿ€µ½\u00A0\u0000"_s;
    QStringList saisies = {u"-0"_s,
                           u"+"_s,
                           u"-"_s,
                           u"."_s,
                           u","_s,
                           u"1.2.3"_s,
                           u"--1"_s,
                           u"+-1"_s,
                           u"1e5"_s,
                           u"1E+5"_s,
                           u"Inf"_s,
                           u"NaN"_s,
                           u"0x10"_s,
                           u"&H10"_s,
                           u"99999"_s,
                           u"-99999"_s,
                           u"0.5"_s,
                           u"-0.4"_s,
                           u".5"_s,
                           u"5."_s,
                           QString(16, u'9'),
                           QString(16, u'7'),
                           QString(16, u'0'),
                           QString(16, u'F'),
                           QString(16, u' '),
                           u"1111111111111112"_s};
    for (QChar a : caracteres)
        for (QChar b : caracteres)
            saisies << QString(a) + b;
    // Every text of 16 characters made by repeating one character, and a few mixes.
    for (QChar a : caracteres)
        saisies << QString(16, a);
    for (const QString& saisie : saisies) {
        for (BaseSaisie base :
             {BaseSaisie::Hexa, BaseSaisie::Octal, BaseSaisie::Binaire, BaseSaisie::Decimal}) {
            ui.boxes.clear();
            convertir(base, saisie);
            if (!ui.boxes.empty()) {
                ASSERT_EQ(ui.boxes.size(), 1u);
                const QString code = lastBox().text.left(4);
                ASSERT_TRUE(code >= u"P001"_s && code <= u"P010"_s)
                    << saisie.toStdString() << ": " << lastBox().text.toStdString();
                continue;
            }
            const QStringList marques = casesMarquees();
            ASSERT_EQ(marques.size(), 1) << saisie.toStdString();
            const int k = marques.front().section(u'=', 0, 0).toInt();
            ASSERT_TRUE(k >= 0 && k < 64);
            ASSERT_EQ(form.lbl_Affich_BIN.Caption.size(), 19) << saisie.toStdString();
        }
    }
}

TEST_F(ConvertisseurTest, ReadingsOfTheDecimalBase) {
    const struct {
        QString saisie;
        QString decimal;
    } cas[] = {{u"0.5"_s, u"0  "_s}, {u"1.5"_s, u"2  "_s}, {u"-0"_s, u"0  "_s},
               {u".5"_s, u"0  "_s},  {u"5."_s, u"5  "_s},  {u"00012"_s, u"12  "_s}};
    for (const auto& c : cas) {
        ui.boxes.clear();
        convertir(BaseSaisie::Decimal, c.saisie);
        EXPECT_TRUE(ui.boxes.empty()) << c.saisie.toStdString();
        EXPECT_EQ(form.lbl_Affich_Décimal_1.Caption, c.decimal) << c.saisie.toStdString();
    }
}
