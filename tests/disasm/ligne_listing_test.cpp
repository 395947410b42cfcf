#include "asm_passes/AssemblageTest.h"
#include "disasm/FormesLigne.h"
#include "disasm/LecteurLignes.h"
#include "disasm/LegendeFormatLigne.h"
#include "disasm/LigneDesassemblage.h"
#include "platform/BinaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/TextFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <vector>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class LigneListing : public test::ModuleTest {
protected:
    // What a form writes, as the lines of its file.
    template <typename Ecriture>
    QStringList ecrit(Ecriture&& ecriture) {
        {
            platform::BinaryWriter fichier;
            EXPECT_FALSE(fichier.open(u"C:\\L.TXT"_s).failed());
            ListingDesassemblage listing(fichier);
            ecriture(listing);
            listing.terminer();
        }
        return test::lignesDe(drives.readBytes('C', u"L.TXT"_s));
    }

    test::TempDrives drives{'C'};
};

// Blanks, then a "|" in each of the given columns (from 1).
QString marques(std::vector<int> colonnes) {
    QString texte;
    for (int c : colonnes) {
        texte = texte.leftJustified(c - 1, u' ');
        texte += u'|';
    }
    return texte;
}

// The bytes of a line as the characters they stand for.
QString texteDe(QByteArrayView octets) {
    return platform::decodeCp1252(octets);
}

QString depuis(QString texte, int colonne, const QString& suite) {
    return texte.leftJustified(colonne - 1, u' ') + suite;
}

TEST_F(LigneListing, EachFieldKeepsItsColumnsAndIsCutOrFilledToItsWidth) {
    LigneDesassemblage l;
    EXPECT_EQ(texteDe(l.texte()), QString(100, u' '));
    l.poserNumero(42);
    l.poser(Champ::AdresseHexa, u"1000");
    l.poser(Champ::MnemoniqueHexa, u"10CE");
    l.poser(Champ::OperandeHexa, u"89 1234");
    l.poser(Champ::AdresseBranchementHexa, u"2000");
    l.poser(Champ::Etiquette, u"UNE_ETIQUETTE_DE_VINGT_CINQ");
    l.poser(Champ::Mnemonique, u"EQU");
    l.poser(Champ::Operande, QString(45, u'x'));
    const QString attendu =
        u"00042  1000 10CE 89 1234 2000  UNE_ETIQUETTE_DE_VIN EQU    "_s + QString(40, u'x') + u' ';
    EXPECT_EQ(texteDe(l.texte()), attendu);
    EXPECT_EQ(l.champ(Champ::Mnemonique), "EQU   ");
    l.poserNumero(123456); // the last five digits
    EXPECT_EQ(l.champ(Champ::NumLigne), "23456");
}

// Numbers one after the other, through every carry and past 99999, and after the field
// was written otherwise or read back.
TEST_F(LigneListing, EachNumberIsItsLastFiveDigitsFromOneLineToTheNext) {
    LigneDesassemblage l;
    for (std::int32_t n = 0; n <= 100010; ++n) {
        if (n == 500) l.poser(Champ::NumLigne, u"|    ");
        if (n == 700) l.blanchirDe(Champ::NumLigne, Champ::Separ8);
        if (n == 900) l.lireColonnes("12345  ABCD");
        l.poserNumero(n);
        ASSERT_EQ(texteDe(l.champ(Champ::NumLigne)),
                  QString::number(n % 100000).rightJustified(5, u'0'))
            << n;
    }
    l.poserNumero(7);
    EXPECT_EQ(l.champ(Champ::NumLigne), "00007");
    // The digits of -1 are not followed by those of 0.
    l.poserNumero(-1);
    l.poserNumero(0);
    EXPECT_EQ(l.champ(Champ::NumLigne), "00000");
}

TEST_F(LigneListing, TheFormsOfLineStandInTheColumnsOfTheCodeLine) {
    LigneDesassemblage l;
    l.poserNumero(7);
    l.poser(Champ::AdresseHexa, u"1000");
    l.poser(Champ::MnemoniqueHexa, u"86");
    l.poser(Champ::Mnemonique, u"FCB");
    l.poser(Champ::Operande, u"$12");
    const QString fin = u"FCB    $12"_s + QString(38, u' ');
    const QStringList lignes = ecrit([&](ListingDesassemblage& w) {
        formes::ligneCode(w, l, u";");
        formes::ligneCommentaireVide(w, "00007");
        formes::texteColonneEtiquette(w, "00007", u";#");
        formes::ligneSansColonnesHexa(w, l, u";c");
        formes::ligneDonnees(w, l, u"0200", u";d");
        formes::ligneIndication(w, "00007", u"; on pourrait");
    });
    ASSERT_EQ(lignes.size(), 6);
    EXPECT_EQ(lignes[0],
              u"00007  1000 86"_s + QString(17, u' ') + QString(21, u' ') + fin + u";"_s);
    EXPECT_EQ(lignes[0].size(), 101);
    EXPECT_EQ(lignes[1], u"00007"_s + QString(95, u' ') + u";"_s);
    EXPECT_EQ(lignes[2], u"00007"_s + QString(26, u' ') + u";#"_s);
    EXPECT_EQ(lignes[3], u"00007"_s + QString(26, u' ') + QString(21, u' ') + fin + u";c"_s);
    EXPECT_EQ(lignes[4], u"00007  0200"_s + QString(20, u' ') + QString(21, u' ') + fin + u";d"_s);
    EXPECT_EQ(lignes[5], u"00007"_s + QString(95, u' ') + u"; on pourrait"_s);
    for (int i : {0, 3, 4})
        EXPECT_EQ(lignes[i].indexOf(u"FCB"_s), 52) << i;
}

