#include "platform/Hexa.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <gtest/gtest.h>

namespace hexa = olbrask::hexa;
using namespace Qt::Literals::StringLiterals;

// Every character a text may hold, beyond ASCII too, and every byte: only "0" to "9" and
// "A" to "F" are digits in capitals, and "a" to "f" besides in either case.
TEST(Hexa, ReadsTheDigitsOfEitherCaseOrOfCapitalsOnly) {
    const QString majuscules = u"0123456789ABCDEF"_s;
    const QString minuscules = u"0123456789abcdef"_s;
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const auto c = static_cast<char16_t>(u);
        const int enCapitale = static_cast<int>(majuscules.indexOf(QChar(c)));
        const int enMinuscule = static_cast<int>(minuscules.indexOf(QChar(c)));
        EXPECT_EQ(hexa::chiffreMajuscule(c), enCapitale) << int(u);
        EXPECT_EQ(hexa::chiffre(QChar(c)), enCapitale >= 0 ? enCapitale : enMinuscule) << int(u);
        EXPECT_EQ(hexa::majuscule(c), enMinuscule >= 10 ? majuscules[enMinuscule].unicode() : c)
            << int(u);
        // A byte of a file stands for the character of its code, below 128 the same.
        if (u > 0xFF) continue;
        const char octet = static_cast<char>(u);
        EXPECT_EQ(hexa::chiffre(octet), u < 0x80 ? hexa::chiffre(c) : -1) << int(u);
        EXPECT_EQ(hexa::chiffreMajuscule(octet), u < 0x80 ? hexa::chiffreMajuscule(c) : -1)
            << int(u);
        EXPECT_EQ(hexa::majuscule(octet), static_cast<char>(u < 0x80 ? hexa::majuscule(c) : u))
            << int(u);
    }
}

// As characters or as the bytes of a file alike.
TEST(Hexa, ReadsBytesAndWordsOfTheirExactLength) {
    struct Cas {
        QString texte;
        int octet, octetMajuscule, mot, motMajuscule;
    };
    const Cas cas[] = {
        {u"00"_s, 0, 0, -1, -1},
        {u"fF"_s, 255, -1, -1, -1},
        {u"A5"_s, 0xA5, 0xA5, -1, -1},
        {u"1G"_s, -1, -1, -1, -1},
        {u"1"_s, -1, -1, -1, -1},
        {u""_s, -1, -1, -1, -1},
        {u"FFFF"_s, -1, -1, 0xFFFF, 0xFFFF},
        {u"c0de"_s, -1, -1, 0xC0DE, -1},
        {u"12 4"_s, -1, -1, -1, -1},
        {u"1234"_s, -1, -1, 0x1234, 0x1234},
        {u"12345"_s, -1, -1, -1, -1},
        {u"\u0661\u0662"_s, -1, -1, -1, -1}, // digits of another script
        {u"\u00B9A"_s, -1, -1, -1, -1},      // a superscript one, a byte of its own
        {u"A\u00E9C0"_s, -1, -1, -1, -1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(hexa::octet(c.texte), c.octet) << c.texte.toStdString();
        EXPECT_EQ(hexa::octetMajuscule(c.texte), c.octetMajuscule) << c.texte.toStdString();
        EXPECT_EQ(hexa::mot(c.texte), c.mot) << c.texte.toStdString();
        EXPECT_EQ(hexa::motMajuscule(c.texte), c.motMajuscule) << c.texte.toStdString();
        // The same text as the bytes a file holds it in, one for each character.
        const QByteArray octets = c.texte.toLatin1();
        EXPECT_EQ(hexa::octet(octets), c.octet) << c.texte.toStdString();
        EXPECT_EQ(hexa::octetMajuscule(octets), c.octetMajuscule) << c.texte.toStdString();
        EXPECT_EQ(hexa::mot(octets), c.mot) << c.texte.toStdString();
        EXPECT_EQ(hexa::motMajuscule(octets), c.motMajuscule) << c.texte.toStdString();
    }
}

// The digits written, as characters or as bytes, are those Qt writes, in capitals, with
// leading zeros; only the low bits asked for are written, and each byte's pair in the
// table is its own.
TEST(Hexa, WritesTheLowDigitsInCapitalsWithLeadingZeros) {
    for (std::uint32_t v : {0u, 1u, 0xAu, 0xFFu, 0x100u, 0xBEEFu, 0x12345u, 0xFFFFFFFFu})
        for (int n = 1; n <= 8; ++n) {
            char16_t chiffres[8] = {};
            char octets[8] = {};
            EXPECT_EQ(hexa::ecrireChiffres(chiffres, v, n), chiffres + n);
            EXPECT_EQ(hexa::ecrireChiffres(octets, v, n), octets + n);
            const std::uint32_t bas = n == 8 ? v : v & ((1u << (4 * n)) - 1);
            const QString attendu = QString::number(bas, 16).toUpper().rightJustified(n, u'0');
            EXPECT_EQ(QStringView(chiffres, n), attendu) << v << " " << n;
            EXPECT_EQ(QLatin1StringView(octets, n), attendu) << v << " " << n;
            if (n > 4) continue;
            // Held on the stack, read as a view.
            const auto s = static_cast<std::int32_t>(v);
            EXPECT_EQ(QStringView(hexa::ChiffresDe<QChar>(s, n)), attendu) << v << " " << n;
            const hexa::ChiffresDe<char> tenus(s, n);
            EXPECT_EQ(QLatin1StringView(QByteArrayView(tenus)), attendu) << v << " " << n;
        }
    EXPECT_TRUE(QStringView(hexa::ChiffresDe<QChar>()).isEmpty());
    EXPECT_TRUE(QByteArrayView(hexa::ChiffresDe<char>()).isEmpty());
    for (std::uint32_t v = 0; v < 0x300; ++v) {
        const QString attendu = QString::number(v & 0xFF, 16).toUpper().rightJustified(2, u'0');
        char16_t paire[2] = {};
        char octets[2] = {};
        EXPECT_EQ(hexa::ecrireOctet(paire, v), paire + 2);
        EXPECT_EQ(hexa::ecrireOctet(octets, v), octets + 2);
        EXPECT_EQ(QStringView(paire, 2), attendu) << v;
        EXPECT_EQ(QLatin1StringView(octets, 2), attendu) << v;
        EXPECT_EQ(QStringView(hexa::paireDe(v), 2), attendu) << v;
        EXPECT_EQ(hexa::chiffreDe(v), attendu[1].unicode()) << v;
    }
    EXPECT_EQ(hexa::paireDe(0x1A7), hexa::paireDe(0xA7)); // held once
}
