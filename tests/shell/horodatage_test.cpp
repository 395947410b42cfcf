#include "platform/Clock.h"
#include "shell/Horodatage.h"
#include "shell/LectureFichierTexte.h"
#include "shell/ModuleCommun.h"
#include "shell/OctetEnCaractere.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using HorodatageTest = test::ModuleTest;

TEST_F(HorodatageTest, StampOfTheClock) {
    const struct {
        QDateTime moment;
        QString horodatage;
    } cas[] = {
        {QDateTime(QDate(2031, 3, 5), QTime(0, 7, 59)), u"310305_0007"_s},
        {QDateTime(QDate(2024, 12, 31), QTime(9, 5)), u"241231_0905"_s},
        {QDateTime(QDate(2000, 1, 1), QTime(23, 59)), u"000101_2359"_s},
    };
    for (const auto& c : cas) {
        platform::setFixedNow(c.moment);
        EXPECT_EQ(F_HorodatageAAMMJJ_HHMM(), c.horodatage);
    }
}

TEST_F(HorodatageTest, ReadableDate) {
    EXPECT_EQ(F_HorodatageEnDateLisible(u"310305_0007"_s), u"05/03/2031 00:07"_s);
    EXPECT_EQ(F_HorodatageEnDateLisible(u"241231_0905"_s), u"31/12/2024 09:05"_s);
    EXPECT_EQ(F_HorodatageEnDateLisible(QString()), u"  /  /20     :  "_s);
    EXPECT_EQ(F_HorodatageEnDateLisible(u"2412"_s), u"  /12/2024   :  "_s);
}

TEST_F(HorodatageTest, DisplayCharacterOfEachByte) {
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

TEST_F(HorodatageTest, EveryByteShowsExactlyOneCharacter) {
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

TEST_F(HorodatageTest, ByteOfTheWrongLengthRecordsF4001) {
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

TEST_F(HorodatageTest, NonHexadecimalPairGivesNothingAndRecordsNothing) {
    for (const QString& texte : {u"4G"_s, u"G4"_s, u"  "_s + u"-1"_s})
        EXPECT_EQ(F_OctetHexaEnCaractere(texte, QString()), QString());
    EXPECT_EQ(commun().NbErreurs, 0);
    EXPECT_TRUE(commun().MessageErreurEnCours.isEmpty());
}

TEST_F(HorodatageTest, TextFileReadWhole) {
    test::TempDrives drives{'C'};
    drives.writeBytes('C', u"AB.TXT"_s, "A\r\nB");
    drives.writeBytes('C', u"VIDE.TXT"_s, "");
    drives.writeBytes('C', u"LF.TXT"_s, "\xE9\n\nx\n");
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\AB.TXT"_s), u"A\r\nB\r\n"_s);
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\VIDE.TXT"_s), QString());
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\LF.TXT"_s), u"é\r\n\r\nx\r\n"_s);
    EXPECT_EQ(F_LectureFichierTexte(u"C:\\ABSENT.TXT"_s), QString());
}
