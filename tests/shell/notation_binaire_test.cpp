#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"
#include "support/TestSupport.h"

#include <functional>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using NotationBinaireTest = test::ModuleTest;

namespace {

// A function that may change its argument: what it returns and what it leaves.
struct CasEnPlace {
    const char* fonction;
    std::function<QString(QString&)> appel;
    QString argument;
    QString attendu;
    QString argumentApres;
};

QString vrai(bool v) {
    return v ? u"true"_s : u"false"_s;
}

} // namespace

TEST_F(NotationBinaireTest, FunctionsThatChangeTheirArgument) {
    const auto estBinaire = [](QString& t) { return vrai(F_EstBinaire(t)); };
    const auto estOctal = [](QString& t) { return vrai(F_EstOctal(t)); };
    const QString seize = QString(16, u'1');
    const std::vector<CasEnPlace> cas = {
        {"F_EstBinaire", estBinaire, u" %101 "_s, u"true"_s, u"101"_s},
        {"F_EstBinaire", estBinaire, u"%"_s, u"false"_s, u""_s},
        {"F_EstBinaire", estBinaire, u""_s, u"false"_s, u""_s},
        {"F_EstBinaire", estBinaire, u"%%1"_s, u"false"_s, u"%1"_s},
        {"F_EstBinaire", estBinaire, u"1 0"_s, u"false"_s, u"1 0"_s},
        {"F_EstBinaire", estBinaire, u"102"_s, u"false"_s, u"102"_s},
        {"F_EstOctal", estOctal, u"@0777"_s, u"true"_s, u"0777"_s},
        {"F_EstOctal", estOctal, u"@8"_s, u"false"_s, u"8"_s},
        {"F_BinaireEnDecimal", F_BinaireEnDecimal, u"%"_s + seize, u"65535"_s, seize},
        {"F_BinaireEnDecimal", F_BinaireEnDecimal, u"%0"_s, u"0"_s, u"0"_s},
        {"F_BinaireEnDecimal", F_BinaireEnDecimal, u""_s, u"0"_s, u""_s},
        {"F_BinaireEnDecimal", F_BinaireEnDecimal, QString(17, u'1'), u"65535"_s,
         QString(17, u'1')},
        {"F_BinaireEnDecimal", F_BinaireEnDecimal, u" 1"_s, u"1"_s, u" 1"_s},
        {"F_OctalEnDecimal", F_OctalEnDecimal, u" @177777 "_s, u"65535"_s, u"177777"_s},
        {"F_OctalEnDecimal", F_OctalEnDecimal, u"777777"_s, u"262143"_s, u"777777"_s},
        {"F_OctalEnDecimal", F_OctalEnDecimal, u"1234567"_s, u"80247"_s, u"1234567"_s},
        {"F_Binaire8EnHexa2", F_Binaire8EnHexa2, u"101"_s, u"05"_s, u"00000101"_s},
        {"F_Binaire8EnHexa2", F_Binaire8EnHexa2, u"11111111"_s, u"FF"_s, u"11111111"_s},
        {"F_Binaire8EnHexa2", F_Binaire8EnHexa2, u""_s, u"00"_s, u"00000000"_s},
        {"F_Binaire16EnHexa4", F_Binaire16EnHexa4, u"1"_s, u"0001"_s, u"0000000000000001"_s},
        {"F_Binaire16EnHexa4", F_Binaire16EnHexa4, seize, u"FFFF"_s, seize},
        {"F_Binaire16EnHexa4", F_Binaire16EnHexa4, u"1000000000000000"_s, u"8000"_s,
         u"1000000000000000"_s},
    };
    for (const CasEnPlace& c : cas) {
        QString argument = c.argument;
        EXPECT_EQ(c.appel(argument), c.attendu)
            << c.fonction << " of '" << c.argument.toStdString() << "'";
        EXPECT_EQ(argument, c.argumentApres)
            << c.fonction << " of '" << c.argument.toStdString() << "'";
    }
}

