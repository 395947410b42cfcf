#include "DesassemblageTest.h"
#include "shell/ModuleCommun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <utility>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using Desassemblage = test::DesassemblageTest;

TEST_F(Desassemblage, TheChecksOfTheLaunchComeInTheirOrderAndEachEndsTheRun) {
    struct Cas {
        QString adresse;
        bool avecFichier;
        QString message;
    };
    const Cas cas[] = {
        {u""_s, false, u"D051 : Veuillez entrer une adresse d'implantation de Départ !"_s},
        {u""_s, true, u"D051 : Veuillez entrer une adresse d'implantation de Départ !"_s},
        {u"12G4"_s, true, u"D056 : L'adresse d'implantation n'est pas HEXADECIMAL."_s},
        {u"$12"_s, true, u"D056 : L'adresse d'implantation n'est pas HEXADECIMAL."_s},
        {u"-1"_s, true, u"D056 : L'adresse d'implantation n'est pas HEXADECIMAL."_s},
        {u"1000"_s, false, u"D054 : Veuillez sélectionner un fichier à désassembler !"_s},
    };
    drives.writeBytes('C', u"SRC/PROG.HEX"_s, "12");
    f.filChoixFichier.Refresh();
    for (const Cas& c : cas) {
        ui.boxes.clear();
        if (c.avecFichier)
            f.filChoixFichier.click(0);
        else
            f.lblChemFicADésassembler.Text.clear();
        f.txt_SaisieAdresseImplantation.Text = c.adresse;
        f.cmdLancementDésassemblage_Click();
        ASSERT_EQ(ui.boxes.size(), 1u) << qPrintable(c.adresse);
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_FALSE(resultatExiste());
        EXPECT_FALSE(ui.hourglass);
        EXPECT_FALSE(f.DesassemblageEnCours);
        EXPECT_TRUE(f.cmdLancementDésassemblage.Enabled);
    }
}

const QString Resultat = u"SRC/PROG [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s;

// The names of the files in C:\\SRC, hidden ones (temporary files) included.
QStringList fichiersSource(const test::TempDrives& drives) {
    return drives.files('C', u"SRC"_s);
}

