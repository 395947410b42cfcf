#include "AssemblageTest.h"
#include "shell/ModuleCommun.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class MauvaisesEntrees : public test::AssemblageTest {
protected:
    void SetUp() override {
        AssemblageTest::SetUp();
        avecPasse3 = true;
    }

    // Files of the drive outside C:\SRC, and inside it, after a run.
    QStringList fichiersHorsSource() const {
        QStringList noms = drives.files('C');
        for (const QString& nom : drives.files('C', u"WINDOWS"_s))
            noms.append(u"WINDOWS/"_s + nom);
        return noms;
    }
    QString premiereBoite() const { return ui.boxes.empty() ? QString() : ui.boxes[0].text; }
};

} // namespace

TEST_F(MauvaisesEntrees, AnyBytesEndInRecordedErrorsOrAResultBesideTheSource) {
    struct Cas {
        QByteArray source;
        QString boite; // the code of the first box, empty for none
    };
    const QByteArray longue(100 * 1024, 'A');
    const Cas cas[] = {
        {"X EQU 5\r\n  NOP\0\0 ;\0\r\n\0\0\0\r\n"_ba, u"A155"_s},
        {"V EQU 5\r\n\xE9t\xE9 NOP ; \x81\x8D\x8F\x90\x9D\xFF\r\n"_ba, u"A358"_s},
        {"V EQU 5\rLOOP NOP\r  BRA LOOP\r"_ba, u"A358"_s},
        {"V EQU 5\r\n  ORG $FFFF\r\n  LDX ,X\r\n  LBRA V\r\n  END\r\n"_ba, u"A355"_s},
        {"V EQU 5\r\n"_ba + longue + "\r\n  NOP ;"_ba + longue + "\r\n  LDA #"_ba + longue +
             "\r\n"_ba,
         u"A155"_s},
        {"; only\r\n; comments\r\n"_ba, u"A154"_s},
        {"  NOP\r\n  RTS\r\n"_ba, u"A154"_s},
        {""_ba, u"A154"_s},
    };
    const QStringList avant = fichiersHorsSource();
    for (const Cas& c : cas) {
        ui.boxes.clear();
        assembler(c.source);
        EXPECT_EQ(premiereBoite().left(4), c.boite) << qPrintable(premiereBoite().left(300));
        // Every run that reaches pass 3 ends with its closing box.
        if (c.boite == u"A358"_s) {
            EXPECT_TRUE(lastBox().text.startsWith(u"A35"_s));
        }
        EXPECT_FALSE(f.AssemblageEnCours);
        EXPECT_FALSE(ui.hourglass);
    }
    EXPECT_EQ(fichiersHorsSource(), avant);
    for (const QString& nom : fichiersSource())
        EXPECT_TRUE(nom == u"PROG.ASM"_s || nom.startsWith(u"PROG [OLBRASK v2.12 "_s))
            << qPrintable(nom);
}

TEST_F(MauvaisesEntrees, LabelsBeyondTheTableAreErrorsOfTheirLines) {
    QByteArray source = "V EQU 5\r\n";
    for (int i = 1; i <= 5000; ++i)
        source += "L" + QByteArray::number(i) + " NOP\r\n";
    assembler(source);
    EXPECT_EQ(commun().NbEtiquettes, MaxSymboles);
    EXPECT_EQ(commun().NbErreurs, 3000);
    EXPECT_TRUE(
        commun().TabErreursMessage[1].startsWith(u"err A101 : Le tableau des étiquettes"_s));
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"02002"_s);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(
        lastBox().text.startsWith(u"A155 : Fin de la première lecture avec 3000 erreur(s)"_s));
    EXPECT_TRUE(lastBox().text.contains(u"----> On affiche ici que les 10 premières erreurs."_s));
}

TEST_F(MauvaisesEntrees, ASourceBeyondLine99999StopsWithOneClearError) {
    QByteArray source = "V EQU 5\r\n";
    for (int i = 0; i < 100000; ++i)
        source += "  NOP\r\n";
    assembler(source);
    EXPECT_EQ(commun().NbErreurs, 1);
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"99999"_s);
    EXPECT_TRUE(
        commun().TabErreursMessage[1].startsWith(u"err A110 : Le programme dépasse 99999"_s));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(u"A155"_s));
    EXPECT_FALSE(sortieExiste(u"Ass02"_s));
}

// A name the folder takes gives a whole run: a blank at its end, or a length that leaves
// the longest output, the dated backup, at the system's limit of 255 bytes.
TEST_F(MauvaisesEntrees, SourceNamesAtTheEdgesGiveAWholeRunAndADatedBackup) {
    const QString debutCopie = u" [OLBRASK v2.12 Version-du-"_s;
    for (const QString& tronc : {u"BLANC"_s, QString(255 - 51, u'L')}) {
        const QString nom = tronc + (tronc.size() > 5 ? u".ASM"_s : u".ASM "_s);
        ui.boxes.clear();
        const QByteArray source = "V EQU 5\r\n  NOP\r\n  END\r\n";
        assembler(source, nom);
        EXPECT_EQ(lastBox().text.left(4), u"A355"_s) << qPrintable(lastBox().text);
        QStringList copies;
        for (const QString& fichier : fichiersSource())
            if (fichier.startsWith(tronc + debutCopie)) copies.append(fichier);
        ASSERT_EQ(copies.size(), 1) << tronc.size();
        // The date of the source: dd-MM-yyyy HH-mm-ss.
        EXPECT_EQ(copies[0].size(), tronc.size() + debutCopie.size() + 19 + 5);
        EXPECT_EQ(drives.readBytes('C', u"SRC/"_s + copies[0]), source);
        EXPECT_TRUE(sortieExiste(u"Assemblage"_s, tronc));
    }
}
