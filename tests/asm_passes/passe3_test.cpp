#include "AssemblageTest.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "shell/ModuleCommun.h"
#include "support/TailleLimitee.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

// Texts compared as UTF-8, so that a failure shows them.
#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

// A statement line of the listing: its address and the bytes in its code cells.
struct LigneDeCode {
    int numero; // in the listing, from 1
    int adresse;
    QString mnemonique;
    QString octets;
};

class Passe3 : public test::AssemblageTest {
protected:
    void SetUp() override {
        AssemblageTest::SetUp();
        avecPasse3 = true;
    }

    QStringList listing(const QString& nom = u"PROG"_s) const {
        return sortie(u"Assemblage"_s, nom);
    }
    QByteArray objet(const QString& nom = u"PROG"_s) const {
        return drives.readBytes('C', u"SRC/"_s + nom + u" [OLBRASK v2.12 Code-Objet].txt"_s);
    }
    // The object code without its header blocks.
    QByteArray octetsObjet(const QString& nom = u"PROG"_s) const {
        QByteArray octets;
        for (const QByteArray& ligne : objet(nom).split('\n'))
            if (!ligne.startsWith("Code Objet") && !ligne.startsWith("---"))
                octets += ligne.trimmed();
        return octets;
    }

    // The lines of a listing (line numbers, label width 10) that carry an address.
    static std::vector<LigneDeCode> lignesDeCode(const QStringList& lignes) {
        std::vector<LigneDeCode> code;
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const QString& l = lignes[i];
            bool ok = false;
            const int adresse = l.mid(7, 4).toInt(&ok, 16);
            if (l.startsWith(u'|') || !ok) continue;
            const QString mnemonique = l.mid(42, 6).trimmed();
            QString octets;
            if (mnemonique.isEmpty() ||
                QStringList{u"FCB"_s, u"FDB"_s, u"FCC"_s}.contains(mnemonique))
                octets = l.mid(12, 17); // a data group
            else if (!QStringList{u"EQU"_s, u"SETDP"_s, u"ORG"_s, u"RMB"_s, u"END"_s}.contains(
                         mnemonique))
                octets = l.mid(12, 4) + l.mid(17, 7); // opcode and operand bytes
            octets.remove(u' ');
            code.push_back({static_cast<int>(i + 1), adresse, mnemonique, octets});
        }
        return code;
    }

    void cocher(platform::CheckBox& option) {
        option.Value = 1;
        f.chk_Option_Click(option);
    }

    QStringList codesDesBoites() const {
        QStringList codes;
        for (const auto& b : ui.boxes)
            codes << b.text.left(4);
        return codes;
    }
};

QByteArray source(std::initializer_list<const char*> lignes) {
    QByteArray texte = "V        EQU  2\r\n";
    for (const char* ligne : lignes)
        texte += QByteArray(ligne) + "\r\n";
    return texte;
}

// The message of a line whose address lies below the one calculated before it.
QString messageA314(const QString& adresse, const QString& ligne, const QString& precedente) {
    return u"A314 à l'adresse $"_s + adresse + u" : L'adresse de la ligne courante "_s + ligne +
           u" est inférieure à l'adresse de la ligne précédente.\r\n"_s
           u"|            Adresse calculée de la ligne précédente = $"_s +
           precedente +
           u"\r\n"_s
           u"|                          Adresse de ligne courante = $"_s +
           adresse +
           u"\r\n"_s
           u"|IMPORTANT : Vérifier si il n'y a pas du code derrière cette\r\n"_s
           u"|            adresse, sinon le code objet serai faussé !"_s;
}

// The line of the listing that holds a text.
QString ligneAvec(const QStringList& lignes, const QString& texte) {
    for (const QString& l : lignes)
        if (l.contains(texte)) return l;
    return {};
}

} // namespace

TEST_F(Passe3, ASourceGivesItsListingAndObjectCodeByteForByte) {
    assembler(fixture(u"simple.asm"_s));
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Assemblage].txt"_s),
              fixture(u"simple.lst"_s));
    EXPECT_TRUE(test::memesLignes(listing(), lignesFixture(u"simple.lst"_s)));
    EXPECT_EQ(objet(), fixture(u"simple.obj"_s));
    EXPECT_EQ(codesDesBoites(), QStringList{u"A355"_s});
    // The intermediate files are gone; the backup copy of the source stands beside it.
    EXPECT_FALSE(sortieExiste(u"Ass01"_s));
    EXPECT_FALSE(sortieExiste(u"Ass02"_s));
    EXPECT_FALSE(sortieExiste(u"Tab-Etiquettes"_s));
}

// Each line of the fixture states in its comment the bytes of the published 6809
// encoding; the listing and the object code must hold exactly those.
TEST_F(Passe3, EveryInstructionAndAddressingModeGivesThePublishedBytes) {
    assembler(fixture(u"tous_modes.asm"_s));
    ASSERT_EQ(codesDesBoites(), QStringList{u"A355"_s}) << qPrintable(ui.boxes[0].text.left(900));
    QByteArray attendu;
    int verifiees = 0;
    for (const QString& l : listing()) {
        const qsizetype p = l.indexOf(u"; ="_s);
        if (l.startsWith(u'|') || p < 0) continue;
        const QString octets = l.mid(p + 3).trimmed();
        QString cellules = l.mid(12, 4) + l.mid(17, 7);
        cellules.remove(u' ');
        EXPECT_EQ(cellules, octets) << qPrintable(l);
        attendu += octets.toLatin1();
        ++verifiees;
    }
    EXPECT_EQ(verifiees, 330);
    EXPECT_EQ(octetsObjet(), attendu);
}

