#include "EncodageTest.h"
#include "asm_encoding/CatalogueFormats.h"
#include "asm_encoding/S_EvaluationOperande.h"

#include <optional>
#include <span>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Valeur {
    QString operande;
    std::int32_t valeur;
    QString hexa;
};

// The label LAB at $1234, the constant K of value $0010, the last ORG at $0800.
class EvaluationOperande : public test::EncodageTest {
protected:
    void SetUp() override {
        EncodageTest::SetUp();
        ajouterEtiquette(u"LAB"_s, u"1234"_s);
        ajouterConstante(u"K"_s, u"0010"_s);
        commun().AdresseOrg = u"0800"_s;
    }

    // Evaluates at address 1000; the code of the one recorded error, or "" without one.
    QString evaluer(const QString& operande, const QString& mnemonique = u"LDA"_s) {
        commun().NbErreurs = 0;
        commun().MessageErreurEnCours.clear();
        S_EvaluationOperande(operande, u"1000"_s, mnemonique);
        return codeErreur();
    }

    // Each operand evaluates without error to its value and its 4 digits.
    void verifierValeurs(std::span<const Valeur> cas) {
        for (const Valeur& c : cas) {
            EXPECT_EQ(evaluer(c.operande), QString()) << c.operande.toStdString();
            EXPECT_EQ(commun().ValeurOperande, c.valeur) << c.operande.toStdString();
            EXPECT_EQ(commun().ValeurOperandeHexa, c.hexa) << c.operande.toStdString();
        }
    }

    static QString codeErreur() {
        const ModuleCommun& m = commun();
        if (m.NbErreurs == 0) {
            EXPECT_TRUE(m.MessageErreurEnCours.isEmpty());
            EXPECT_EQ(m.ValeurOperandeHexa.size(), 4);
            return QString();
        }
        EXPECT_EQ(m.NbErreurs, 1) << m.TabErreursMessage[1].toStdString();
        EXPECT_EQ(m.ValeurOperande, 0);
        EXPECT_EQ(m.ValeurOperandeHexa, QString());
        EXPECT_EQ(m.MessageErreurEnCours, m.TabErreursMessage[m.NbErreurs]);
        return m.MessageErreurEnCours.startsWith(u"err "_s) ? m.MessageErreurEnCours.mid(4, 5)
                                                            : m.MessageErreurEnCours;
    }
};

struct Erreur {
    QString operande;
    QString code;
};

} // namespace

TEST_F(EvaluationOperande, ValuesOfTheEvaluatorsExamples) {
    const Valeur cas[] = {
        {u"#$10"_s, 16, u"0010"_s},  {u"[LAB]"_s, 4660, u"1234"_s},
        {u"-5"_s, -5, u"FFFB"_s},    {u"','"_s, 44, u"002C"_s},
        {u"'+'+1"_s, 44, u"002C"_s}, {u"'A'"_s, 65, u"0041"_s},
        {u"*"_s, 4096, u"1000"_s},   {u"*+2"_s, 4098, u"1002"_s},
        {u"*-2"_s, 4094, u"0FFE"_s}, {u"(*+2)*3"_s, 12294, u"3006"_s},
        {u"5+*"_s, 4101, u"1005"_s}, {u"$-10"_s, -16, u"FFF0"_s},
        {u"  #<5 "_s, 5, u"0005"_s}, {u"[#5]"_s, 5, u"0005"_s},
        {u"' '"_s, 32, u"0020"_s},   {u"'''"_s, 39, u"0027"_s},
        {u"''"_s, 39, u"0027"_s},    {u"1+'A"_s, 66, u"0042"_s},
        {u"'*'*2"_s, 84, u"0054"_s}, {QString(QChar(0)), 0, u"0000"_s},
    };
    verifierValeurs(cas);
}

