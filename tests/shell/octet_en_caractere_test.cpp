#include "shell/ModuleCommun.h"
#include "shell/OctetEnCaractere.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using OctetEnCaractereTest = test::ModuleTest;

TEST_F(OctetEnCaractereTest, DisplayCharacterOfEachByte) {
    const struct {
        const char* octets;
        QString caracteres; // one per byte, in order
    } cas[] = {
        {"00 1F 7F FF 9E A9 B0 D3 F8 FA FD", u"¯¯¯¯¯¯¯¯¯¯¯"_s},
        {"20 41 4A 7E 22 5C", u" AJ~\"\\"_s},
        {"80 8A 8B 9F 9B A0 AF", u"Çèïƒ¢á»"_s},
        {"D4 E1 E6 F1 F6", u"Ôßµ±÷"_s},
    };
    for (const auto& c : cas) {
        const QStringList octets = QString::fromLatin1(c.octets).split(u' ');
        ASSERT_EQ(octets.size(), c.caracteres.size());
        for (qsizetype i = 0; i < octets.size(); ++i)
            EXPECT_EQ(F_OctetHexaEnCaractere(octets[i], QString()), QString(c.caracteres[i]))
                << octets[i].toStdString();
    }
    EXPECT_EQ(F_OctetHexaEnCaractere(u" 4a "_s, QString()), u"J"_s);
    EXPECT_EQ(commun().NbErreurs, 0);
}

TEST_F(OctetEnCaractereTest, EveryByteShowsExactlyOneCharacter) {
    int macrons = 0;
    for (int octet = 0; octet < 256; ++octet) {
        const QString caractere =
            F_OctetHexaEnCaractere(QString::number(octet, 16).rightJustified(2, u'0'), QString());
        ASSERT_EQ(caractere.size(), 1) << octet;
        if (caractere == u"¯"_s) ++macrons;
    }
    // 00-1F, 7F, 9E, A9, B0-FF but five.
    EXPECT_EQ(macrons, 32 + 1 + 2 + 80 - 5);
}

TEST_F(OctetEnCaractereTest, ByteOfTheWrongLengthRecordsF4001) {
    ModuleCommun& m = commun();
    m.NumLigneEnCours = u"00003"_s;
    for (const QString& texte : {u"4"_s, u"123"_s, u""_s}) {
        m.MessageErreurEnCours.clear();
        EXPECT_EQ(F_OctetHexaEnCaractere(texte, u"0A00"_s), QString());
        EXPECT_EQ(m.MessageErreurEnCours, u"err F4001 : L'octet en Hexa passé en paramètre doit "
                                          u"être sur 2 caractères !"_s);
    }
    EXPECT_EQ(m.NbErreurs, 3);
    EXPECT_EQ(m.TabErreursAdresse[3], u"0A00"_s);
    EXPECT_EQ(m.TabErreursNumLigne[3], u"00003"_s);
}

TEST_F(OctetEnCaractereTest, NonHexadecimalPairGivesNothingAndRecordsNothing) {
    for (const QString& texte : {u"4G"_s, u"G4"_s, u"  "_s + u"-1"_s})
        EXPECT_EQ(F_OctetHexaEnCaractere(texte, QString()), QString());
    EXPECT_EQ(commun().NbErreurs, 0);
    EXPECT_TRUE(commun().MessageErreurEnCours.isEmpty());
}