// Pass 3 writes for every line the bytes pass 2 made room for, whatever forward
// references the line holds; with option F each byte lands at its own address.
TEST_F(Passe3, EveryLineGetsTheRoomPass2GaveItAndLoadsAtItsAddress) {
    cocher(f.chk_AvecContinuitéAdresseCodeObjet);
    f.txt_AdresseDébutAssemblage.Text = u"0200"_s;
    assembler(fixture(u"avant.asm"_s));
    ASSERT_EQ(codesDesBoites(), QStringList{u"A355"_s}) << qPrintable(ui.boxes[0].text.left(900));
    const QStringList lignes = listing();
    const std::vector<LigneDeCode> code = lignesDeCode(lignes);
    const QByteArray image = objet();
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        if (code[i].octets.isEmpty()) continue;
        if (code[i + 1].mnemonique != u"ORG"_s) {
            EXPECT_EQ(code[i].adresse + code[i].octets.size() / 2, code[i + 1].adresse)
                << qPrintable(lignes[code[i].numero - 1]);
        }
        EXPECT_EQ(image.mid(2 * (code[i].adresse - 0x200), code[i].octets.size()),
                  code[i].octets.toLatin1())
            << qPrintable(lignes[code[i].numero - 1]);
    }
    EXPECT_EQ(image.size(), 2 * (0x301 - 0x200));
    // Forward references take the long forms; backward ones may be short.
    EXPECT_TRUE(ligneAvec(lignes, u"LDA    ZPFIN "_s).contains(u" B6   0280 "_s));
    EXPECT_TRUE(ligneAvec(lignes, u"STA    ZPFIN,X"_s).contains(u" A7   89 0280 "_s));
    EXPECT_TRUE(ligneAvec(lignes, u"LDA    ZPDEB "_s).contains(u" 96   00 "_s));
    EXPECT_TRUE(ligneAvec(lignes, u"LDA    ZPDEB-$1F0,X"_s).contains(u" A6   88 10 "_s));
}

// K and K2 take their values from "*" and a label further down: the lines that use
// them above their EQU keep the long forms in both passes.
TEST_F(Passe3, AConstantDefinedFurtherDownKeepsTheRoomPass2GaveIt) {
    assembler(
        source({"         ORG  $1000", "DEBUT    LDA  K", "         LDA  K2,X", "         NOP",
                "K        EQU  *", "L2       NOP", "K2       EQU  L2-$0F00", "         END"}));
    ASSERT_EQ(codesDesBoites(), QStringList{u"A355"_s}) << qPrintable(ui.boxes[0].text.left(900));
    const QStringList lignes = listing();
    EXPECT_TRUE(ligneAvec(lignes, u"LDA    K "_s).contains(u"1000 B6   1008 "_s));
    EXPECT_TRUE(ligneAvec(lignes, u"LDA    K2,X"_s).contains(u"1003 A6   89 0108 "_s));
    EXPECT_TRUE(ligneAvec(lignes, u"L2 "_s).contains(u"1008 12 "_s));
    EXPECT_EQ(octetsObjet(), "B61008A689010812"
                             "12");
}

TEST_F(Passe3, OptionFFillsGapsFromTheStartAddress) {
    cocher(f.chk_AvecContinuitéAdresseCodeObjet);
    f.txt_AdresseDébutAssemblage.Text = u"1000"_s;
    assembler(source({"         ORG  $1010", "         NOP", "         RMB  2",
                      "         NOP", // after reserved room, no ORG
                      "         SETDP $10", "         ORG  $1016", "         FCB  1,2",
                      "         ORG  $1018",                     // right after the data: useless
                      "         LDY  #1", "         ORG  $1010", // below: A314
                      "         NOP", "         END"}));
    EXPECT_EQ(objet().toStdString(), std::string(32, 'F') + "12"
                                                            "FFFF"
                                                            "12"
                                                            "FFFF"
                                                            "0102"
                                                            "108E0001"
                                                            "12");
    const QStringList lignes = listing();
    EXPECT_TRUE(
        ligneAvec(lignes, u"ORG    $1018"_s)
            .endsWith(u"; <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<< Cette ligne ORG est inutile !"_s));
    EXPECT_EQ(commun().NbErreurs, 1);
    EXPECT_EQ(commun().TabErreursMessage[1], messageA314(u"1010"_s, u"00011"_s, u"101C"_s));
    EXPECT_EQ(codesDesBoites(), QStringList{u"A356"_s});
}

