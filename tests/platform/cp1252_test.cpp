#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using namespace olbrask::platform;

TEST(Cp1252, EveryByteSurvivesADecodeAndAnEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = decodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeCp1252(text), all);
}

TEST(Cp1252, MapsTheCodePageCharacters) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {{0x41, u'A'},   {0xE9, u'é'},   {0x80, u'€'},   {0x9C, u'œ'},
                          {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
                          {0x9D, 0x009D}, {0x00, 0x0000}, {0xFF, u'ÿ'},   {0x96, u'–'}};
    for (const Case& c : cases) {
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(decodeCp1252(byte), QString(QChar(c.character))) << int(c.byte);
        EXPECT_EQ(encodeCp1252(QString(QChar(c.character))), byte) << int(c.byte);
    }
}

TEST(Cp1252, WritesAQuestionMarkForACharacterOutsideTheCodePage) {
    EXPECT_EQ(encodeCp1252(QStringLiteral("a\u0394b\u0080")), QByteArray("a?b?"));
}

// Long runs go through the fast way eight or sixteen characters at a time, their last
// block again in place: a character beyond ASCII anywhere in them must still be mapped.
TEST(Cp1252, LongTextsMapEveryCharacterWhereverItStands) {
    for (const int longueur : {9, 16, 17, 24, 31, 32, 33, 47})
        for (const char16_t c :
             {u'\u0100', u'\u0394', u'\u20AC', u'\u00E9', u'\u8000', u'\uFF7F'}) {
            for (int position = 0; position < longueur; ++position) {
                QString texte(longueur, u'x');
                texte[position] = QChar(c);
                QByteArray attendu(longueur, 'x');
                attendu[position] = encodeCp1252(QString(QChar(c)))[0];
                const QByteArray octets = encodeCp1252(texte);
                EXPECT_EQ(octets, attendu) << longueur << ' ' << int(c) << ' ' << position;
                EXPECT_EQ(decodeCp1252(octets).size(), longueur);
            }
        }
}