TEST_F(NotationBinaireTest, BitStrings) {
    const struct {
        const char* fonction;
        std::function<QString(const QString&)> appel;
        QString argument, attendu;
    } cas[] = {
        {"F_ComplementBinaire8", F_ComplementBinaire8, u"101"_s, u"11111010"_s},
        {"F_ComplementBinaire8", F_ComplementBinaire8, u""_s, u"11111111"_s},
        {"F_ComplementBinaire8", F_ComplementBinaire8, u" 10000000 "_s, u"01111111"_s},
        {"F_MotHexaEnBinaireGroupe", F_MotHexaEnBinaireGroupe, u"1A"_s, u"0000_0000_0001_1010"_s},
        {"F_MotHexaEnBinaireGroupe", F_MotHexaEnBinaireGroupe, u"FFFF"_s, u"1111_1111_1111_1111"_s},
        {"F_MotHexaEnBinaireGroupe", F_MotHexaEnBinaireGroupe, u"12345"_s,
         u"0010_0011_0100_0101"_s},
        {"F_MotHexaEnBinaireGroupe", F_MotHexaEnBinaireGroupe, u" c3 "_s, u"0000_0000_1100_0011"_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.appel(c.argument), c.attendu)
            << c.fonction << " of '" << c.argument.toStdString() << "'";
}

TEST_F(NotationBinaireTest, HexadecimalBytes) {
    EXPECT_EQ(F_OctetHexaEnBinaire(u" a5 "_s, u"0000"_s), u"10100101"_s);
    const struct {
        QString octet;
        std::int16_t valeur;
    } signes[] = {{u"7F"_s, 127}, {u"80"_s, -128}, {u"FF"_s, -1}, {u"f"_s, 15}, {u" 00 "_s, 0}};
    for (const auto& c : signes)
        EXPECT_EQ(F_OctetHexaEnDecimalSigne(c.octet, QString()), c.valeur) << c.octet.toStdString();
    EXPECT_EQ(commun().NbErreurs, 0);
}

TEST_F(NotationBinaireTest, ByteOfTheWrongLengthRecordsF4201) {
    ModuleCommun& m = commun();
    m.NumLigneEnCours = u"00007"_s;
    for (const QString& octet : {u"F"_s, u"123"_s}) {
        m.MessageErreurEnCours.clear();
        EXPECT_EQ(F_OctetHexaEnBinaire(octet, u"E000"_s), QString());
        EXPECT_EQ(m.MessageErreurEnCours,
                  u"err F4201 à l'adresse $E000 : L'octet HEXA à convertir en BINAIRE, doit "
                  u"être sur 2 caractères HEXA !"_s);
    }
    EXPECT_EQ(m.NbErreurs, 2);
    EXPECT_EQ(m.TabErreursAdresse[2], u"E000"_s);
    EXPECT_EQ(m.TabErreursNumLigne[2], u"00007"_s);
}

TEST_F(NotationBinaireTest, ByteOfTheWrongLengthRecordsF4301OnTwoLines) {
    ModuleCommun& m = commun();
    EXPECT_EQ(F_OctetHexaEnDecimalSigne(u""_s, u"0010"_s), 0);
    EXPECT_EQ(m.MessageErreurEnCours,
              u"err F4301 à l'adresse $0010 : L'octet à convertir en décimal, doit être sur 2 "
              u"caractères HEXA !\r\n|          La donnée à traiter est "_s);
    m.MessageErreurEnCours.clear();
    EXPECT_EQ(F_OctetHexaEnDecimalSigne(u" 1a3 "_s, QString()), 0);
    EXPECT_TRUE(m.MessageErreurEnCours.startsWith(u"err F4301 à l'adresse $ : "_s));
    EXPECT_TRUE(m.MessageErreurEnCours.endsWith(u"La donnée à traiter est 1A3"_s));
    EXPECT_EQ(m.NbErreurs, 2);
    EXPECT_EQ(m.TabErreursAdresse[1], u"0010"_s);
}

TEST_F(NotationBinaireTest, CharacterConstants) {
    const QString f6101 = u"err F6101 à l'adresse $0100 : On essaye de passer en paramètre une "
                          u"valeur ASCII alors que le premier caractère n'est pas le signe "
                          u"apostrophe   '   ($27)"_s;
    const QString f6102 = u"err F6102 à l'adresse $0100 : Pour une déclaration de caractères "
                          u"ASCII entre deux apostrophes  '  ($27) il doit y avoir qu'un seul "
                          u"caractère."_s;
    const QString f6103 = u"err F6103 à l'adresse $0100 : Pour les caractères ASCII déclarés par "
                          u"une apostrophe  '  ($27)  il doit y avoir qu'un seul caractère après "
                          u"l'apostrophe '  ($27)"_s;
    const QString f6104 = u"err F6104 à l'adresse $0100 : Le caractère ASCII visualisable doit "
                          u"être compris dans la plage [033....126] = [$21....$7E] = "
                          u"[\"!\"....\"~\"]."_s;
    const struct {
        QString constante;
        std::int16_t code;
        QString message;
    } cas[] = {
        {u"'A"_s, 65, {}},   {u"'A'"_s, 65, {}},  {u"'''"_s, 39, {}},    {u"'~"_s, 126, {}},
        {u"'!'"_s, 33, {}},  {u"A"_s, 0, f6101},  {u""_s, 0, f6101},     {u" 'A"_s, 0, f6101},
        {u"'"_s, 0, f6102},  {u"''"_s, 0, f6102}, {u"'AB'"_s, 0, f6102}, {u"'AB"_s, 0, f6103},
        {u"' "_s, 0, f6104}, {u"'é"_s, 0, f6104},
    };
    ModuleCommun& m = commun();
    for (const auto& c : cas) {
        m.MessageErreurEnCours = u"left by an earlier call"_s;
        const int erreursAvant = m.NbErreurs;
        EXPECT_EQ(F_CodeCaractereApostrophe(c.constante, u"0100"_s), c.code)
            << c.constante.toStdString();
        EXPECT_EQ(m.MessageErreurEnCours, c.message) << c.constante.toStdString();
        EXPECT_EQ(m.NbErreurs - erreursAvant, c.message.isEmpty() ? 0 : 1);
    }
    EXPECT_EQ(m.TabErreursAdresse[1], u"0100"_s);
}

TEST_F(NotationBinaireTest, IsolatedWord) {
    const struct {
        QString texte, mot;
        std::int16_t position;
        bool isole;
    } cas[] = {
        {u"LDA X"_s, u"X"_s, 5, true},   {u"LDA XY"_s, u"X"_s, 5, false},
        {u"LDA _X"_s, u"X"_s, 6, false}, {u"X+1"_s, u"X"_s, 1, true},
        {u"AX"_s, u"X"_s, 2, false},     {u"a X"_s, u"X"_s, 3, true},
        {u"x,X9"_s, u"X"_s, 3, false},   {u"(X)"_s, u"ZZ"_s, 2, true},
        {u"X"_s, u"X"_s, 1, true},       {u"X"_s, u"X"_s, 40, true},
        {u""_s, u"X"_s, 1, true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(F_MotIsole(c.texte, c.mot, c.position), c.isole)
            << c.texte.toStdString() << " at " << c.position;
}