TEST_F(Passe3, AGapNoFillCoversEndsTheAssemblyWithItsBox) {
    cocher(f.chk_AvecContinuitéAdresseCodeObjet);
    const struct {
        const char* debut;
        const char* org;
        QString message;
    } cas[] = {
        {"1000", "         ORG  $0FF0",
         u"A353 : L'adresse du champ [Adresse Début d'Assemblage] $1000 est\r\nsupérieure à "_s
         u"celle du premier ORG du listing $0FF0\r\nElle doit être inférieure ou égale !"_s},
        {"1000", "         ORG  $9000",
         u"A352 : L'écart entre L'adresse du champ [Adresse Début d'Assemblage] $1000\r\net "_s
         u"celle du premier ORG du listing $9000\r\nest supérieur à 32767 !"_s},
        {"", "         ORG  $100\r\n         NOP\r\n         ORG  $8101",
         u"A354 : L'écart entre la dernière adresse calculée $0101\r\net celle la ligne ORG "_s
         u"$8101 à la ligne n°00004  est supérieur à 32767 !"_s},
        // The room of an RMB is a gap as any other.
        {"", "         ORG  $100\r\n         NOP\r\n         RMB  $9000",
         u"A354 : L'écart entre la dernière adresse calculée $0101\r\net celle la ligne ORG "_s
         u"$9101 à la ligne n°00005  est supérieur à 32767 !"_s},
    };
    // A run that stops leaves the outputs of the run before it as they were.
    const QByteArray listingAvant = "earlier listing\r\n";
    const QByteArray objetAvant = "3912";
    drives.writeBytes('C', u"SRC/PROG [OLBRASK v2.12 Assemblage].txt"_s, listingAvant);
    drives.writeBytes('C', u"SRC/PROG [OLBRASK v2.12 Code-Objet].txt"_s, objetAvant);
    for (const auto& c : cas) {
        ui.boxes.clear();
        f.txt_AdresseDébutAssemblage.Text = QString::fromLatin1(c.debut);
        assembler(source({c.org, "         NOP"}));
        const QString texte = c.message + u"\r\n\r\nFin de l'assemblage !"_s;
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(lastBox().text.toStdString(), texte.toStdString());
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Assemblage].txt"_s),
                  listingAvant);
        EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Code-Objet].txt"_s), objetAvant);
        // No last block: the intermediate files stay, no record file, no backup.
        EXPECT_TRUE(sortieExiste(u"Ass01"_s));
        EXPECT_TRUE(sortieExiste(u"Ass02"_s));
        EXPECT_TRUE(f.lampeAllumee(2));
        EXPECT_FALSE(ui.hourglass);
    }
}

TEST_F(Passe3, UnderOptionFAnRmbThatMovesTheCounterBackGivesA314) {
    cocher(f.chk_AvecContinuitéAdresseCodeObjet);
    assembler(source({"         ORG  $1000", "         NOP", "         RMB  $FFFC", "         NOP",
                      "         SWI", "         END"}));
    EXPECT_EQ(codesDesBoites(), QStringList{u"A356"_s});
    ASSERT_EQ(commun().NbErreurs, 1);
    EXPECT_EQ(commun().TabErreursMessage[1], messageA314(u"0FFD"_s, u"00005"_s, u"1001"_s));
    EXPECT_EQ(objet().toStdString(), "123F");
}

TEST_F(Passe3, WithoutOptionFEveryOrgAndTheCodeAfterReservedRoomOpenABlock) {
    assembler(source({"         ORG  $C000", "         NOP", "         RMB  3", "         SWI",
                      "         RMB  0", "         RTS", "         ORG  $E000", "         ABX",
                      "         END"}));
    const QByteArray tirets = QByteArray(41, '-');
    EXPECT_EQ(objet(), "\r\n\r\nCode Objet \xE0 implanter \xE0 l'adresse  $C000\r\n" + tirets +
                           "\r\n12"
                           "\r\n\r\nCode Objet \xE0 implanter \xE0 l'adresse  $C004\r\n" +
                           tirets + "\r\n3F39" +
                           "\r\n\r\nCode Objet \xE0 implanter \xE0 l'adresse  $E000\r\n" + tirets +
                           "\r\n3A");
}