// A file that cannot be written whole is reported with its name and its error, the run
// never ends with a closing message after it, and the earlier result stays as it was: a
// disk that fills up in pass 2 is told with pass 2's temporary file, which is gone.
TEST_F(Desassemblage, AFileThatCannotBeWrittenIsReportedAndNothingIsLost) {
    drives.writeBytes('C', u"SRC/PROG.HEX"_s, "12");
    drives.writeBytes('C', Resultat, "an earlier result\r\n");
    f.filChoixFichier.Refresh();
    f.filChoixFichier.click(static_cast<int>(f.filChoixFichier.List().indexOf(u"PROG.HEX"_s)));
    f.txt_SaisieAdresseImplantation.Text = u"2000"_s;
    {
        // Room for the pass-1 listing, not for the final one.
        test::DiskWithRoom disque(1000);
        f.cmdLancementDésassemblage_Click();
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(f.CheminFicLect02.startsWith(u"C:\\SRC\\"_s));
    EXPECT_TRUE(f.CheminFicLect02.endsWith(u"----Désassemblage Lect02 le 261219_1830.txt"_s));
    EXPECT_EQ(lastBox().text,
              u"D065 : Erreur n° 61\r\nDisque plein\r\nFichier concerné : "_s + f.CheminFicLect02);
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_TRUE(f.lampeAllumee(2));
    EXPECT_FALSE(f.lampeAllumee(3));
    EXPECT_EQ(drives.readBytes('C', Resultat), QByteArray("an earlier result\r\n"));
    EXPECT_EQ(fichiersSource(drives), (QStringList{u"PROG [OLBRASK v2.12 Desassemblage "_s
                                                   u"261219_1830].txt"_s,
                                                   u"PROG.HEX"_s}));

    QFile::remove(drives.host('C', Resultat));
    drives.makeFolder('C', Resultat);
    ui.boxes.clear();
    f.filChoixFichier.Refresh();
    f.filChoixFichier.click(static_cast<int>(f.filChoixFichier.List().indexOf(u"PROG.HEX"_s)));
    f.cmdLancementDésassemblage_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.endsWith(
        u"Fichier concerné : C:\\SRC\\PROG [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s));
    EXPECT_FALSE(f.lampeAllumee(2));
}

// A pass-1 listing larger than what the run holds in memory goes on in the result's
// temporary file and is read back from there: the listing is the same, after a fatal stop
// the pass-1 listing written there is the result, and a disk that fills up on the way is
// told with that temporary file, the earlier result kept.
TEST_F(Desassemblage, APass1ListingTooLargeForMemoryGoesOnInAFile) {
    // Each comment tag gives a pass-1 line of about a hundred characters.
    constexpr int Commentaires = 90000;
    QByteArray entree = "12";
    for (int i = 0; i < Commentaires; ++i)
        entree += "{;}}";
    ASSERT_GT(Commentaires * 100, ListingDesassemblage::BorneEnMemoire);

    desassembler(entree + "39");
    QStringList lignes = resultat();
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_EQ(lignes.last(), u"|D059 : Fin du désassemblage SANS erreur."_s);
    // The comments follow the NOP, each on a line of its own with the next number.
    const qsizetype nop = lignes.indexOf(QRegularExpression(u"\\d{5}  0000 12 .*NOP.*"_s));
    ASSERT_GT(nop, 0);
    ASSERT_GT(lignes.size(), nop + Commentaires + 1);
    const int numero = lignes[nop].left(5).toInt();
    for (int i = 1; i <= Commentaires; ++i)
        ASSERT_EQ(lignes[nop + i],
                  QString::number(numero + i).rightJustified(5, u'0') + QString(26, u' ') + u';')
            << i;
    EXPECT_TRUE(lignes[nop + Commentaires + 1].contains(u"RTS"_s));
    EXPECT_EQ(fichiersSource(drives), (QStringList{u"PROG [OLBRASK v2.12 Desassemblage "_s
                                                   u"261219_1830].txt"_s,
                                                   u"PROG.HEX"_s}));

    // An FCB of two bytes stops the run: the pass-1 listing is the result.
    desassembler(entree + "{-1234}}");
    lignes = resultat();
    ASSERT_EQ(lignes.size(), 2 + 1 + Commentaires + 1 + 4);
    EXPECT_TRUE(lignes[2].contains(u"NOP"_s));
    EXPECT_EQ(lignes[3], u"00004  "_s + QString(24, u' ') + u";"_s + QString(68, u' '));
    EXPECT_TRUE(lignes[3 + Commentaires].contains(u"FCB    $1234"_s));
    EXPECT_TRUE(lignes[4 + Commentaires].startsWith(u"|--->|err D006 : "_s));

    // The input is written before the disk fills up, and the earlier result after the
    // helper's run, which would remove it.
    desassembler(entree + "39");
    drives.writeBytes('C', Resultat, "an earlier result\r\n");
    ui.boxes.clear();
    {
        test::DiskWithRoom disque(ListingDesassemblage::BorneEnMemoire / 2);
        f.eteindreLampes();
        f.cmdLancementDésassemblage_Click();
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(u"D065 : Erreur n° 61\r\nDisque plein\r\n"
                                          u"Fichier concerné : C:\\SRC\\.~"_s))
        << qPrintable(lastBox().text);
    EXPECT_FALSE(f.lampeAllumee(2));
    EXPECT_EQ(drives.readBytes('C', Resultat), QByteArray("an earlier result\r\n"));
    EXPECT_EQ(fichiersSource(drives), (QStringList{u"PROG [OLBRASK v2.12 Desassemblage "_s
                                                   u"261219_1830].txt"_s,
                                                   u"PROG.HEX"_s}));
}

// A second run of the same input starts and ends while the first is putting its listing in
// place, as two instances of the program or the window and a script do. Each ends whole, and
// the last to finish leaves its listing.
TEST_F(Desassemblage, TwoRunsOfOneInputAtOnceEachEndWhole) {
    desassembler("1212");
    const QByteArray seul = drives.readBytes('C', Resultat);
    ASSERT_TRUE(seul.endsWith("|D059 : Fin du d\xE9sassemblage SANS erreur.\r\n"));

    static std::function<void()> autreRun;
    frm_Affich_Désassembleur autre;
    autre.Form_Load();
    autre.chk_AvecImpFormatLignefinListing.Value = 1; // a listing of its own
    autreRun = [&] {
        autre.filChoixFichier.Refresh();
        autre.filChoixFichier.click(
            static_cast<int>(autre.filChoixFichier.List().indexOf(u"PROG.HEX"_s)));
        autre.txt_SaisieAdresseImplantation.Text = u"0000"_s;
        autre.cmdLancementDésassemblage_Click();
    };
    test::SystemCallsReplaced entreDeux;
    entreDeux.calls().rename = [](const char* de, const char* vers) {
        if (autreRun && QByteArray(vers).endsWith("/PROG [OLBRASK v2.12 Desassemblage "
                                                  "261219_1830].txt"))
            std::exchange(autreRun, nullptr)();
        return platform::posix::hostSystemCalls().rename(de, vers);
    };
    ui.boxes.clear();
    desassembler("1212");
    EXPECT_FALSE(autreRun);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, u"D059 : Fin du désassemblage SANS erreur."_s);
    EXPECT_EQ(ui.boxes[1].text, u"D059 : Fin du désassemblage SANS erreur."_s);
    EXPECT_EQ(drives.readBytes('C', Resultat), seul);
    EXPECT_EQ(fichiersSource(drives), (QStringList{u"PROG [OLBRASK v2.12 Desassemblage "_s
                                                   u"261219_1830].txt"_s,
                                                   u"PROG.HEX"_s}));
}

// A link named like the result is followed, as by every output of the system: the file it
// leads to takes the listing, the link stays, and no temporary file is left on either side.
TEST_F(Desassemblage, ALinkNamedLikeTheResultLeadsToTheFileReplaced) {
    drives.writeBytes('C', u"AILLEURS/cible.txt"_s, "an earlier result\r\n");
    drives.writeBytes('C', u"SRC/PROG.HEX"_s, "12");
    ASSERT_TRUE(QFile::link(drives.host('C', u"AILLEURS/cible.txt"_s), drives.host('C', Resultat)));
    f.filChoixFichier.Refresh();
    f.filChoixFichier.click(static_cast<int>(f.filChoixFichier.List().indexOf(u"PROG.HEX"_s)));
    f.txt_SaisieAdresseImplantation.Text = u"0000"_s;
    std::optional<QString> temporaire;
    f.Redessiner = [&] {
        if (!temporaire && f.NumFicPasse2) temporaire = f.CheminFicLect02;
    };
    f.cmdLancementDésassemblage_Click();
    EXPECT_EQ(lastBox().text, u"D059 : Fin du désassemblage SANS erreur."_s);
    EXPECT_TRUE(QFileInfo(drives.host('C', Resultat)).isSymLink());
    EXPECT_TRUE(drives.readBytes('C', u"AILLEURS/cible.txt"_s)
                    .endsWith("|D059 : Fin du d\xE9sassemblage SANS erreur.\r\n"));
    // Pass 2 wrote beside the file replaced.
    ASSERT_TRUE(temporaire);
    EXPECT_TRUE(temporaire->startsWith(u"C:\\AILLEURS\\.~"_s)) << qPrintable(*temporaire);
    EXPECT_EQ(drives.files('C', u"AILLEURS"_s), QStringList{u"cible.txt"_s});
    EXPECT_EQ(fichiersSource(drives), (QStringList{u"PROG [OLBRASK v2.12 Desassemblage "_s
                                                   u"261219_1830].txt"_s,
                                                   u"PROG.HEX"_s}));
}

TEST_F(Desassemblage, AShortAddressIsFilledWithZerosAndStartsTheListing) {
    desassembler("1212", u"1a"_s);
    EXPECT_EQ(f.txt_SaisieAdresseImplantation.Text, u"001A"_s);
    const QStringList code = lignesDeCode();
    ASSERT_EQ(code.size(), 2);
    EXPECT_EQ(code[0].mid(7, 4), u"001A"_s);
    EXPECT_EQ(code[1].mid(7, 4), u"001B"_s);
}

TEST_F(Desassemblage, TheResultStandsBesideTheInputNamedAfterIt) {
    drives.writeBytes('C', u"SRC/PROG [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s,
                      "an earlier result, longer than the new one\r\n");
    desassembler("12");
    EXPECT_EQ(f.NomFicResultat, u"PROG [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s);
    EXPECT_EQ(f.CheminFicResultat, u"C:\\SRC\\"_s + f.NomFicResultat);
    EXPECT_TRUE(resultat().filter(u"an earlier result"_s).isEmpty());
    EXPECT_EQ(resultat().back(), u"|D059 : Fin du désassemblage SANS erreur."_s);
    // No temporary file stays beside them.
    EXPECT_EQ(
        QDir(drives.host('C', u"SRC"_s)).entryList(QDir::Files),
        (QStringList{u"PROG [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s, u"PROG.HEX"_s}));
    // A short name keeps its name; only the extension goes.
    desassembler("12", u"0000"_s, u"AB.H"_s);
    EXPECT_EQ(f.NomFicResultat, u"AB [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s);
    desassembler("12", u"0000"_s, u"SANSPOINT"_s);
    EXPECT_EQ(f.NomFicResultat, u"SANSPOINT [OLBRASK v2.12 Desassemblage 261219_1830].txt"_s);
}

TEST_F(Desassemblage, EachItemTakesTheNextNumberAndMovesTheAddressOn) {
    arreterApresPasse1 = true;
    desassembler(QByteArray("12").repeated(10), u"0100"_s);
    // After the ORG line of the start address and its empty line.
    EXPECT_EQ(resultat().mid(0, 2),
              (QStringList{u"00001"_s + QString(95, u' ') + u';',
                           u"00002"_s + QString(26, u' ') + QString(21, u' ') + u"ORG    $0100"_s +
                               QString(36, u' ') + u';'}));
    const QStringList code = lignesDeCode();
    ASSERT_EQ(code.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(code[i].left(5), QString::number(i + 3).rightJustified(5, u'0'));
        EXPECT_EQ(code[i].mid(7, 4), u"010"_s + QString::number(i));
        EXPECT_EQ(code[i].mid(52, 6), u"NOP   "_s);
    }
    EXPECT_TRUE(f.lampeAllumee(1));
    EXPECT_TRUE(f.lampeAllumee(2));
    arreterApresPasse1 = false;
    desassembler(QByteArray("12").repeated(10), u"0100"_s);
    EXPECT_EQ(lastBox().text, u"D059 : Fin du désassemblage SANS erreur."_s);
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_TRUE(f.lampeAllumee(3));
    EXPECT_FALSE(ui.hourglass);
}

TEST_F(Desassemblage, AnItemThatFailsBecomesItsErrorLineAndTheRunGoesOn) {
    desassembler("87128610", u"1000"_s);
    const QStringList lignes = resultat();
    EXPECT_TRUE(
        lignes.contains(u"|--->--1000-87"_s + QString(50, u'-') +
                        u"err S0401 : Le code $87 n'est pas dans la table des Mnémoniques !"_s));
    const QStringList code = lignesDeCode();
    EXPECT_EQ(code.filter(u"  1001 12   "_s).size(), 1);
    EXPECT_EQ(code.filter(u"  1002 86   10     "_s).size(), 1);
    EXPECT_EQ(lastBox().text, u"D057 : Fin du désassemblage AVEC une erreur."_s);
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"00003"_s); // after the ORG line
    EXPECT_EQ(commun().TabErreursAdresse[1], u"1000"_s);

    desassembler("878712", u"1000"_s);
    EXPECT_EQ(lastBox().text, u"D058 : Fin du désassemblage AVEC 2 erreurs."_s);
    EXPECT_EQ(lastBox().style, 64);
}

TEST_F(Desassemblage, ATagWhereAnOperandByteIsExpectedIsGivenBackAndTakesNoAddress) {
    desassembler("86{-12}}", u"1000"_s);
    const QStringList tout = resultat();
    const auto erreur = std::find_if(tout.begin(), tout.end(),
                                     [](const QString& l) { return l.startsWith(u"|--->"_s); });
    const QStringList lignes = tout.mid(erreur - tout.begin());
    ASSERT_GE(lignes.size(), 3);
    EXPECT_EQ(lignes[0], u"|--->--1000-86--------------------------------------LDA---------"_s
                         u"|err D004 : Balise mal placée, on s'attend ici à trouver un code "_s
                         u"Hexa_Opérande sur 1 octet (Deux caractères en hexa)."_s); // pass 2 trims
    EXPECT_TRUE(lignes[1].startsWith(u"|    "_s + QString(53, u' ') +
                                     u"      {           Au lieu de cela, on trouve \"{-\""_s));
    EXPECT_TRUE(lignes[2].endsWith(u"86{-\""_s));
    // The byte of the tag is at the address after the instruction's one byte.
    bool trouve = false;
    for (const QString& ligne : lignes)
        trouve = trouve || (ligne.mid(7, 4) == u"1001" && ligne.contains(u"12"));
    EXPECT_TRUE(trouve);
}

// The assembler's fixture of every instruction in every mode states each line's bytes;
// given those bytes, the disassembly names each instruction as the source does (under
// the first name of a code that has two) with the same bytes.
TEST_F(Desassemblage, EveryInstructionInEveryModeIsNamedByItsPublishedEncoding) {
    const std::map<QString, QString> premierNom{
        {u"LSL"_s, u"ASL"_s}, {u"LSLA"_s, u"ASLA"_s}, {u"LSLB"_s, u"ASLB"_s}, {u"BHS"_s, u"BCC"_s},
        {u"BLO"_s, u"BCS"_s}, {u"LBHS"_s, u"LBCC"_s}, {u"LBLO"_s, u"LBCS"_s}};
    QByteArray entree;
    QStringList attendues;
    bool dansLeBloc = false;
    for (const QString& ligne : lignesFixture(u"../../asm_passes/fixtures/tous_modes.asm"_s)) {
        if (ligne.contains(u"ORG"_s)) dansLeBloc = ligne.contains(u"$2000"_s);
        const qsizetype p = ligne.indexOf(u"; ="_s);
        if (!dansLeBloc || p < 0) continue;
        const QString octets = ligne.mid(p + 3).trimmed();
        const QString mnemonique = ligne.mid(11, 6).trimmed();
        entree += octets.toLatin1();
        const auto alias = premierNom.find(mnemonique);
        attendues << (alias == premierNom.end() ? mnemonique : alias->second) + u' ' + octets;
    }
    ASSERT_GT(attendues.size(), 250);
    desassembler(entree, u"2000"_s);
    EXPECT_EQ(lastBox().text, u"D059 : Fin du désassemblage SANS erreur."_s);
    QStringList obtenues;
    for (const QString& ligne : lignesDeCode())
        obtenues << ligne.mid(52, 6).trimmed() + u' ' +
                        QString(ligne.mid(12, 4) + ligne.mid(17, 7)).remove(u' ');
    EXPECT_TRUE(test::memesLignes(obtenues, attendues));
}

TEST_F(Desassemblage, APass1ListingIsWrittenLineForLine) {
    arreterApresPasse1 = true;
    f.chk_SansValeursRegistresCommentaires.Value = 1;
    desassembler(fixture(u"passe1.hex"_s), u"C000"_s);
    EXPECT_TRUE(test::memesLignes(resultat(), lignesFixture(u"passe1.lst"_s)));
}

} // namespace
