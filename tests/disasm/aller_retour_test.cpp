#include "DesassemblageTest.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "platform/Cp1252.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "support/ImageCodeObjet.h"
#include "support/ImageEntree.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// The listing of a run given back to the assembler, label zone 20 and operand zone 70;
// its object code must hold the input's bytes at their addresses, the gaps standing for
// the $FF the listing frames.
class AllerRetour : public test::DesassemblageTest {
protected:
    ::testing::AssertionResult allerRetour(const QByteArray& entree, const QString& debut) {
        ui.boxes.clear();
        desassembler(entree, debut);
        if (ui.boxes.empty() || !ui.boxes.back().text.startsWith(u"D05"_s))
            return ::testing::AssertionFailure() << "the disassembly did not end";
        const QString listing = f.NomFicResultat;
        ModuleCommun& m = commun();
        m.RepertoireAssembleur = u"C:\\SRC"_s;
        m.TailleEtiquette = u"20"_s;
        m.TailleOperande = u"70"_s;
        S_EcritureFichierIni();
        frm_Affich_Assembleur assembleur;
        assembleur.Form_Load();
        assembleur.filChoixFichier.Refresh();
        assembleur.filChoixFichier.click(
            static_cast<int>(assembleur.filChoixFichier.List().indexOf(listing)));
        ui.boxes.clear();
        assembleur.cmdLancementAssemblage_Click();
        for (const auto& boite : ui.boxes)
            if (!boite.text.startsWith(u"A355 : "_s) && !boite.text.startsWith(u"A358 : "_s))
                return ::testing::AssertionFailure()
                       << "the assembler says: " << qPrintable(boite.text.left(1500));
        const QString objet = platform::decodeCp1252(drives.readBytes(
            'C', u"SRC/"_s + listing.chopped(4) + u" [OLBRASK v2.12 Code-Objet].txt"_s));
        const int adresse = debut.toInt(nullptr, 16);
        const std::string ecarts = test::ecartsAvecLEntree(test::imageDeLEntree(entree, adresse),
                                                           adresse, test::imageDuCodeObjet(objet));
        if (!ecarts.empty()) return ::testing::AssertionFailure() << ecarts;
        return ::testing::AssertionSuccess();
    }
};