TEST_F(Passe3, LinesGetTheirCellsAndTheirErrorBlocks) {
    QByteArray texte =
        source({"         ORG  $1000", "MOINS    EQU  -40000", "ICI      BRA  *",
                "         BRA  #ICI", "         BRA  LOIN", "         LBRA ICI", "         ASRB",
                "         LDA  <200,X", "         SETDP $20", "         LDA  $2010",
                "         FCB  1,2,3,4,5,6", "SEULE", "", "         NOP ; un commentaire"});
    for (int i = 0; i < 112; ++i) // LOIN 128 bytes beyond the BRA that follows it
        texte += "         NOP\r\n";
    texte += "LOIN     END\r\n";
    assembler(texte);
    ASSERT_FALSE(ui.boxes.empty());
    ASSERT_TRUE(lastBox().text.startsWith(u"A357"_s)) << qPrintable(lastBox().text);
    const QStringList lignes = listing();
    EXPECT_TEXTE(ligneAvec(lignes, u"MOINS"_s).mid(7, 24), u"1000      FFFF63C0      "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"LBRA   ICI"_s).mid(7, 24), u"1006 16   FFF7    1000  "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"ASRB"_s).mid(7, 24), u"1009 57                 "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"SETDP  $20"_s).mid(7, 24), QString(18, u' ') + u"0020  "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"LDA    $2010"_s).mid(7, 24), u"100D 96   10            "_s);
    // After a data statement of two lines a label alone takes the next number.
    EXPECT_TRUE(
        ligneAvec(lignes, u"FCB    1,2,3,4,5,6"_s).startsWith(u"00012  100F 01 02 03 04"_s));
    EXPECT_TRUE(ligneAvec(lignes, u"SEULE"_s).startsWith(u"00014 "_s));
    EXPECT_TRUE(ligneAvec(lignes, u"un commentaire"_s).startsWith(u"00016  1015 12"_s));

    const QString a = u"err %1 à l'adresse $%2 : "_s;
    const QStringList erreurs = {
        a.arg(u"A311"_s, u"1000"_s) +
            u"Bouclage Infini ! Cas d'un bouclage sur l'adresse courante."_s,
        a.arg(u"A303"_s, u"1002"_s) +
            u"Pour les branchements, les symboles #, < ou > ne sont pas admis au début de "_s
            u"l'opérande."_s,
        a.arg(u"A307"_s, u"1004"_s) +
            u"Après calcul de l'opérande, le saut ne peut pas être sur 8 bits. \r\n|       Sa "_s
            u"valeur décimale est égale à 128  ($0080)\r\n|       Choisir un mnémonique de "_s
            u"branchement LONG et relancer l'assemblage."_s,
        a.arg(u"A312"_s, u"100A"_s) +
            u"Après calcul de l'opérande, on doit passer en 16 bits.\r\n|       L'opérande = "_s
            u"$00C8  (200)\r\n|       Mettre le signe  >  devant l'opérande et relancer "_s
            u"l'assemblage."_s,
    };
    ASSERT_EQ(commun().NbErreurs, erreurs.size());
    for (int i = 1; i <= commun().NbErreurs; ++i)
        EXPECT_TEXTE(commun().TabErreursMessage[i], erreurs[i - 1]);
    // The error block keeps the source zones in their columns.
    const qsizetype bloc = lignes.indexOf(u"|00004"_s + QString(25, u' ') +
                                          u"ICI        BRA    *"_s + QString(19, u' ') + u" ;"_s);
    ASSERT_GT(bloc, 0);
    EXPECT_EQ(lignes[bloc - 1], u"|"_s + QString(150, u'#'));
    EXPECT_EQ(lignes[bloc + 1], u"|       "_s + erreurs[0]);
    EXPECT_EQ(lignes[bloc + 2], u"|"_s);
    // The opcode of a branch stopped after its lookup stays in the object code.
    EXPECT_EQ(octetsObjet().left(28).toStdString(), "20"
                                                    "16FFF7"
                                                    "57"
                                                    "A6"
                                                    "9610"
                                                    "010203040506");
}

// Addresses wrap around 64 KB: from the bottom of memory the top is a few bytes behind.
TEST_F(Passe3, BranchesAndPcrOffsetsReachAcrossTheEndOfMemory) {
    assembler(source({"         ORG  $0000", "         BRA  $FFF0", "         LEAX <$FFE4,PCR",
                      "         LBRA $FFF0", "         ORG  $FFF8", "         BRA  $0004",
                      "         LDA  $0010,PCR", "         END"}));
    ASSERT_EQ(codesDesBoites(), QStringList{u"A355"_s}) << qPrintable(ui.boxes[0].text.left(900));
    const QStringList lignes = listing();
    EXPECT_TEXTE(ligneAvec(lignes, u"BRA    $FFF0"_s).mid(7, 24), u"0000 20   EE      FFF0  "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"LEAX   <$FFE4,PCR"_s).mid(7, 24),
                 u"0002 30   8C DF         "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"LBRA   $FFF0"_s).mid(7, 24), u"0005 16   FFE8    FFF0  "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"BRA    $0004"_s).mid(7, 24), u"FFF8 20   0A      0004  "_s);
    EXPECT_TEXTE(ligneAvec(lignes, u"LDA    $0010,PCR"_s).mid(7, 24),
                 u"FFFA A6   8D 0012       "_s);
}

TEST_F(Passe3, OptionsAHAndCChangeWhatTheLinesShow) {
    cocher(f.chk_AvecOptimisation);
    cocher(f.chk_AvecAjoutValDuPCRDansCommentaires);
    cocher(f.chk_SansAdrsBranchDansListing);
    assembler(source({"         ORG  $1000", "ICI      LBRA ICI", "         LDX  <ICI,PCR",
                      "         LDY  <ICI,PCR ; vu {{Val Opérande = 1 soit $01}} fin",
                      "         LDA  ICI,PCR", "         LDA  >5,X", "         SETDP $10",
                      "         LDA  >$1020", "         BNE  ICI", "         END"}));
    const QStringList lignes = listing();
    EXPECT_TEXTE(ligneAvec(lignes, u"LDX    <ICI,PCR"_s).mid(7, 24), u"1003 AE   8C FA         "_s);
    EXPECT_TRUE(ligneAvec(lignes, u"LDX    <ICI,PCR"_s)
                    .endsWith(u" ;    {{Val Opérande = -6 soit $FA}}"_s));
    // The note of an earlier assembly gives way to the new one.
    EXPECT_TRUE(ligneAvec(lignes, u"LDY    <ICI,PCR"_s)
                    .endsWith(u"; vu   fin    {{Val Opérande = -10 soit $F6}}"_s));
    EXPECT_TEXTE(ligneAvec(lignes, u"BNE    ICI"_s).mid(7, 24), u"1015 26   E9            "_s);
    const QString a = u"err %1 à l'adresse $%2 : "_s;
    const QStringList erreurs = {
        a.arg(u"A308"_s, u"1000"_s) +
            u"Après optimisation de l'opérande, le saut peut être sur 8 bits.\r\n|       Sa "_s
            u"valeur décimale est égale à -3  ($FD)\r\n|       Choisir un mnémonique de "_s
            u"branchement COURT et relancer l'assemblage."_s,
        a.arg(u"A302"_s, u"100A"_s) +
            u"Après optimisation de l'opérande, on peut passer en 8 bits.\r\n|       L'opérande "_s
            u"en 8 bits serait = $F3  (-13)\r\n|       Mettre le signe  <  devant l'opérande et "_s
            u"relancer l'assemblage."_s,
        a.arg(u"A313"_s, u"100E"_s) +
            u"Après optimisation de l'opérande, on peut passer en 8 bits.\r\n|       L'opérande = "_s
            u"$05  (5)\r\n|       Mettre le signe  <  devant l'opérande et relancer "_s
            u"l'assemblage."_s,
        a.arg(u"A300"_s, u"1012"_s) +
            u"Après optimisation de l'opérande ($1020),\r\n|       le poids fort de ce dernier "_s
            u"est égal à la valeur déclarée par SETDP ($10)\r\n|     Par contre le type "_s
            u"d'adressage détecté (adressage Etendu) est différent de l'adressage Direct.\r\n|"_s
            u"     Mettre le signe  <  devant l'opérande et relancer l'assemblage."_s,
    };
    ASSERT_EQ(commun().NbErreurs, erreurs.size());
    for (int i = 1; i <= commun().NbErreurs; ++i)
        EXPECT_TEXTE(commun().TabErreursMessage[i], erreurs[i - 1]);
    // The bytes sent before a hint stay: the opcodes, and A300's operand too.
    EXPECT_EQ(octetsObjet().toStdString(), std::string("16"
                                                       "AE8CFA"
                                                       "10AE8CF6"
                                                       "A6"
                                                       "A6"
                                                       "B61020"
                                                       "26E9"));
}