TEST_F(EvaluationOperande, ChecksOfTheEvaluatorsExamples) {
    const Erreur cas[] = {
        {QString(), u"S1201"_s},      {u"   "_s, u"S1201"_s},     {u"#"_s, u"S1201"_s},
        {u"[]"_s, u"S1201"_s},        {u"-"_s, u"S1201"_s},       {u"'"_s, u"S1202"_s},
        {u"5+'"_s, u"S1202"_s},       {u"1/2/3"_s, u"S1204"_s},   {u"((1)"_s, u"S1205"_s},
        {u"(1))"_s, u"S1206"_s},      {u"(1+2)3"_s, u"S1207"_s},  {u"(1+2"_s, u"S1208"_s},
        {u"1+2)"_s, u"S1209"_s},      {u")1+2("_s, u"S1210"_s},   {u"+5"_s, u"S1211"_s},
        {u"5+"_s, u"S1212"_s},        {u"5+-3"_s, u"S1213"_s},    {u"5--3"_s, u"S1213"_s},
        {u"5**3"_s, u"S1214"_s},      {u"5-"_s, u"S1215"_s},      {u"-*"_s, u"S1216"_s},
        {u"*2"_s, u"S1217"_s},        {u"(*2)"_s, u"S1218"_s},    {u"1+(2*3)+*"_s, u"S1219"_s},
        {u"(2*3)-1+*"_s, u"S1220"_s}, {u"2*3*"_s, u"S1221"_s},    {u"1+2+3-4-5*6"_s, u"S1222"_s},
        {u"$-10+1"_s, u"S1223"_s},    {u"2+3*"_s, u"S1250"_s},    {u"(1+2)"_s, u"S1250"_s},
        {u"1+(2)"_s, u"S1250"_s},     {u"1+2+3+4"_s, u"S1230"_s}, {u"1+ +2"_s, u"S1230"_s},
        {u"5/0"_s, u"S1231"_s},
    };
    for (const Erreur& c : cas)
        EXPECT_EQ(evaluer(c.operande), c.code) << c.operande.toStdString();
    EXPECT_EQ(evaluer(u"*2"_s, u"FCB"_s), u"S1250"_s);
    EXPECT_EQ(evaluer(u"*2"_s, u"  EQU "_s), u"S1250"_s);
}

TEST_F(EvaluationOperande, MessagesOfTheChecks) {
    commun().NumLigneEnCours = u"00042"_s;
    evaluer(QString(), u" LDA "_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1201 à l'adresse $1000 : Pour le mnémonique LDA, l'opérande ne doit pas "
              "être à blanc !"_s);
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"00042"_s);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"1000"_s);
    evaluer(u"5+'"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1202 à l'adresse $1000 : Mnémonique = LDA, dans l'opérande un caractère  "
              "'  ($27)  se trouve à la fin de l'opérande sans rien derrière !\r\n|"_s +
                  QString(37, u' ') +
                  u"Pour la déclaration du caractère SPACE utiliser le format  ' '"_s);
    evaluer(u"*2"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1217 à l'adresse $1000 : Pour le mnémonique LDA, dans l'opérande, "
              "l'adresse courante  *  est mise en 1ière position.\r\n|          En 2ième "
              "position on doit trouver le signe  +  ou le signe  -"_s);
    evaluer(u"2*3*"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1221 à l'adresse $1000 : Pour le mnémonique LDA, dans l'opérande, "
              "l'adresse courante est placée à la fin \r\n|          et avec une opération de "
              "multiplication, devant l'adresse courante on doit trouver un signe + ou un "
              "signe -"_s);
    evaluer(u"1/2/3"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1204 à l'adresse $1000 : Pour le mnémonique LDA, dans l'opérande, il ne "
              "peut pas y avoir deux signes  /"_s);
}