TEST_F(LigneListing, AnErrorLineDashFillsTheFieldsOfTheItemAndEndsWithTheMessage) {
    LigneDesassemblage l;
    l.poser(Champ::AdresseHexa, u"1000");
    l.poser(Champ::MnemoniqueHexa, u"86");
    l.poser(Champ::Mnemonique, u"LDA");
    const QStringList sans =
        ecrit([&](ListingDesassemblage& w) { formes::ligneErreur(w, l, u"|err D004 : ..."); });
    EXPECT_EQ(sans, QStringList{u"|--->--1000-86--------------------------------------LDA"_s
                                u"---------|err D004 : ..."_s});
    l.poser(Champ::OperandeHexa, u"88 F0");
    l.poser(Champ::Operande, u"  -16,X ");
    const QStringList avec =
        ecrit([&](ListingDesassemblage& w) { formes::ligneErreur(w, l, u"err S0301"); });
    EXPECT_EQ(avec, QStringList{u"|--->--1000-86---88 F0---------"_s + QString(21, u'-') +
                                u"LDA----"_s + u"-16,X-----err S0301"_s});
}

// The listings make their bytes themselves, and pass 2 reads the pass-1 listing back from
// memory, or from the file it went on in: they must hold what the file layer writes for the
// same lines, and read back as it reads them, messages holding line breaks, bytes of code
// page 1252 and lines ending in blanks included.
TEST_F(LigneListing, AListingHoldsWhatTheFileLayerWritesAndReadsBackAlike) {
    const auto ecrire = [](auto& fichier) {
        fichier.writeLine({u"00001  1000", u"   ", u";é€ œ"});
        fichier.writeLine(u"|err D011 : ...\r\n|      ====> suite\r\n\r\nfin");
        fichier.writeLine({});
        fichier.writeLine(u"a\rb\nc\n\rd"_s + QString(40, u'x') + u"\r"_s + QString(17, u'y'));
        fichier.writeLine({QString(100, u'-'), u"\x81\x9D inchangé"});
    };
    {
        platform::TextWriter fichier;
        ASSERT_FALSE(fichier.open(u"C:\\L.TXT"_s).failed());
        ecrire(fichier);
    }
    const QByteArray attendus = drives.readBytes('C', u"L.TXT"_s);
    ListingDesassemblage memoire(0);
    ecrire(memoire);
    EXPECT_EQ(memoire.octets(), attendus);
    {
        platform::BinaryWriter fichier;
        ASSERT_FALSE(fichier.open(u"C:\\M.TXT"_s).failed());
        ListingDesassemblage listing(fichier);
        ecrire(listing);
        listing.writeLine(u"00002", memoire.octets().first(16), u"!");
        listing.terminer();
    }
    EXPECT_EQ(drives.readBytes('C', u"M.TXT"_s), attendus + "00002" + attendus.first(16) + "!\r\n");
    {
        // Past its bound in memory, a listing goes on in its file, whole.
        platform::BinaryWriter fichier;
        ASSERT_FALSE(fichier.open(u"C:\\N.TXT"_s).failed());
        ListingDesassemblage debordant(0, fichier, 40);
        ecrire(debordant);
        EXPECT_TRUE(debordant.enFichier());
        debordant.terminer();
    }
    EXPECT_EQ(drives.readBytes('C', u"N.TXT"_s), attendus);

    platform::TextReader fichier;
    ASSERT_FALSE(fichier.open(u"C:\\L.TXT"_s).failed());
    LecteurLignes relue(memoire.octets());
    QString lue;
    QByteArrayView gardee;
    int lignes = 0;
    while (fichier.readLine(lue)) {
        ASSERT_TRUE(relue.lireLigne(gardee)) << lignes;
        EXPECT_EQ(platform::decodeCp1252(gardee), lue) << lignes;
        ++lignes;
    }
    EXPECT_FALSE(relue.lireLigne(gardee));
    EXPECT_EQ(lignes, 13);
    // Read back from the file a block at a time, whatever the blocks cut: a line, a CR LF.
    for (qsizetype bloc : {1, 2, 3, 7, 16, 1 << 20}) {
        platform::BinaryReader octets;
        ASSERT_FALSE(octets.open(u"C:\\L.TXT"_s).failed());
        LecteurLignes depuisLeFichier(SourceLignes{{}, &octets}, bloc);
        LecteurLignes depuisLaMemoire(memoire.octets());
        QByteArrayView attendue;
        while (depuisLaMemoire.lireLigne(attendue)) {
            ASSERT_TRUE(depuisLeFichier.lireLigne(gardee)) << bloc;
            EXPECT_EQ(gardee, attendue) << bloc;
        }
        EXPECT_FALSE(depuisLeFichier.lireLigne(gardee)) << bloc;
        EXPECT_FALSE(depuisLeFichier.erreur().failed());
    }
    // A text without a last line end, or empty.
    LecteurLignes sansFin("x\r\ny");
    ASSERT_TRUE(sansFin.lireLigne(gardee));
    ASSERT_TRUE(sansFin.lireLigne(gardee));
    EXPECT_EQ(gardee, "y");
    EXPECT_FALSE(sansFin.lireLigne(gardee));
    EXPECT_FALSE(LecteurLignes(QByteArrayView()).lireLigne(gardee));
}