TEST_F(Passe3, OptionGLeavesTheLineNumbersOutButInErrorBlocks) {
    cocher(f.chk_SansNuméroLigneDansListing);
    assembler(source({"; commentaire", "         ORG  $1000", "ICI      NOP",
                      "         FCB  1,2,3,4,5", "SEULE", "         BRA  *", "         END"}));
    const QStringList lignes = listing();
    EXPECT_EQ(lignes[1], QString(24, u' ') + u"; commentaire"_s);
    EXPECT_EQ(lignes[2].left(14), u"1000          "_s);
    EXPECT_EQ(lignes[3].left(15), u"1000 12        "_s);
    EXPECT_EQ(lignes[4].left(16), u"1001 01 02 03 04"_s);
    EXPECT_EQ(lignes[5], u"1005 05                 "_s + QString(39, u' ') + u";"_s);
    EXPECT_TRUE(lignes[6].startsWith(QString(24, u' ') + u"SEULE "_s));
    EXPECT_TRUE(lignes[8].startsWith(u"|00008 "_s));
    EXPECT_TRUE(ligneAvec(lignes, u"|C04"_s).size() > 0);
    EXPECT_TRUE(lignes.contains(u"|"_s + commun().TabErreursMessage[1].split(u"\r\n"_s)[0]));
}

// ---- the last block ----

namespace {

// The lamps as the window shows them each time it is drawn.
struct Lampes {
    bool allumee[5];
};

} // namespace

TEST_F(Passe3, TheLastBlockReportsTheResultTheOptionsTheErrorsAndTheFiles) {
    cocher(f.chk_AvecCréatFicConstantesEtEtiquettes);
    std::vector<Lampes> vues;
    f.Redessiner = [&] {
        Lampes l{};
        for (int i = 0; i < 5; ++i)
            l.allumee[i] = f.lampeAllumee(i + 1);
        vues.push_back(l);
    };
    QByteArray texte = source({"ZETA     EQU  1", "ALPHA    EQU  2", "         ORG  $1000",
                               "FIN      NOP", "DEBUT    NOP"});
    for (int i = 0; i < 12; ++i)
        texte += "         BRA  *\r\n";
    texte += "         END\r\n";
    assembler(texte);
    const QStringList lignes = listing();
    const qsizetype c03 = lignes.indexOf(u"|C03"_s + QString(60, u'_') +
                                         u"A V E C     12     E R R E U R S"_s + QString(60, u'_'));
    ASSERT_GT(c03, 0);
    EXPECT_EQ(lignes[c03 - 1], u"|OLBRASK v2.12 "_s);
    EXPECT_TEXTE(lignes[c03 + 2],
                 u"|  OLBRASK v2.12  Assemblage (phase 3/3)  le  19/12/2026 18:30:05"_s);
    EXPECT_TEXTE(lignes[c03 + 7],
                 u"| [Option D]__AVEC_______Création fichiers constantes et étiquettes"_s);
    const qsizetype c04 = lignes.indexOf(u"|C04"_s + QString(150, u'_'));
    ASSERT_GT(c04, c03);
    EXPECT_TEXTE(lignes[c04 + 1], u"|00007  "_s + commun().TabErreursMessage[1]);
    EXPECT_TEXTE(lignes[c04 + 23], u"|00018  "_s + commun().TabErreursMessage[12]);
    EXPECT_TRUE(lignes.contains(u"|          \\ SRC"_s));
    EXPECT_TRUE(lignes.contains(
        u"|    Nom du fichier après assemblage :    PROG [OLBRASK v2.12 Assemblage].txt"_s));
    EXPECT_EQ(lignes.indexOf(u"|C05"_s + QString(150, u'_')) > c04, true);

    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().style, 64);
    const QString& boite = lastBox().text;
    EXPECT_TRUE(boite.startsWith(u"A357 : Fin de la troisième lecture\r\n\r\n       Fin de "
                                 u"l'assemblage avec 12 erreurs.\r\n\r\n"
                                 u"N° ligne : 00007  Adrs : $1002  code : err A311"_s));
    EXPECT_TRUE(
        boite.endsWith(u"\r\n\r\n\r\n----> On affiche ici que les 10 premières erreurs.\r\n\r\n"
                       u"Voir le récapitulatif à la fin du listing d'assemblage."_s));
    EXPECT_EQ(boite.count(u"N° ligne : "_s), 10);

    // Option D keeps the record files, sorted by name.
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Constantes].txt"_s),
              QByteArray("ALPHA               \t  0002\t  00003\r\n"
                         "V                   \t  0002\t  00001\r\n"
                         "ZETA                \t  0001\t  00002\r\n"));
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Etiquettes].txt"_s),
              QByteArray("DEBUT               \t  1001\t  00006\r\n"
                         "FIN                 \t  1000\t  00005\r\n"));
    // Lamps 3, 4 and 5 light up in turn, and all go off once the box is closed.
    ASSERT_GE(vues.size(), 4u);
    const Lampes& fin = vues.back();
    for (bool l : fin.allumee)
        EXPECT_FALSE(l);
    bool vuesAllumees[5] = {};
    for (const Lampes& v : vues)
        for (int i = 0; i < 5; ++i)
            vuesAllumees[i] |= v.allumee[i];
    for (bool l : vuesAllumees)
        EXPECT_TRUE(l);
    EXPECT_FALSE(ui.hourglass);
}

