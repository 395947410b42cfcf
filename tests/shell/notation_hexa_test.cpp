#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "support/TestSupport.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>
#include <functional>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using NotationHexaTest = test::ModuleTest;

namespace {

struct CasTexte {
    const char* fonction;
    std::function<QString(const QString&)> appel;
    QString argument;
    QString attendu;
};

struct CasValeur {
    const char* fonction;
    std::function<std::int32_t(const QString&)> appel;
    QString argument;
    std::int32_t attendu;
};

const auto hexaEnValeur = [](const QString& t) { return F_HexaEnValeur(t, QString()); };

} // namespace

TEST_F(NotationHexaTest, TextResults) {
    const std::vector<CasTexte> cas = {
        {"F_NormaliseHexa2", F_NormaliseHexa2, u""_s, u"00"_s},
        {"F_NormaliseHexa2", F_NormaliseHexa2, u"$"_s, u"$00"_s},
        {"F_NormaliseHexa2", F_NormaliseHexa2, u" 7f "_s, u"7F"_s},
        {"F_NormaliseHexa2", F_NormaliseHexa2, u"1234"_s, u"34"_s},
        {"F_NormaliseHexa2", F_NormaliseHexa2, u"zz"_s, u"ZZ"_s},
        {"F_NormaliseHexa2", F_NormaliseHexa2, u"$$1"_s, u"$$1"_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"éßµÿ"_s, u"ÉßµŸ"_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u""_s, u""_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"   "_s, u""_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"$"_s, u"$0000"_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"$12345"_s, u"$2345"_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u" a "_s, u"000A"_s},
        // Already in its form, or nearly: lower case, a letter past F, a blank inside.
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"09AF"_s, u"09AF"_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"09af"_s, u"09AF"_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"0G12"_s, u"0G12"_s},
        {"F_NormaliseHexa4", F_NormaliseHexa4, u"1 2F"_s, u"1 2F"_s},
        {"F_NormaliseHexa2", F_NormaliseHexa2, u"7F"_s, u"7F"_s},
        {"F_NormaliseHexa2", F_NormaliseHexa2, u"7f"_s, u"7F"_s},
        {"F_SupprimeEspacesEtTirets", F_SupprimeEspacesEtTirets, u" 12 - 34 "_s, u"1234"_s},
        {"F_SupprimeEspacesEtTirets", F_SupprimeEspacesEtTirets, u"a-b\tC"_s, u"ab\tC"_s},
    };
    for (const CasTexte& c : cas)
        EXPECT_EQ(c.appel(c.argument), c.attendu)
            << c.fonction << " of '" << c.argument.toStdString() << "'";
}

TEST_F(NotationHexaTest, ValuesAsHexadecimalDigits) {
    const struct {
        std::int32_t valeur;
        QString hexa2, hexa4, hexa8;
    } cas[] = {
        {-1, u"FF"_s, u"FFFF"_s, u"FFFFFFFF"_s},
        {256, u"00"_s, u"0100"_s, u"00000100"_s},
        {70000, u"70"_s, u"1170"_s, u"00011170"_s},
        {1, u"01"_s, u"0001"_s, u"00000001"_s},
        {-40000, u"C0"_s, u"63C0"_s, u"FFFF63C0"_s},
        {INT32_MIN, u"00"_s, u"0000"_s, u"80000000"_s},
        {INT32_MAX, u"FF"_s, u"FFFF"_s, u"7FFFFFFF"_s},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(F_ValeurEnHexa2(c.valeur), c.hexa2) << c.valeur;
        EXPECT_EQ(F_ValeurEnHexa4(c.valeur), c.hexa4) << c.valeur;
        EXPECT_EQ(F_ValeurEnHexa8(c.valeur), c.hexa8) << c.valeur;
        // The same digits held on the stack, as characters and as bytes.
        EXPECT_EQ(QStringView(hexa2(c.valeur)), c.hexa2) << c.valeur;
        EXPECT_EQ(QStringView(hexa4(c.valeur)), c.hexa4) << c.valeur;
        const HexaOctets octets2 = hexaOctets2(c.valeur);
        const HexaOctets octets4 = hexaOctets4(c.valeur);
        EXPECT_EQ(QLatin1StringView(QByteArrayView(octets2)), c.hexa2) << c.valeur;
        EXPECT_EQ(QLatin1StringView(QByteArrayView(octets4)), c.hexa4) << c.valeur;
    }
}