// The row of each format, and its formula, on the catalogue's own example; then with a
// "-" in front, which multiplies the first term or group (rows 1 to 9 refuse it).
TEST_F(EvaluationOperande, EveryFormatOnItsOwnExample) {
    struct Attendu {
        int ligne;
        std::int32_t valeur, negatif;
    };
    const Attendu attendus[] = {
        {1, 4096, 4096},     {2, 4098, 4098},     {3, 4094, 4094},     {4, 4101, 4101},
        {5, 4091, 4091},     {6, 4095, 4095},     {7, 4097, 4097},     {8, 4102, 4102},
        {9, 4090, 4090},     {10, 12294, -12294}, {11, 1024, -1024},   {12, 1025, -1023},
        {13, 1023, -1025},   {14, 12295, -12293}, {15, 12293, -12295}, {16, 12282, -12282},
        {17, 1023, -1023},   {18, 1022, -1024},   {19, 1024, -1022},   {20, 12281, -12283},
        {21, 12283, -12281}, {22, 4102, 4090},    {23, -4090, -4102},  {24, 4101, 4091},
        {25, -4091, -4101},  {26, 4103, 4093},    {27, -4093, -4103},  {28, -4089, -4099},
        {29, 4099, 4089},    {30, 7, -7},         {31, 10, -4},        {32, 4, -10},
        {33, 21, -21},       {34, 2, -2},         {35, 12, -2},        {36, 2, -12},
        {37, 8, -6},         {38, 6, -8},         {39, 20, -20},       {40, 8, -8},
        {41, 5, -5},         {42, 2, -2},         {43, 23, -19},       {44, 19, -23},
        {45, 4, 0},          {46, 0, -4},         {47, 23, -19},       {48, 19, -23},
        {49, 4, 0},          {50, 0, -4},         {51, 35, -35},       {52, 7, -7},
        {53, 1, -1},         {54, 7, -7},         {55, 13, -1},        {56, 1, -13},
        {57, 8, -5},         {58, 5, -8},         {59, 13, -1},        {60, 1, -13},
        {61, 8, -5},         {62, 5, -8},         {63, 21, -19},       {64, 7, -9},
        {65, 19, -21},       {66, 9, -7},         {67, 6, -4},         {68, 1, -3},
        {69, 4, -6},         {70, 3, -1},
    };
    const auto catalogue = format::F_CatalogueFormats();
    ASSERT_EQ(std::size(attendus), catalogue.size());
    for (const Attendu& a : attendus) {
        const format::LigneFormat& ligne = catalogue[static_cast<std::size_t>(a.ligne - 1)];
        const QString exemple = ligne.exemple.toString();
        const QString nom = ligne.nom.toString();
        EXPECT_EQ(F_AnalyseOperande(exemple, u"1000"_s, u"LDA"_s).format, nom) << a.ligne;
        EXPECT_EQ(evaluer(exemple), QString()) << a.ligne;
        EXPECT_EQ(commun().ValeurOperande, a.valeur) << a.ligne;
        if (a.ligne <= 9) {
            EXPECT_EQ(evaluer(u'-' + exemple), u"S1216"_s) << a.ligne;
            continue;
        }
        EXPECT_EQ(F_AnalyseOperande(u'-' + exemple, u"1000"_s, u"LDA"_s).format, nom) << a.ligne;
        EXPECT_EQ(evaluer(u'-' + exemple), QString()) << a.ligne;
        EXPECT_EQ(commun().ValeurOperande, a.negatif) << a.ligne;
    }
}

TEST_F(EvaluationOperande, TheCataloguesExamplesOfTermCutting) {
    struct Cas {
        QString operande, format;
        std::array<QString, 4> termes;
    };
    const Cas cas[] = {
        {u"LAB+2"_s, u"AAA+BBB"_s, {u"LAB"_s, u"2"_s}},
        {u"2*3+4"_s, u"AAA*BBB+CCC"_s, {u"2"_s, u"3"_s, u"4"_s}},
        {u"2+3*4"_s, u"AAA+BBB*CCC"_s, {u"2"_s, u"3"_s, u"4"_s}},
        {u"2*(3+4)"_s, u"AAA*(BBB+CCC)"_s, {u"2"_s, u"3"_s, u"4"_s}},
        {u"(1+2)*3"_s, u"(AAA+BBB)*CCC"_s, {u"1"_s, u"2"_s, u"3"_s}},
        {u"(1+2)"_s, QString(), {}},
        {u"1+(2)"_s, QString(), {}},
        {u"*+2"_s, u"*+BBB"_s, {u"$1000"_s, u"2"_s}},
        {u"5+*"_s, u"AAA+*"_s, {u"5"_s, u"$1000"_s}},
        {u"(2*3)-*"_s, u"(AAA*BBB)-*"_s, {u"2"_s, u"3"_s, u"$1000"_s}},
        {u"(*+2)/4-1"_s, u"(*+BBB)/CCC-DDD"_s, {u"$1000"_s, u"2"_s, u"4"_s, u"1"_s}},
        {u"(*-2)*3+1+5"_s, u"(*-BBB)*CCC+DDD"_s, {u"$1000"_s, u"2"_s, u"3"_s, u"1+5"_s}},
        {u"1+2+3+4"_s, u"AAA+BBB+CCC"_s, {u"1"_s, u"2"_s, u"3+4"_s}},
        {u"1+ +2"_s, QString(), {u"1"_s, u" "_s, u"2"_s}},
        {u"LAB + 2"_s, u"AAA+BBB"_s, {u"LAB "_s, u" 2"_s}},
        {u"A+B"_s, u"AAA+BBB"_s, {u"A"_s, u"B"_s}},
        {u"2+3*"_s, QString(), {u"2"_s, u"3"_s}},
        {u"'+'+1"_s, u"AAA+BBB"_s, {u"{plus}"_s, u"1"_s}},
        {u"','"_s, u"AAA"_s, {u"{Virgule}"_s}},
    };
    for (const Cas& c : cas) {
        const AnalyseOperande a = F_AnalyseOperande(c.operande, u"1000"_s, u"LDA"_s);
        EXPECT_FALSE(a.erreur) << c.operande.toStdString();
        EXPECT_EQ(a.format, c.format) << c.operande.toStdString();
        EXPECT_EQ(a.termes, c.termes) << c.operande.toStdString();
    }
}