TEST_F(Passe3, TheClosingBoxTellsNoErrorOrOne) {
    assembler(source({"         NOP", "         END"}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TEXTE(
        lastBox().text,
        u"A355 : Fin de la troisième lecture\r\n\r\n       Fin de l'assemblage SANS erreur."_s);
    EXPECT_TRUE(listing().contains(u"|C03"_s + QString(61, u'_') + u"S A N S    E R R E U R"_s +
                                   QString(64, u'_')));
    ui.boxes.clear();
    assembler(source({"ICI      BRA  *"}));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_TEXTE(ui.boxes[0].text,
                 u"A358 : Pour Info : absence de directive END à la fin de ce programme !"_s);
    EXPECT_EQ(ui.boxes[0].style, 64);
    EXPECT_TEXTE(lastBox().text,
                 u"A356 : Fin de la troisième lecture\r\n\r\n       Fin de l'assemblage avec UNE "_s
                 u"erreur.\r\n\r\nN° ligne : 00002  Adrs : $      code : err A311 à l'adresse "_s
                 u"$     : Bouclage Infini ! Cas d'un bouclage sur l'adresse courante.\r\n\r\n"_s
                 u"\r\n\r\nVoir le récapitulatif à la fin du listing."_s);
    const QStringList lignes = listing();
    const qsizetype a358 = lignes.indexOf(
        u"| >>>>>>>>>>>>> A358 : Abscence de directive END à la fin de ce programme !"_s);
    ASSERT_GT(a358, 0);
    EXPECT_EQ(lignes[a358 - 1], u"|"_s);
    EXPECT_TRUE(lignes.contains(u"|C03"_s + QString(61, u'_') + u"A V E C   U N E   E R R E U R"_s +
                                QString(60, u'_')));
}

TEST_F(Passe3, OptionELeavesTheLastBlockOutAndTheRecordFilesAlone) {
    cocher(f.chk_SansLesCommentairesFinListing);
    cocher(f.chk_AvecCréatFicConstantesEtEtiquettes);
    std::vector<bool> lampe3;
    f.Redessiner = [&] { lampe3.push_back(f.lampeAllumee(3)); };
    assembler(source({"ICI      BRA  *"}));
    const QStringList lignes = listing();
    EXPECT_EQ(lignes.back(),
              u"| >>>>>>>>>>>>> A358 : Abscence de directive END à la fin de ce programme !"_s);
    EXPECT_EQ(lignes.size(), 7);
    EXPECT_FALSE(sortieExiste(u"Tab-Etiquettes"_s));
    EXPECT_FALSE(sortieExiste(u"Tab-Constantes"_s));
    EXPECT_EQ(std::count(lampe3.begin(), lampe3.end(), true), 0);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_TEXTE(lastBox().text,
                 u"A356 : Fin de la troisième lecture\r\n\r\n       Fin de l'assemblage avec UNE "_s
                 u"erreur.\r\n\r\n\r\n\r\nVoir le récapitulatif à la fin du listing."_s);
}

TEST_F(Passe3, OptionBKeepsTheRecordFilesInTableOrderAndPrintsNoTable) {
    cocher(f.chk_SansTableauEnFinDeListing);
    cocher(f.chk_AvecCréatFicConstantesEtEtiquettes);
    assembler(source({"ZETA     EQU  1", "         ORG  $1000", "FIN      NOP", "DEBUT    RTS",
                      "         END"}));
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Constantes].txt"_s),
              QByteArray("V                   \t  0002\t  00001\r\n"
                         "ZETA                \t  0001\t  00002\r\n"));
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Etiquettes].txt"_s),
              QByteArray("FIN                 \t  1000\t  00004\r\n"
                         "DEBUT               \t  1001\t  00005\r\n"));
    EXPECT_TRUE(ligneAvec(listing(), u"|C01"_s).isEmpty());
    EXPECT_TRUE(ligneAvec(listing(), u"|C02"_s).isEmpty());
    // A shorter program after it leaves only its own symbols in the kept files.
    assembler(source({"         NOP", "         END"}));
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Constantes].txt"_s),
              QByteArray("V                   \t  0002\t  00001\r\n"));
    EXPECT_EQ(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Tab-Etiquettes].txt"_s),
              QByteArray());
}

