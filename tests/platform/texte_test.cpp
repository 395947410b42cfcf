#include "platform/Texte.h"

#include <gtest/gtest.h>

namespace texte = olbrask::texte;
using namespace Qt::Literals::StringLiterals;

// Every text the program upper-cases stays within code page 1252 and keeps its length:
// a letter without a capital there stays as it is.
TEST(Texte, UpperCaseStaysWithinTheCodePage) {
    EXPECT_EQ(texte::majuscules(u"az09_àéþÿœšž"), u"AZ09_ÀÉÞŸŒŠŽ"_s);
    EXPECT_EQ(texte::majuscules(u"µßƒ÷ª\u0081"), u"µßƒ÷ª\u0081"_s);
    QString enPlace = u"pshs µ,b"_s;
    texte::majusculesSurPlace(enPlace);
    EXPECT_EQ(enPlace, u"PSHS µ,B"_s);
    EXPECT_EQ(texte::majusculesAscii(u"$ffé"), u"$FFé"_s);
}

TEST(Texte, CutsCountFromOneAndStayInsideTheText) {
    EXPECT_EQ(texte::sansBlancs(u"  a\tb  "), u"a\tb");
    EXPECT_EQ(texte::sansBlancsADroite(u"  ab  "), u"  ab");
    EXPECT_EQ(texte::plage(u"ABCDE", 0, 2), u"AB"_s);
    EXPECT_EQ(texte::plage(u"ABCDE", 4, 9), u"DE"_s);
    EXPECT_EQ(texte::plage(u"ABCDE", 3, 2), QString());
    EXPECT_EQ(texte::caractere(u"AB", 2), QChar(u'B'));
    EXPECT_EQ(texte::caractere(u"AB", 3), QChar());
    EXPECT_EQ(texte::position(u"A+B+C", u"+", 3), 4);
    EXPECT_EQ(texte::position(u"A)*B", u")*"), 2);
    EXPECT_EQ(texte::position(u"AB", u"B", 4), 0);
}
