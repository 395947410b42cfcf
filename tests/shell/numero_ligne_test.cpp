#include "shell/NumeroLigne.h"
#include "support/TestSupport.h"

#include <QLatin1StringView>
#include <QStringView>
#include <limits>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

// Five digits with leading zeros, every digit in its place, as characters or as bytes;
// past 99999 the last five, up to the largest count; nothing is written beyond them.
TEST(NumeroLigne, TheLastFiveDigitsWithLeadingZeros) {
    for (const auto& [numero, attendu] :
         {std::pair{0u, u"00000"_s},
          {7u, u"00007"_s},
          {42u, u"00042"_s},
          {305u, u"00305"_s},
          {4060u, u"04060"_s},
          {10203u, u"10203"_s},
          {98765u, u"98765"_s},
          {99999u, u"99999"_s},
          {100000u, u"00000"_s},
          {123456u, u"23456"_s},
          {std::numeric_limits<std::uint32_t>::max(), u"67295"_s}}) {
        char16_t ligne[ChiffresNumeroLigne + 1];
        ligne[ChiffresNumeroLigne] = u'|';
        ecrireNumeroLigne(ligne, numero);
        EXPECT_EQ(QStringView(ligne, ChiffresNumeroLigne + 1), attendu + u'|') << numero;
        char octets[ChiffresNumeroLigne + 1];
        octets[ChiffresNumeroLigne] = '|';
        ecrireNumeroLigne(octets, numero);
        EXPECT_EQ(QLatin1StringView(octets, ChiffresNumeroLigne + 1), attendu + u'|') << numero;
    }
}

// From every number, through every carry and past 99999, the next one in place is the one
// the writer gives, as characters or as bytes.
TEST(NumeroLigne, TheNextNumberInPlaceIsTheOneWrittenWhole) {
    char16_t ligne[ChiffresNumeroLigne];
    char octets[ChiffresNumeroLigne];
    ecrireNumeroLigne(ligne, 0);
    ecrireNumeroLigne(octets, 0);
    for (std::uint32_t numero = 1; numero <= 200010; ++numero) {
        avancerNumeroLigne(ligne);
        avancerNumeroLigne(octets);
        char16_t attendu[ChiffresNumeroLigne];
        ecrireNumeroLigne(attendu, numero);
        ASSERT_EQ(QStringView(ligne, ChiffresNumeroLigne),
                  QStringView(attendu, ChiffresNumeroLigne))
            << numero;
        ASSERT_EQ(QLatin1StringView(octets, ChiffresNumeroLigne),
                  QStringView(attendu, ChiffresNumeroLigne))
            << numero;
    }
}