TEST_F(Passe3, TheBackupCopyIsNamedAfterTheSourceAndItsDate) {
    const QDateTime date(QDate(2026, 12, 19), QTime(18, 30, 5));
    const auto dater = [&](const QString& relatif) {
        QFile fichier(drives.host('C', relatif));
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichier.setFileTime(date, QFileDevice::FileModificationTime));
    };
    const QByteArray texte = source({"         NOP", "         END"});
    drives.writeBytes('C', u"ASM/PROG.ASM"_s, texte);
    drives.writeBytes('C', u"A.B/PROG"_s, texte);
    dater(u"ASM/PROG.ASM"_s);
    dater(u"A.B/PROG"_s);
    for (const QString& dossier : {u"ASM"_s, u"A.B"_s}) {
        ASSERT_FALSE(f.dirChoixRépertoire.setPath(u"C:\\"_s + dossier).failed());
        f.filChoixFichier.click(0);
        f.cmdLancementAssemblage_Click();
    }
    EXPECT_EQ(
        drives.readBytes('C', u"ASM/PROG [OLBRASK v2.12 Version-du-19-12-2026 18-30-05].ASM"_s),
        texte);
    // Only the file name is split at its last ".": the copy stays in A.B.
    EXPECT_EQ(
        drives.readBytes('C', u"A.B/PROG [OLBRASK v2.12 Version-du-19-12-2026 18-30-05].txt"_s),
        texte);
    EXPECT_TRUE(drives.exists('C', u"A.B/PROG [OLBRASK v2.12 Assemblage].txt"_s));
    EXPECT_EQ(codesDesBoites(), (QStringList{u"A355"_s, u"A355"_s}));
}

// Two sources whose names differ only in case: each run writes and deletes its own outputs,
// and every file of the other stays as it was.
TEST_F(Passe3, TwinSourcesWhoseNamesDifferInCaseKeepTheirOwnOutputs) {
    cocher(f.chk_AvecCréatFicConstantesEtEtiquettes);
    assembler(source({"ICI      NOP", "         END"}), u"prog.asm"_s);
    std::map<QString, QByteArray> avant;
    for (const QString& nom : fichiersSource())
        avant[nom] = drives.readBytes('C', u"SRC/"_s + nom);
    ASSERT_TRUE(avant.count(u"prog [OLBRASK v2.12 Tab-Etiquettes].txt"_s));

    f.chk_AvecCréatFicConstantesEtEtiquettes.Value = 0;
    f.chk_Option_Click(f.chk_AvecCréatFicConstantesEtEtiquettes);
    assembler(source({"LA       LDA  #1", "         END"}), u"PROG.ASM"_s);
    EXPECT_EQ(codesDesBoites(), (QStringList{u"A355"_s, u"A355"_s}));
    for (const auto& [nom, octets] : avant)
        EXPECT_EQ(drives.readBytes('C', u"SRC/"_s + nom), octets) << qPrintable(nom);
    EXPECT_EQ(octetsObjet(), QByteArray("8601"));
    EXPECT_TRUE(sortieExiste(u"Assemblage"_s));
    EXPECT_EQ(fichiersSource().size(), avant.size() + 4); // source, listing, object, copy
}

TEST_F(Passe3, AListingFedBackAsSourceGivesTheSameObjectCode) {
    for (const QString& nom :
         {u"simple.asm"_s, u"avant.asm"_s, u"tous_modes.asm"_s, u"donnees_longues.asm"_s}) {
        assembler(fixture(nom));
        const QByteArray premier = objet();
        assembler(drives.readBytes('C', u"SRC/PROG [OLBRASK v2.12 Assemblage].txt"_s),
                  u"RELU.ASM"_s);
        EXPECT_EQ(objet(u"RELU"_s).toStdString(), premier.toStdString()) << qPrintable(nom);
        EXPECT_EQ(lastBox().text.left(4), u"A355"_s) << qPrintable(lastBox().text.left(400));
    }
}

// ---- outputs that cannot be opened or written ----

TEST_F(Passe3, AListingOrObjectCodeThatCannotBeOpenedStopsThePass) {
    const struct {
        QString tag, texte;
    } cas[] = {
        {u"Assemblage"_s, u"A350 : Erreur d'accès au chemin/fichier\r\nErreur n°  75"_s},
        {u"Code-Objet"_s, u"A351 : Erreur d'accès au chemin/fichier\r\nErreur n°  75\r\n"_s
                          u"Peut-être revoir la longueur du chemin et du fichier."_s},
    };
    for (const auto& c : cas) {
        ui.boxes.clear();
        const QString dossier = u"SRC/PROG [OLBRASK v2.12 "_s + c.tag + u"].txt"_s;
        drives.makeFolder('C', dossier);
        assembler(source({"         NOP", "         END"}));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_TEXTE(lastBox().text, c.texte);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_FALSE(ui.hourglass);
        EXPECT_TRUE(sortieExiste(u"Ass02"_s));
        QDir().rmdir(drives.host('C', dossier));
    }
}