// A line read back from a listing gives its fields, the bytes of code page 1252 read as
// that code page reads them.
TEST_F(LigneListing, TheColumnsOfALineReadBackAreItsFields) {
    LigneDesassemblage l;
    l.poser(Champ::Etiquette, u"Vecteur_Réservé");
    l.poser(Champ::Operande, u";€ $1234");
    l.poser(Champ::Mnemonique, u"FDB");
    l.poserNumero(12);
    const QByteArray octets = l.texte().toByteArray() + ";commentaire";
    LigneDesassemblage relue;
    relue.poserNumero(40);
    relue.lireColonnes(octets);
    // The line number is not read back: the line keeps the one it was given.
    EXPECT_EQ(relue.champ(Champ::NumLigne), "00040");
    EXPECT_EQ(relue.texte().sliced(5), l.texte().sliced(5));
    EXPECT_EQ(texteDe(relue.contenu(Champ::Etiquette)), u"Vecteur_Réservé"_s);
    EXPECT_EQ(texteDe(relue.contenu(Champ::Operande)), u";€ $1234"_s);
    relue.lireColonnes("00013  ABCD");
    EXPECT_EQ(relue.champ(Champ::AdresseHexa), "ABCD");
    relue.poserNumero(41);
    EXPECT_EQ(relue.champ(Champ::NumLigne), "00041");
    EXPECT_EQ(texteDe(relue.texte().sliced(11)), QString(89, u' '));
}

TEST_F(LigneListing, TheLegendDrawsEveryColumnGroupOfTheLine) {
    const std::vector<int> groupes{1, 8, 13, 18, 26, 32, 53, 60, 101};
    const auto jusquA = [&](int n) {
        return std::vector<int>(groupes.begin(), groupes.begin() + n);
    };
    const QStringList attendues{
        QString(),
        QString(),
        u"FORMAT  D'UNE  LIGNE"_s,
        QString(20, u'-'),
        QString(),
        u"1        10        20        30        40        50        60        70        80        "
        u"90        100       110"_s,
        u"----+----|----+----|----+----|----+----|----+----|----+----|----+----|----+----|----+"
        u"----|----+----|----+----|---"_s,
        u"LLLLL  AAAA cccc ooooooo BBBB  EEEEEEEEEEEEEEEEEEEE MMMMMM "_s + QString(40, u'O') +
            u' ' + QString(15, u'C'),
        marques(groupes),
        depuis(marques(jusquA(8)), 101, QString(15, u'C') + u" = Commentaire (Nb Car. Variable)"_s),
        depuis(marques(jusquA(7)), 60, QString(40, u'O') + u" = Opérande (40 car)"_s),
        depuis(marques(jusquA(6)), 53, u"MMMMMM = Mnémonique (6 car)"_s),
        depuis(marques(jusquA(5)), 32, QString(20, u'E') + u" = Etiquette (20 car)"_s),
        marques(jusquA(5)) + u"    "_s,
        depuis(marques(jusquA(4)), 26, u"BBBB = Adresse Branchement en Hexa (4 car)"_s),
        depuis(marques(jusquA(3)), 18,
               u"oooooooo = Opérande en Hexa (7 car) ----------> mis dans code Objet"_s),
        depuis(marques(jusquA(2)), 13,
               u"cccc = Mnémonique en Hexa (4 car) ---------------------> mis dans code Objet"_s),
        marques(jusquA(2)),
        u"|      AAAA = Adresse en Hexa (4 car)"_s,
        u"LLLLL = Numéro de Ligne (5 car)"_s,
    };
    EXPECT_TRUE(test::memesLignes(lignesLegendeFormatLigne(), attendues));
    EXPECT_EQ(attendues[5].size(), 112);
    EXPECT_EQ(attendues[6].size(), 113);
    EXPECT_EQ(attendues[7].size(), 115);
}

} // namespace
