/*
 * Checks the functions that build and read a single S1 record, without any window or file. The
 * checksum function works on pairs of digits, the builder puts count and address before the data
 * and the checksum after them, and the reader takes a line apart again or reports one kind of
 * fault. Message boxes matter here: the checksum function opens one for an odd text, while the
 * reader reports through its result and opens none.
 */
#include "file_tools/ChecksumS1S9.h"
#include "file_tools/EnregistrementS1.h"
#include "support/TestSupport.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using EnregistrementS1 = test::ModuleTest;
using D = LectureS1::Defaut;

} // namespace

TEST_F(EnregistrementS1, ChecksumIsTheComplementOfTheLowByteOfTheSum) {
    // The result is $FF minus the low byte of the sum: $02D5 keeps $D5 and gives 2A, and 255 + 1 =
    // 256 keeps 0 and gives FF. With "zz" counted as 0 the sum is $13 + $28 = $3B, hence C4, the
    // same as for "00".
    const struct {
        QString paires, attendu;
    } cas[] = {
        {u"030000"_s, u"FC"_s},     // the end record's fields: sum 3
        {u"0500000000"_s, u"FA"_s}, // sum 5: still two digits
        {u""_s, u"FF"_s},
        {u"FF01"_s, u"FF"_s},                                   // 256: only the low byte counts
        {u"130000285F245F2212226A000424290008237C"_s, u"2A"_s}, // sum $02D5
        {u"13000028zz"_s, u"C4"_s}, // a character that is no upper-case digit counts 0
        {u"1300002800"_s, u"C4"_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(F_CalculCheckSumS1S9(c.paires), c.attendu) << qPrintable(c.paires);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(EnregistrementS1, AnOddTextGivesMinusOneAfterItsOwnBox) {
    // The failure value is the text "-1", which callers can tell from a checksum because no
    // checksum contains a minus sign.
    EXPECT_EQ(F_CalculCheckSumS1S9(u"030"_s), u"-1"_s);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text,
              u"F0301 : La taille de la chaîne de caractère traitée n'a pas une valeur paire !"_s);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Fonction Calcul du CheckSum"_s);
    EXPECT_EQ(lastBox().style, 16);
}

TEST_F(EnregistrementS1, ARecordHoldsCountAddressDataAndChecksum) {
    EXPECT_EQ(enregistrementS1(0, u"285F245F2212226A000424290008237C"),
              u"S1130000285F245F2212226A000424290008237C2A"_s);
    EXPECT_EQ(enregistrementS1(0x38, u"48656C6C6F20776F726C642E0A00"),
              u"S111003848656C6C6F20776F726C642E0A0042"_s);
    EXPECT_EQ(enregistrementS1(0, u"0000"), u"S10500000000FA"_s);
    // A record without data is valid: its count is 3, for the address and the checksum, and 3 +
    // 255 + 255 = $201 gives FE.
    EXPECT_EQ(enregistrementS1(0xFFFF, u""), u"S103FFFFFE"_s);
}

TEST_F(EnregistrementS1, ALineIsReadBackOrTellsWhatIsWrongWithIt) {
    // When a line has several faults, the order of the checks decides. S1020000FD is also longer
    // than its count allows, yet it is reported for the count. The last two lines have 12 and 13
    // characters where $05 calls for 14, yet they are reported for the bad character.
    const struct {
        QString ligne;
        D defaut;
        int adresse;
        QString donnees;
    } cas[] = {
        {u"S1130000285F245F2212226A000424290008237C2A"_s, D::Aucun, 0,
         u"285F245F2212226A000424290008237C"_s},
        {u"s111003848656c6c6f20776f726c642e0a0042"_s, D::Aucun, 0x38,
         u"48656C6C6F20776F726C642E0A00"_s},
        {u"S103FFFFFE"_s, D::Aucun, 0xFFFF, QString()},
        {u"S1130000285F245F2212226A000424290008237C2B"_s, D::CheckSum, 0,
         u"285F245F2212226A000424290008237C"_s},
        {u"S1130000285F245F2212226A000424290008237C"_s, D::Longueur, 0, QString()},
        {u"S1130000285F245F2212226A000424290008237C2A00"_s, D::Longueur, 0, QString()},
        {u"S1130000285F245F2212226A00042429000823"_s, D::Longueur, 0, QString()},
        {u"S1"_s, D::Longueur, 0, QString()},
        {u"S10"_s, D::Longueur, 0, QString()},
        {u"S1020000FD"_s, D::Compte, 0, QString()},
        {u"S1050000 0FA"_s, D::Caractere, 0, QString()},
        {u"S1050000G00FA"_s, D::Caractere, 0, QString()},
    };
    for (const auto& c : cas) {
        const LectureS1 lu = lectureEnregistrementS1(c.ligne);
        EXPECT_EQ(lu.defaut, c.defaut) << qPrintable(c.ligne);
        // Address and data are compared for a good line and for a wrong checksum, where the fields
        // were still read; for the other faults the 0 and the empty string in the table are
        // fillers.
        if (c.defaut != D::Aucun && c.defaut != D::CheckSum) continue;
        EXPECT_EQ(lu.Adresse, c.adresse) << qPrintable(c.ligne);
        EXPECT_EQ(lu.donnees(), c.donnees) << qPrintable(c.ligne);
    }
    const LectureS1 faux = lectureEnregistrementS1(u"S1130000285F245F2212226A000424290008237C2b");
    EXPECT_EQ(faux.CheckSumCalcule, 0x2A);
    // The position counts from 1 over the whole line: 2 characters of type, 2 of count and 4 of
    // address put the G at 9.
    EXPECT_EQ(lectureEnregistrementS1(u"S1050000G00FA").PositionCaractere, 9);
    EXPECT_TRUE(ui.boxes.empty());
}