TEST_F(NotationHexaTest, NotationTests) {
    const struct {
        QString texte;
        bool hexa, hexaOuEspace;
    } cas[] = {
        {u""_s, true, true},      {u"$"_s, true, true},    {u"-"_s, true, false},
        {u"$-1F"_s, true, false}, {u" a0 "_s, true, true}, {u"-$1F"_s, false, false},
        {u"1 F"_s, false, true},  {u"G"_s, false, false},  {u"$$1"_s, false, false},
        {u"\t1"_s, false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(F_EstHexa(c.texte), c.hexa) << "F_EstHexa '" << c.texte.toStdString() << "'";
        EXPECT_EQ(F_EstHexaOuEspace(c.texte), c.hexaOuEspace)
            << "F_EstHexaOuEspace '" << c.texte.toStdString() << "'";
    }
}

// The test and the value read in one pass agree with F_EstHexa and, up to 4 digits,
// with F_HexaEnValeur.
TEST_F(NotationHexaTest, HexadecimalReadInOnePass) {
    for (const QString& t : {u""_s, u"$"_s, u"-"_s, u"$-1F"_s, u" a0 "_s, u"-$1F"_s, u"1 F"_s,
                             u"$ffFF"_s, u"$-FFFF"_s, u"12345"_s, u"$00012"_s, u"G1"_s}) {
        const LectureHexa lue = F_LectureHexa(t);
        EXPECT_EQ(lue.hexa, F_EstHexa(t)) << t.toStdString();
        if (lue.hexa && lue.chiffres <= 4) {
            EXPECT_EQ(lue.valeur, F_HexaEnValeur(t, QString())) << t.toStdString();
        }
    }
    EXPECT_EQ(F_LectureHexa(u"$12345").chiffres, 5);
    EXPECT_EQ(F_LectureHexa(u"$-1f").valeur, -31);
}

TEST_F(NotationHexaTest, NumericResults) {
    const std::vector<CasValeur> cas = {
        {"F_HexaEnValeur", hexaEnValeur, u"FFFF"_s, 65535},
        {"F_HexaEnValeur", hexaEnValeur, u"-FFFF"_s, -65535},
        {"F_HexaEnValeur", hexaEnValeur, u"$-10"_s, -16},
        {"F_HexaEnValeur", hexaEnValeur, u" $1a "_s, 26},
        {"F_HexaEnValeur", hexaEnValeur, u""_s, 0},
        {"F_HexaEnValeur", hexaEnValeur, u"$"_s, 0},
        {"F_HexaEnValeur", hexaEnValeur, u"-"_s, 0},
        {"F_OctetHexaEnValeurSignee", F_OctetHexaEnValeurSignee, u"80"_s, 128},
        {"F_OctetHexaEnValeurSignee", F_OctetHexaEnValeurSignee, u"-80"_s, -128},
        {"F_OctetHexaEnValeurSignee", F_OctetHexaEnValeurSignee, u"$-F"_s, -15},
        {"F_OctetHexaEnValeurSignee", F_OctetHexaEnValeurSignee, u"123"_s, 35},
        {"F_OctetHexaEnValeurSignee", F_OctetHexaEnValeurSignee, u""_s, 0},
        {"F_OctetHexaEnValeurSignee", F_OctetHexaEnValeurSignee, u"-FF"_s, -255},
        {"F_MotHexaEnDecimalSigne", F_MotHexaEnDecimalSigne, u"FFFF"_s, -1},
        {"F_MotHexaEnDecimalSigne", F_MotHexaEnDecimalSigne, u"8000"_s, -32768},
        {"F_MotHexaEnDecimalSigne", F_MotHexaEnDecimalSigne, u"7FFF"_s, 32767},
        {"F_MotHexaEnDecimalSigne", F_MotHexaEnDecimalSigne, u"1"_s, 1},
        {"F_MotHexaEnDecimalSigne", F_MotHexaEnDecimalSigne, u"$FF"_s, 255},
        {"F_MotHexaEnDecimalSigne", F_MotHexaEnDecimalSigne, u"12345"_s, 4660},
        {"F_MotHexaEnDecimalSigne", F_MotHexaEnDecimalSigne, u""_s, 0},
    };
    for (const CasValeur& c : cas)
        EXPECT_EQ(c.appel(c.argument), c.attendu)
            << c.fonction << " of '" << c.argument.toStdString() << "'";
    EXPECT_EQ(commun().NbErreurs, 0);
    EXPECT_TRUE(commun().MessageErreurEnCours.isEmpty());
}

TEST_F(NotationHexaTest, MoreThanFourDigitsRecordF4101WithTheAddressInTheMessageOnly) {
    ModuleCommun& m = commun();
    m.NumLigneEnCours = u"00042"_s;
    for (const QString& texte : {u"12345"_s, u"$-12345"_s}) {
        m.MessageErreurEnCours.clear();
        EXPECT_EQ(F_HexaEnValeur(texte, u"1C00"_s), 0);
        EXPECT_EQ(m.MessageErreurEnCours,
                  u"err F4101 à l'adresse $1C00 : La valeur Hexa passé en paramètre est "
                  u"supérieure à FFFF !"_s);
    }
    EXPECT_EQ(m.NbErreurs, 2);
    EXPECT_EQ(m.TabErreursNumLigne[1], u"00042"_s);
    EXPECT_EQ(m.TabErreursAdresse[1], QString());
    EXPECT_EQ(m.TabErreursMessage[1], m.MessageErreurEnCours);

    m.MessageErreurEnCours.clear();
    F_HexaEnValeur(u"12345"_s, QString());
    EXPECT_EQ(m.MessageErreurEnCours, u"err F4101 à l'adresse $ : La valeur Hexa passé en "
                                      u"paramètre est supérieure à FFFF !"_s);
}

TEST_F(NotationHexaTest, SuccessLeavesTheCurrentMessageAsItWas) {
    commun().MessageErreurEnCours = u"earlier"_s;
    EXPECT_EQ(F_HexaEnValeur(u"10"_s, QString()), 16);
    EXPECT_EQ(commun().MessageErreurEnCours, u"earlier"_s);
}

TEST_F(NotationHexaTest, FiveBitSignedOffsetChangesItsArgument) {
    const struct {
        std::int16_t avant, apres;
        QString texte;
    } cas[] = {
        {-1, 31, u"1F"_s}, {-16, 16, u"10"_s},    {5, 5, u"5"_s},
        {0, 0, u"0"_s},    {-17, -17, u"FFEF"_s}, {15, 15, u"F"_s},
    };
    for (const auto& c : cas) {
        std::int16_t valeur = c.avant;
        EXPECT_EQ(F_Hexa5BitsSigne(valeur), c.texte) << c.avant;
        EXPECT_EQ(valeur, c.apres) << c.avant;
    }
}

TEST_F(NotationHexaTest, ZerosOnTheLeft) {
    EXPECT_EQ(F_CompleteZerosAGauche(u"1A"_s, 5), u"0001A"_s);
    EXPECT_EQ(F_CompleteZerosAGauche(u"1A"_s, 2), u"1A"_s);
    EXPECT_EQ(F_CompleteZerosAGauche(u"12345"_s, 2), u"12345"_s);
    EXPECT_EQ(F_CompleteZerosAGauche(QString(), 3), u"000"_s);
}