TEST_F(EvaluationOperande, ValuesOfTheTermsExamples) {
    const Valeur cas[] = {
        {u"10"_s, 10, u"000A"_s},
        {u"$FF"_s, 255, u"00FF"_s},
        {u"$ff"_s, 255, u"00FF"_s},
        {u"$"_s, 0, u"0000"_s},
        {u"%1111111111111111"_s, 65535, u"FFFF"_s},
        {u"@777"_s, 511, u"01FF"_s},
        {u"'a"_s, 97, u"0061"_s},
        {u"$'a"_s, 65, u"0041"_s},
        {u"{Space}"_s, 32, u"0020"_s},
        {u"LAB+2"_s, 4662, u"1236"_s},
        {u"K+LAB"_s, 4676, u"1244"_s},
        {u"70000"_s, 4464, u"1170"_s},
        {u"140000"_s, 74464, u"22E0"_s},
        {u"-70000"_s, -70000, u"EE90"_s},
        {u"7/2"_s, 3, u"0003"_s},
        {u"-7/2"_s, -3, u"FFFD"_s},
        {u"(1-6)/2+3"_s, 0, u"0000"_s},
        {u"(*+*)*3"_s, 18432, u"4800"_s},
        {u"-(2+3)*4"_s, -20, u"FFEC"_s},
        {u"LAB + 2"_s, 4662, u"1236"_s},
        {u" 2.5"_s, 2, u"0002"_s},
        {u"3.5"_s, 4, u"0004"_s},
        {u"2147483647+1"_s, 2147418112, u"0000"_s},
        {u"-2147483647"_s, -2147483647, u"0001"_s},
    };
    verifierValeurs(cas);
}

TEST_F(EvaluationOperande, ErrorsOfTheTerms) {
    const Erreur cas[] = {
        {u"$12345"_s, u"F4101"_s},      {u"$1G"_s, u"S1228"_s},
        {u"%102"_s, u"S1227"_s},        {u"%11111111111111111"_s, u"S1238"_s},
        {u"@8"_s, u"S1229"_s},          {u"{Tab}"_s, u"S1226"_s},
        {u"A+1"_s, u"S1225"_s},         {u"LAB+A"_s, u"S1225"_s},
        {u"a+1"_s, u"S1230"_s},         {u"5/0"_s, u"S1231"_s},
        {u"1/(2-2)"_s, u"S1241"_s},     {u"2+3*"_s, u"S1250"_s},
        {u"'AB"_s, u"F6103"_s},         {u"'é"_s, u"F6104"_s},
        {u"A+$1G"_s, u"S1225"_s},       {u"$1G+A"_s, u"S1228"_s},
        {u"LAB+ $5"_s, u"S1230"_s},     {u"99999999999"_s, u"S1239"_s},
        {u"65536*65536"_s, u"S1239"_s}, {u"2147483647*2147483647"_s, u"S1239"_s},
        {u"-2147483648"_s, u"S1239"_s}, {u"'AB'"_s, u"F6102"_s},
    };
    for (const Erreur& c : cas)
        EXPECT_EQ(evaluer(c.operande), c.code) << c.operande.toStdString();
}

