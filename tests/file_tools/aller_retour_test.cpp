/*
 * Runs a binary through both file windows and back, to show that their formats agree. The
 * operations window turns it into hexadecimal text, the S1S9 window turns that text into records,
 * and the same window turns the records into text again. Each step takes as input the file named
 * by the previous step's CheminSortie.
 */
#include "OutilsTest.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "platform/Cp1252.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using AllerRetour = test::OutilsTest;

QString nomDe(const QString& chemin) {
    return chemin.section(u'\\', -1);
}

} // namespace

// A binary through G, then into S1 records and back: the same hexadecimal text.
TEST_F(AllerRetour, ABinaryComesBackAsItsHexadecimalText) {
    // 5000 bytes make 10000 digits, and from $E000 they end at $F387, inside the 64 KB the
    // addresses can reach.
    QByteArray binaire;
    for (int i = 0; i < 5000; ++i)
        binaire += static_cast<char>((i * 37) ^ (i >> 3));
    ecrire(u"PROG.BIN"_s, binaire);

    frm_Trait_Sur_Fichiers operations;
    operations.Form_Load();
    choisir(operations, u"PROG.BIN"_s);
    operations.cmd_G_ConversFicBinaireEnFicCodeHexa_Click();
    const QByteArray hexa = sortie(operations);
    ASSERT_EQ(hexa, binaire.toHex().toUpper());

    // 2 and 98 are the smallest and largest sizes accepted. With 16 and 98 the last record is
    // shorter than the others: 5000 leaves 8 bytes over 16, and 2 over 98.
    for (const QString& taille : {u"2"_s, u"16"_s, u"98"_s}) {
        frm_Affich_Trait_Fic_S1S9 s1s9;
        s1s9.Form_Load();
        choisir(s1s9, nomDe(operations.CheminSortie));
        s1s9.txtAdrsImplantationDépart.Text = u"E000"_s;
        s1s9.txtTailleSegmentEnOctets.Text = taille;
        s1s9.cmdTraitFicTxtEnS1S9_Click();
        // Stop here on a refusal, since the next choice relies on the output file existing.
        ASSERT_EQ(lastBox().style, 64) << qPrintable(lastBox().text);
        choisir(s1s9, nomDe(s1s9.CheminSortie));
        s1s9.cmdTraitFicTxtS1S9EnTxt_Click();
        ASSERT_EQ(lastBox().style, 64) << qPrintable(lastBox().text);
        EXPECT_EQ(platform::decodeCp1252(sortie(s1s9)),
                  u"Ce programme a été implanté en $E000\r\n"_s + QString::fromLatin1(hexa))
            << qPrintable(taille);
    }
}
