/*
 * Checks the two kinds of operand byte that name registers: the pair byte of TFR and EXG, with a
 * four-bit code in each half, and the list byte of the stack instructions, with one bit per
 * register. The meaning of one bit in a list depends on the stack in use, so lists are read for S
 * and for U.
 */
#include "m6809/PostBytesRegistres.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

using namespace olbrask::m6809;
using namespace Qt::Literals::StringLiterals;

namespace {

QString texte(std::u16string_view v) {
    return QString::fromUtf16(v.data(), static_cast<qsizetype>(v.size()));
}

TEST(PostBytesRegistres, EachHalfOfAPairNamesThePublishedRegister) {
    // By code, 0 to F; "-" where the code names no register.
    const QStringList noms = u"D X Y U S PC - - A B CC DP - - - -"_s.split(u' ');
    for (int code = 0; code < 16; ++code) {
        // The other half is filled with F, which names no register, so reading the wrong half
        // would give null. Code 0xA is tried as 0xAF, then as 0xFA.
        const RegistrePaire* premier = F_PremierRegistre(code << 4 | 0xF);
        const RegistrePaire* second = F_SecondRegistre(0xF0 | code);
        EXPECT_EQ(premier, second) << code;
        if (noms[code] == u"-"_s) {
            EXPECT_EQ(premier, nullptr) << code;
            continue;
        }
        ASSERT_NE(premier, nullptr) << code;
        EXPECT_EQ(texte(premier->nom()), noms[code]);
        EXPECT_EQ(premier->code, code);
        // Codes 0 to 5 are the 16-bit registers, 8 to 0xB the 8-bit ones.
        EXPECT_EQ(premier->bits, code < 8 ? 16 : 8) << code;
    }
}

TEST(PostBytesRegistres, AListNamesEachBitOnceAndNeverItsOwnStack) {
    const struct {
        Pile pile;
        QStringList parBit; // bit 7 first
    } cas[] = {
        {Pile::S, u"PC U Y X DP B A CC"_s.split(u' ')},
        {Pile::U, u"PC S Y X DP B A CC"_s.split(u' ')},
    };
    for (const auto& c : cas) {
        QStringList parBit(8);
        int tous = 0;
        for (const RegistreListe& r : RegistresListe) {
            EXPECT_NE(r.sur(c.pile), F_RegistreDeLaPile(c.pile));
            tous |= r.bits;
            for (int bit = 0; bit < 8; ++bit) {
                // Only rows with a single bit pass. D covers two bits and would otherwise claim
                // the places of A and B.
                if (r.bits != 1 << bit) continue;
                // Two rows claiming the same bit for one stack would show here.
                EXPECT_TRUE(parBit[7 - bit].isEmpty()) << bit;
                parBit[7 - bit] = texte(F_NomDuRegistre(r.sur(c.pile)));
            }
        }
        EXPECT_EQ(tous, 0xFF);
        EXPECT_EQ(parBit, c.parBit);
    }
    // D is B and A.
    for (const RegistreListe& r : RegistresListe)
        if (r.registre == Registre::D) {
            // 0x04 for B and 0x02 for A.
            EXPECT_EQ(r.bits, 0x06);
        }
    EXPECT_EQ(F_PileDuGroupe(Groupe::ListeRegistresS), Pile::S);
    EXPECT_EQ(F_PileDuGroupe(Groupe::ListeRegistresU), Pile::U);
}

} // namespace
