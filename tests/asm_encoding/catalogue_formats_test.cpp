#include "asm_encoding/CatalogueFormats.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace olbrask::format;
using namespace Qt::Literals::StringLiterals;

namespace {

bool utiliseAdresse(const LigneFormat& l) {
    for (const Coupe& c : l.termes)
        if (c.terme == Terme::Adresse) return true;
    return false;
}

} // namespace

TEST(CatalogueFormats, SeventyRowsInTheOrderOfTrial) {
    const auto catalogue = F_CatalogueFormats();
    ASSERT_EQ(catalogue.size(), 70u);
    int avecAdresse = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const LigneFormat& l = catalogue[i];
        EXPECT_EQ(l.numero, static_cast<int>(i) + 1);
        const int groupe = l.numero <= 9    ? 1
                           : l.numero <= 21 ? 2
                           : l.numero <= 23 ? 3
                           : l.numero <= 29 ? 4
                                            : 5;
        EXPECT_EQ(l.groupe, groupe) << l.numero;
        EXPECT_EQ(utiliseAdresse(l), l.numero <= 29) << l.numero;
        avecAdresse += utiliseAdresse(l);
        EXPECT_EQ(F_LigneFormat(l.nom.toString()), &l);
        // A format divides exactly when its name holds a "/", and then has its own code.
        EXPECT_EQ(!l.divisionParZero.empty(), l.nom.toString().contains(u'/')) << l.numero;
    }
    EXPECT_EQ(avecAdresse, 29);
    EXPECT_EQ(F_LigneFormat(QString()), nullptr);
    EXPECT_EQ(F_LigneFormat(u"AAA+"_s), nullptr);
}

TEST(CatalogueFormats, EachRowTakesItsOwnExampleFirstInItsGroup) {
    for (const LigneFormat& l : F_CatalogueFormats()) {
        const QString exemple = l.exemple.toString();
        std::array<QString, 4> termes;
        const LigneFormat* trouve =
            F_PremierFormat(l.groupe, exemple, F_Positions(exemple), u"1000"_s, termes);
        ASSERT_NE(trouve, nullptr) << l.numero;
        EXPECT_EQ(trouve->numero, l.numero) << exemple.toStdString();
    }
}

TEST(CatalogueFormats, CutsTheTermsFromTheirPositions) {
    struct Cas {
        int groupe;
        QString operande;
        int ligne;
        std::array<QString, 4> termes;
    };
    const Cas cas[] = {
        {5, u"LAB+2"_s, 31, {u"LAB"_s, u"2"_s}},
        {5, u"2*(3+4)"_s, 51, {u"2"_s, u"3"_s, u"4"_s}},
        {5, u"LAB + 2"_s, 31, {u"LAB "_s, u" 2"_s}},
        {1, u"*+2"_s, 2, {u"$1000"_s, u"2"_s}},
        {4, u"5+*"_s, 24, {u"5"_s, u"$1000"_s}},
        {3, u"(2*3)-*"_s, 23, {u"2"_s, u"3"_s, u"$1000"_s}},
        {2, u"(*+2)/4-1"_s, 13, {u"$1000"_s, u"2"_s, u"4"_s, u"1"_s}},
        {2, u"(*-2)*3+1+5"_s, 21, {u"$1000"_s, u"2"_s, u"3"_s, u"1+5"_s}},
        {5, u"(7+3)*2+1"_s, 63, {u"7"_s, u"3"_s, u"2"_s, u"1"_s}},
    };
    for (const Cas& c : cas) {
        std::array<QString, 4> termes;
        const LigneFormat* l =
            F_PremierFormat(c.groupe, c.operande, F_Positions(c.operande), u"1000"_s, termes);
        ASSERT_NE(l, nullptr) << c.operande.toStdString();
        EXPECT_EQ(l->numero, c.ligne) << c.operande.toStdString();
        EXPECT_EQ(termes, c.termes) << c.operande.toStdString();
    }
}

TEST(CatalogueFormats, ARowThatFailsOnABlankTermLeavesItsTerms) {
    const QString operande = u"1+ +2"_s;
    std::array<QString, 4> termes;
    EXPECT_EQ(F_PremierFormat(5, operande, F_Positions(operande), u"1000"_s, termes), nullptr);
    EXPECT_EQ(termes, (std::array<QString, 4>{u"1"_s, u" "_s, u"2"_s, QString()}));
    std::array<QString, 4> aucun;
    EXPECT_EQ(F_PremierFormat(5, u"(1+2)"_s, F_Positions(u"(1+2)"), u"1000"_s, aucun), nullptr);
    EXPECT_EQ(aucun, (std::array<QString, 4>{}));
}

TEST(CatalogueFormats, PositionsOfTheOperatorCharacters) {
    const Positions p = F_Positions(u"(1+2)*3+4-5-6-7/8");
    EXPECT_EQ(p[Position::PO], 1);
    EXPECT_EQ(p[Position::P1], 3);
    EXPECT_EQ(p[Position::PF], 5);
    EXPECT_EQ(p[Position::PFE], 5);
    EXPECT_EQ(p[Position::E1], 6);
    EXPECT_EQ(p[Position::E2], 0);
    EXPECT_EQ(p[Position::P2], 8);
    EXPECT_EQ(p[Position::M1], 10);
    EXPECT_EQ(p[Position::M2], 12);
    EXPECT_EQ(p[Position::D1], 16);
    EXPECT_EQ(p[Position::PFD], 0);
    EXPECT_EQ(p[Position::L], 17);
}
