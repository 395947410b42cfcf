#include "asm_passes/Passe1.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

TEST(ColonneEtiquette, TheFirstEquLineFixesTheLabelColumn) {
    struct Cas {
        QString ligne;
        int colonne; // 0: the line does not count
    };
    const Cas cas[] = {
        {u"LABEL EQU 5"_s, 1}, {u"    VAL   EQU  $10"_s, 5},
        {u" EQU 5"_s, 1},      {u"; X EQU 5"_s, 0},
        {u"X EQU 5 ;c"_s, 1},  {u"00012  0005           X equ 5"_s, 23},
        {u"X EQUATE 5"_s, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(colonneEtiquetteDeLaLigne(c.ligne), c.colonne) << qPrintable(c.ligne);
}

namespace {

class Passe1Ouverture : public test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        drives.makeFolder('C', u"SRC"_s);
        S_CreationFichierIniParDefaut(u"C:\\"_s);
        f.Form_Load();
    }

    void lancer(const QByteArray& source, const QString& adresse = QString()) {
        drives.writeBytes('C', u"SRC/PROG.ASM"_s, source);
        f.txtChemFicAAssembler.Text = u"C:\\SRC\\PROG.ASM"_s;
        f.txt_AdresseDébutAssemblage.Text = adresse;
        f.cmdLancementAssemblage_Click();
    }

    test::TempDrives drives{'C'};
    frm_Affich_Assembleur f;
};

} // namespace

TEST_F(Passe1Ouverture, AMissingSourceShowsA150) {
    f.txtChemFicAAssembler.Text = u"C:\\SRC\\NONE.ASM"_s;
    f.cmdLancementAssemblage_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(
        lastBox().text,
        u"A150 : Erreur n° 53\r\nFichier introuvable\r\nFichier concerné : C:\\SRC\\NONE.ASM"_s);
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_FALSE(ui.hourglass);
}

TEST_F(Passe1Ouverture, ABadStartAddressStopsWithAnEmptyPass1File) {
    struct Cas {
        QString adresse;
        QString code;
    };
    for (const Cas& c : {Cas{u"12"_s, u"A152"_s}, Cas{u"12G4"_s, u"A153"_s}}) {
        ui.boxes.clear();
        lancer("X EQU 5\r\n", c.adresse);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_TRUE(lastBox().text.startsWith(c.code)) << qPrintable(lastBox().text);
        EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Ass01].txt"_s), QByteArray());
        EXPECT_TRUE(drives.exists('C', u"SRC/PROG [OLBRASK v2.12 Ass01].txt"_s));
    }
    EXPECT_EQ(lastBox().text, u"A153 : Si le champ [Adresse Début d'Assemblage] est\r\n"_s
                              u"renseigné, alors ce dernier doit être en hexadécimal."_s);
}

TEST_F(Passe1Ouverture, ASourceWithoutEquShowsA154) {
    lancer("; only comments\r\n  NOP\r\n; X EQU 5\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(
        u"A154 : Ce programme n'a pas de directive d'assemblage EQU.\r\n\r\n"_s));
    EXPECT_TRUE(drives.exists('C', u"SRC/PROG [OLBRASK v2.12 Ass01].txt"_s));
}