// The check itself: a missing $FF passes only where the listing frames one.
TEST(ControleAllerRetour, OnlyTheFillerAndTheBlocksMayBeMissing) {
    struct Cas {
        const char* entree;
        int debut;
        std::map<int, int> objet;
        bool accepte;
    };
    const Cas cas[] = {
        {"FFFF12", 0x0100, {{0x0102, 0x12}}, true},
        {"FF{;xy}}FFFFFF12", 0x0100, {{0x0104, 0x12}}, true},
        {"12FFFFFF34", 0x0100, {{0x0100, 0x12}, {0x0104, 0x34}}, true},
        {"12FFFFFFFFFFFF", 0x0100, {{0x0100, 0x12}}, true},
        {"12FF", 0x0100, {{0x0100, 0x12}}, false},
        {"12FFFFFF34", 0x0100, {{0x0100, 0x12}, {0x0103, 0xFF}, {0x0104, 0x34}}, false},
        {"12{-FF}}FFFFFF", 0x0100, {{0x0100, 0x12}}, false},
        {"12{_FFFFFF}}", 0x0100, {{0x0100, 0x12}}, false},
        {"12FFFFFF", 0xFFE8, {{0xFFE8, 0x12}}, true},
        {"12FFFFFF", 0xFFEA, {{0xFFEA, 0x12}}, false},
        {"FFFFFFFF", 0xFFE9, {{0xFFEB, 0xFF}, {0xFFEC, 0xFF}}, true},
        {"FFFFFFFF", 0xFFE9, {}, false},
        {"12", 0x0100, {{0x0100, 0x12}, {0x0101, 0x12}}, false},
        {"12", 0x0100, {{0x0100, 0x13}}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(test::ecartsAvecLEntree(test::imageDeLEntree(c.entree, c.debut), c.debut, c.objet)
                      .empty(),
                  c.accepte)
            << c.entree << " at " << c.debut;
}

TEST_F(AllerRetour, EveryInstructionInEveryModeAssemblesBackIntoItsBytes) {
    QByteArray entree;
    bool dansLeBloc = false;
    for (const QString& ligne : lignesFixture(u"../../asm_passes/fixtures/tous_modes.asm"_s)) {
        if (ligne.contains(u"ORG"_s)) dansLeBloc = ligne.contains(u"$2000"_s);
        const qsizetype p = ligne.indexOf(u"; ="_s);
        if (dansLeBloc && p >= 0) entree += ligne.mid(p + 3).trimmed().toLatin1();
    }
    EXPECT_TRUE(allerRetour(entree, u"2000"_s));
}

TEST_F(AllerRetour, EachFormTheListingMendsAssemblesBackIntoItsBytes) {
    struct Cas {
        const char* nom;
        QByteArray entree;
        QString debut;
    };
    const Cas cas[] = {
        // Labels at the targets of every kind of branch and jump, before and after them.
        {"labels",
         "2000"
         "8D06"
         "170003"
         "7E1000"
         "BD100B"
         "16FFF1"
         "1027FFEE"
         "39"
         "9D0B"
         "0E00",
         u"1000"_s},
        // Offsets whose value alone would choose another size.
        {"sizes",
         "A68805"
         "A68900"
         "12"
         "A69800"
         "A6990005"
         "A68C05"
         "A69C05"
         "308D0001"
         "B60012"
         "7E0012"
         "F60012"
         "39",
         u"0010"_s},
        // The bytes before the vectors, and the vectors.
        {"vectors",
         "12345678 9AF000E0011234567890ABCDEF01"
         "2345",
         u"FFEB"_s},
        {"one byte before", "01F000", u"FFEF"_s},
        // A tag or an open tag first at the vectors: the listing still starts with its ORG.
        {"tag at the vectors", "{-12}}{=1234}}", u"FFF0"_s},
        {"comment then tag at the vectors", "{;ab}}{-12}}", u"FFF0"_s},
        {"open tag at the vectors", "{-12", u"FFF0"_s},
        {"text at the vectors", "{_41}}12", u"FFF0"_s},
        // Texts that FCC cannot hold as they are.
        {"texts",
         "{_48454C4C4F}}"
         "{_22413B427C43}}"
         "{_00410D0A4142FF}}"
         "{_}}"
         "{_30313233343536373839303132333435363738393031323334353637383930313233343536373839}}"
         "39",
         u"3000"_s},
        // An empty text where a branch lands: its line takes no label.
        {"empty text at a target", "{_}}20FE", u"0200"_s},
        {"empty text after a target", "2000{_}}12", u"0200"_s},
        // Targets inside an instruction and outside the range.
        {"targets",
         "20018E1234"
         "2070"
         "BD0000"
         "17FFF0",
         u"4000"_s},
        // Bytes no table holds, and instructions cut by the end of the input.
        {"undecoded",
         "87"
         "A687"
         "1020"
         "8E12",
         u"5000"_s},
        {"prefix at the end", "1210", u"5000"_s},
        // No operand of two bytes: no constant, no EQU but the listing's own.
        {"no constant",
         "12"
         "39",
         u"6000"_s},
        // Instructions the assembler writes with other bytes.
        {"other forms",
         "1F81"
         "1E9B"
         "3400"
         "3500"
         "A600"
         "A620"
         "A6AC05"
         "A6CD0001"
         "A6FC05",
         u"7000"_s},
        // Filler, blocks, tags and comments, control characters in them.
        {"zones",
         "FFFFFF"
         "12"
         "FFFFFFFFFFFF"
         "39"
         "{-12}}"
         "{=1234}}"
         "{;a\tbc}}"
         "{*c\rde}}"
         "{/e\nfg}}"
         "12"
         "FFFFFF",
         u"0100"_s},
        // A tag open at the end keeps its bytes.
        {"open tag", "12{_4142", u"0200"_s},
        // Unprogrammed memory alone: no line but the header's, below the vectors.
        {"filler alone", "FFFFFF", u"0100"_s},
        {"filler into the vectors", QByteArray("FF").repeated(32), u"FFE0"_s},
        // Tags that reach the bytes before the vectors and the vectors are cut there.
        {"text before the vectors", "{_4142434445464748}}F000E000", u"FFE8"_s},
        {"text into the vectors", "{_414243444546}}", u"FFE8"_s},
        {"words of the vectors", "{=F000}}{=F002}}{-F0}}{-04}}{=F0}}{=06F0}}{_08}}", u"FFF0"_s},
        {"word cut by the bytes before the vectors", "{=1234}}56789ABC", u"FFEA"_s},
        {"bytes and comments at the vectors", "{-12}}{;ab}}{-34}}{/cd}}5678", u"FFEE"_s},
    };
    for (const Cas& c : cas) {
        QByteArray entree = c.entree;
        entree.replace(' ', "");
        EXPECT_TRUE(allerRetour(entree, c.debut)) << c.nom;
    }
}

// What the assembler's tables and line count take: the listing names no more labels
// and constants than its tables hold, and numbers no more lines than it reads.
TEST_F(AllerRetour, LargeListingsStayWithinWhatTheAssemblerTakes) {
    // 2 100 branches each to the next line, the last one beyond the input.
    EXPECT_TRUE(allerRetour(QByteArray("2000").repeated(2100), u"1000"_s));
    EXPECT_EQ(
        resultat().filter(u"|  Note : 107 adresses de branchement restent en hexadécimal"_s).size(),
        1);
    // 1 100 addresses named by extended loads.
    QByteArray chargements;
    for (int i = 0; i < 1100; ++i)
        chargements += "B6" + QByteArray::number(0x8000 + i, 16).toUpper();
    EXPECT_TRUE(allerRetour(chargements, u"1000"_s));
    EXPECT_EQ(resultat().filter(u"EQU    $"_s).size(), 1000);
    EXPECT_EQ(resultat().filter(u"|  Note : la table des constantes est pleine"_s).size(), 1);
    // 40 000 RTS, each with its separator: the lines of comment alone that would pass
    // line 99 999 lose their numbers, and only they; the header keeps its own.
    EXPECT_TRUE(allerRetour(QByteArray("39").repeated(40000), u"1000"_s));
    const QStringList lignes = resultat();
    EXPECT_EQ(lignes.filter(QRegularExpression(u"^\\d{5}"_s)).size(), 99999);
    EXPECT_TRUE(lignes[0].startsWith(u"00001 "_s));
    EXPECT_TRUE(lignes[9].startsWith(u"00010 "_s));
    const qsizetype premierSansNumero = lignes.indexOf(QRegularExpression(u"\\|    .*"_s));
    ASSERT_GT(premierSansNumero, 0);
    // Numbered one after the other; past the first line without a number, statements only.
    int numero = 0, horsSuite = 0, commentairesNumerotes = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (lignes[i].startsWith(u'|')) continue;
        horsSuite += lignes[i].left(5).toInt() != ++numero;
        commentairesNumerotes += i > premierSansNumero && !lignes[i].contains(u" RTS "_s);
    }
    EXPECT_EQ(numero, 99999);
    EXPECT_EQ(horsSuite, 0);
    EXPECT_EQ(commentairesNumerotes, 0);
    // 3 001 bytes no table holds: the error table keeps the first 3 000, and says so; the
    // listing keeps every error line and every byte.
    f.chk_AvecImpEnsembleErreurFinListing.Value = 1;
    EXPECT_TRUE(allerRetour(QByteArray("87").repeated(3001), u"1000"_s));
    f.chk_AvecImpEnsembleErreurFinListing.Value = 0;
    const QStringList erreurs = resultat();
    EXPECT_EQ(erreurs.filter(u"|--->"_s).size(), 3001);
    EXPECT_EQ(erreurs.filter(QRegularExpression(u"^\\|\\d{5}  err S0401"_s)).size(), 3000);
    EXPECT_EQ(erreurs
                  .filter(u"|  Note : la table des erreurs est pleine (3000 erreurs) : les "_s
                          u"erreurs suivantes (1 de plus) sont dans le listing, mais pas dans "_s
                          u"cette table."_s)
                  .size(),
              1);
    EXPECT_EQ(erreurs.back(), u"|D058 : Fin du désassemblage AVEC 3001 erreurs."_s);
    // 110 000 empty texts, which hold no byte: their lines are comments alone as well.
    EXPECT_TRUE(allerRetour(QByteArray("{_}}").repeated(110000) + "12", u"1000"_s));
    EXPECT_EQ(resultat().filter(QRegularExpression(u"^\\d{5}"_s)).size(), 99999);
}

// Without tags, data decodes as odd instructions, branches into other instructions and
// bytes no table holds: the listing still assembles back into them.
TEST_F(AllerRetour, ArbitraryBytesAssembleBackIntoThemselves) {
    QRandomGenerator hasard(6809);
    for (int essai = 0; essai < 4; ++essai) {
        QByteArray entree;
        for (int i = 0; i < 3000; ++i)
            entree += QByteArray::number(0x100 + hasard.bounded(256), 16).right(2).toUpper();
        EXPECT_TRUE(allerRetour(entree, u"4000"_s)) << essai;
    }
}

} // namespace