// The listing is opened first: when the object code cannot be, the listing of the
// run before stays byte for byte, and no temporary file is left beside it.
TEST_F(Passe3, AnObjectCodeThatCannotBeOpenedKeepsTheEarlierListing) {
    assembler(source({"         ORG  $100", "         NOP", "         END"}));
    ASSERT_EQ(codesDesBoites(), QStringList{u"A355"_s});
    const QString nomListing = u"SRC/PROG [OLBRASK v2.12 Assemblage].txt"_s;
    const QByteArray avant = drives.readBytes('C', nomListing);
    const QString nomObjet = u"SRC/PROG [OLBRASK v2.12 Code-Objet].txt"_s;
    QFile::remove(drives.host('C', nomObjet));
    drives.makeFolder('C', nomObjet);

    ui.boxes.clear();
    assembler(source({"         ORG  $200", "         SWI", "         END"}));
    EXPECT_EQ(codesDesBoites(), QStringList{u"A351"_s});
    EXPECT_EQ(drives.readBytes('C', nomListing), avant);
    const QDir dossierSource(drives.host('C', u"SRC"_s));
    EXPECT_EQ(dossierSource.entryList(QDir::Files | QDir::Hidden),
              dossierSource.entryList(QDir::Files));
}

using test::TailleLimitee;

TEST_F(Passe3, AnOutputThatCannotBeWrittenWholeIsReportedAndTheRunNeverEndsWithoutError) {
    QByteArray texte = source({"         ORG  $1000"});
    for (int i = 0; i < 30; ++i)
        texte += "L" + QByteArray::number(i) + "       NOP\r\n";
    texte += "         END\r\n";
    // From pass 3 on, the source (under 600 bytes) and the object code still fit; the
    // listing and the labels file (30 records of 37) do not.
    std::optional<TailleLimitee> limite;
    f.Redessiner = [&] {
        if (!limite && f.lampeAllumee(2)) limite.emplace(1100);
    };
    assembler(texte);
    limite.reset();
    const QStringList codes = codesDesBoites();
    EXPECT_EQ(codes, (QStringList{u"A052"_s, u"A350"_s})) << qPrintable(codes.join(u' '));
    EXPECT_TRUE(ui.boxes[1].text.endsWith(
        u"Fichier concerné : C:\\SRC\\PROG [OLBRASK v2.12 Assemblage].txt"_s));
    EXPECT_TRUE(ui.boxes[0].text.contains(u"\r\nErreur n°  "_s));
    EXPECT_FALSE(sortieExiste(u"Assemblage"_s));
}

// The backup copy is made while the listing ends: its failure is still told after the
// listing's, and the intermediate files go once it is made.
TEST_F(Passe3, FailedOutputsAreToldInTheirOrderWhateverEndsFirst) {
    QByteArray texte = source({"         ORG  $1000"});
    for (int i = 0; i < 30; ++i)
        texte += "L" + QByteArray::number(i) + "       NOP\r\n";
    texte += "         END\r\n";
    drives.writeBytes('C', u"SRC/PROG.ASM"_s, texte);
    const QString date =
        platform::generalDateTimeText(platform::fileDateTime(u"C:\\SRC\\PROG.ASM"_s).dateTime)
            .replace(u'/', u'-')
            .replace(u':', u'-');
    drives.makeFolder('C', u"SRC/PROG [OLBRASK v2.12 Version-du-"_s + date + u"].ASM"_s);
    std::optional<TailleLimitee> limite;
    f.Redessiner = [&] {
        if (!limite && f.lampeAllumee(2)) limite.emplace(1100);
    };
    assembler(texte);
    limite.reset();
    EXPECT_EQ(codesDesBoites(), (QStringList{u"A052"_s, u"A350"_s, u"A360"_s}));
    EXPECT_FALSE(sortieExiste(u"Ass01"_s));
    EXPECT_FALSE(sortieExiste(u"Ass02"_s));
}

TEST_F(Passe3, ARecordFileThatCannotBeOpenedIsReportedAndTheRunNeverEndsWithoutError) {
    for (const QString& tag : {u"Tab-Constantes"_s, u"Tab-Etiquettes"_s}) {
        ui.boxes.clear();
        const QString dossier = u"SRC/PROG [OLBRASK v2.12 "_s + tag + u"].txt"_s;
        drives.makeFolder('C', dossier);
        assembler(source({"DEBUT    NOP", "         END"}));
        EXPECT_EQ(codesDesBoites(), QStringList{u"A052"_s}) << qPrintable(tag);
        EXPECT_TRUE(lastBox().text.endsWith(
            u"\r\nPeut-être revoir la longueur du chemin et du fichier."_s));
        QDir().rmdir(drives.host('C', dossier));
    }
}

TEST_F(Passe3, ABackupCopyThatCannotBeWrittenIsReported) {
    const QByteArray texte = source({"         NOP", "         END"});
    drives.writeBytes('C', u"SRC/PROG.ASM"_s, texte);
    const QString date =
        platform::generalDateTimeText(platform::fileDateTime(u"C:\\SRC\\PROG.ASM"_s).dateTime)
            .replace(u'/', u'-')
            .replace(u':', u'-');
    const QString copie = u"PROG [OLBRASK v2.12 Version-du-"_s + date + u"].ASM"_s;
    drives.makeFolder('C', u"SRC/"_s + copie);
    assembler(texte);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TEXTE(lastBox().text, u"A360 : Erreur d'accès au chemin/fichier\r\nErreur n°  75\r\n"_s
                                 u"Fichier concerné : C:\\SRC\\"_s +
                                     copie);
}