TEST_F(EvaluationOperande, MessagesOfTheTerms) {
    evaluer(u"LAB+ZZ"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1230 à l'adresse $1000 : Pour le mnémonique LDA, dans l'opérande, la valeur "
              "  ZZ   n'a pas été trouvé,\r\n|         ni dans le tableau des constantes, ni dans "
              "le tableau des Etiquettes !\r\n|         Si c'est une valeur en Hexa, mettre le "
              "symbole  $  devant la valeur."_s);
    evaluer(u"{Tab}"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1226 à l'adresse $1000 : Le tag \"{Tab}\" n'est pas référencé."_s);
    evaluer(u"%11111111111111111"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1238 à l'adresse $1000 : La donnée binaire 11111111111111111 est "
              "supérieure à 16 bits."_s);
    evaluer(u"(7+3)/0+1"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1234 à l'adresse $1000 : Pour le mnémonique LDA, division par 0, format "
              "(AAA+BBB)/CCC+DDD  ou  (AAA+BBB)/CCC  avec CCC=0"_s);
    evaluer(u"(1+2)"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1250 à l'adresse $1000 : Pour le mnémonique LDA, l'opérande   (1+2)   n'a "
              "pas pu être déterminé. \r\n|                Se conformer à un des formats "
              "proposé dans la documentation de ce programme."_s);
    commun().NbErreurs = 0;
    S_EvaluationOperande(u"-(1+2)"_s, u"    "_s, u"EQU"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1250 : Pour le mnémonique EQU, l'opérande   (1+2)   n'a pas pu être "
              "déterminé. \r\n|                Se conformer à un des formats proposé dans la "
              "documentation de ce programme."_s);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"    "_s);
}

TEST_F(EvaluationOperande, LabelsAndTheCurrentAddress) {
    ajouterEtiquette(u"PLUS_LOIN"_s, QString(), u"00050"_s);
    EXPECT_EQ(evaluer(u"PLUS_LOIN+1"_s), QString());
    EXPECT_EQ(commun().ValeurOperande, 1);
    commun().NbErreurs = 0;
    S_EvaluationOperande(u"*+1"_s, u"    "_s, u"EQU"_s);
    EXPECT_EQ(commun().ValeurOperande, 1); // a blank address counts 0
    ajouterConstante(u"LAB"_s, u"0002"_s); // constants win over labels of the same name
    EXPECT_EQ(evaluer(u"LAB"_s), QString());
    EXPECT_EQ(commun().ValeurOperande, 2);
}

// Whatever the text, the evaluation ends in a value or in one recorded error.
TEST_F(EvaluationOperande, BadInputEndsInAValueOrOneError) {
    const QString nul(QChar(0));
    const QString cas[] = {
        u"+-*/()"_s,
        u"((("_s,
        u")))"_s,
        u"[[[["_s,
        u"]"_s,
        u"[1+2"_s,
        u"'''''"_s,
        u"\"AB"_s,
        u"'"_s + nul,
        nul + u"+1"_s,
        u"1+"_s + nul,
        u"é+ÿ"_s,
        u"€"_s,
        u"$-"_s,
        u"$--1"_s,
        u"*+*"_s,
        u"(*+"_s,
        u"(*-)*"_s,
        u"(*+2)*"_s,
        u"(**)"_s,
        u"'+"_s,
        u"'(+')"_s,
        u"{"_s,
        u"}"_s,
        u"{}+{plus}"_s,
        u"--5"_s,
        u"#-*"_s,
        u"1.5.5"_s,
        QString(1000, u'9'),
        QString(1000, u'+'),
        QString(1000, u'('),
        QString(500, u'\'') + u"A"_s,
        u"1+"_s.repeated(500) + u"1"_s,
    };
    for (const QString& operande : cas) {
        SCOPED_TRACE(operande.left(20).toStdString());
        evaluer(operande);
    }
}
