#include "DesassemblageTest.h"
#include "shell/ModuleCommun.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using VerificationEntree = test::DesassemblageTest;

TEST_F(VerificationEntree, EachFaultRefusesTheInputWithItsMessageAndTheTrail) {
    struct Cas {
        QByteArray entree;
        QString premiereLigne;
        QString ligneDuDefaut;
        bool caseOrange;
        QString paire = {}; // at fault, the last one read
    };
    const QString neuf = QString(9, u' ');
    const QRegularExpression Controle(u"[\\x00-\\x1F]"_s);
    const Cas cas[] = {
        {"1234567", u"D062 : (Vérification globale du fichier)"_s,
         u"       Le fichier sélectionné comporte 7 caractères."_s, false},
        {"1234\n", u"D062 : (Vérification globale du fichier)"_s,
         u"       Le fichier sélectionné comporte 5 caractères."_s, false},
        {"12{x34", u"D052 : (Vérification globale du fichier)"_s,
         neuf + u"La balise trouvée est \"{x\""_s, true, u"{x"_s},
        {"121}", u"D053 : (Vérification globale du fichier)"_s,
         neuf + u"La balise trouvée est \"1}\""_s, true},
        {"}A", u"D053 : (Vérification globale du fichier)"_s,
         neuf + u"La balise trouvée est \"}A\""_s, true},
        {"A{", u"{D015 : (Vérification globale du fichier)"_s,
         u"        Il y a un décalage d'un octet pour une balise de début, à la position 1"_s,
         true},
        {"{;a{}}", u"{D015 : (Vérification globale du fichier)"_s,
         u"        Il y a un décalage d'un octet pour une balise de début, à la position 3"_s, true,
         u"a{"_s},
        {"12G1", u"D063 : (Vérification globale du fichier)"_s,
         neuf + u"Ces caractères sont \"G1\""_s, true},
        // Line ends and NUL are quoted by their display characters.
        {"1234\r\n", u"D063 : (Vérification globale du fichier)"_s,
         neuf + u"Ces caractères sont \"¯¯\""_s, true},
        {QByteArray("12", 2) + '\0' + '1', u"D063 : (Vérification globale du fichier)"_s,
         neuf + u"Les derniers caractères lus sont 12¯1"_s, true},
        {"12{\n", u"D052 : (Vérification globale du fichier)"_s,
         neuf + u"La balise trouvée est \"{¯\""_s, true, u"{\n"_s},
        // A byte is two digits: the loose hexadecimal test would let these through.
        {"12  ", u"D063 : (Vérification globale du fichier)"_s,
         neuf + u"Ces caractères sont \"  \""_s, true},
        {"$1", u"D063 : (Vérification globale du fichier)"_s,
         neuf + u"Ces caractères sont \"$1\""_s, true},
        {"-1", u"D063 : (Vérification globale du fichier)"_s,
         neuf + u"Ces caractères sont \"-1\""_s, true},
    };
    for (const Cas& c : cas) {
        ui.boxes.clear();
        desassembler(c.entree);
        ASSERT_EQ(ui.boxes.size(), 1u) << c.entree.constData();
        const QStringList lignes = lastBox().text.split(u"\r\n"_s);
        EXPECT_EQ(lignes.front(), c.premiereLigne) << c.entree.constData();
        EXPECT_TRUE((lastBox().text + u"\r\n"_s).contains(c.ligneDuDefaut + u"\r\n"_s))
            << c.entree.constData();
        EXPECT_TRUE(lignes.filter(Controle).isEmpty()) << c.entree.constData();
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Désassembleur"_s);
        EXPECT_EQ(f.MessageFenetre, lastBox().text);
        EXPECT_EQ(f.txt_AffTrenteDerniersCarLue.Visible, c.caseOrange) << c.entree.constData();
        EXPECT_EQ(f.lbl_AffTrenteDerniersCarLue.Visible, c.caseOrange);
        if (c.caseOrange) {
            EXPECT_EQ(f.txt_AffTrenteDerniersCarLue.Text,
                      QString(f.DerniersCarLus.texte()).replace(Controle, u"¯"_s));
            EXPECT_TRUE(f.DerniersCarLus.texte().endsWith(
                c.paire.isEmpty() ? QString::fromLatin1(c.entree.right(2)) : c.paire));
        }
        EXPECT_FALSE(resultatExiste());
        EXPECT_FALSE(f.lampeAllumee(1));
        EXPECT_FALSE(ui.hourglass);
    }
}

TEST_F(VerificationEntree, TheMessagesQuoteTheTagAndTheLastCharactersRead) {
    desassembler("1234{x");
    const QString neuf = QString(9, u' ');
    EXPECT_EQ(
        lastBox().text,
        u"D052 : (Vérification globale du fichier)\r\n"_s + neuf +
            u"Après un caractère de balise  {  on doit trouver un des \r\n"_s + neuf +
            u"caractères suivant  -  =  _  ;  *  ou  /\r\n\r\n"_s + neuf +
            u"La balise trouvée est \"{x\"\r\n"_s + neuf +
            u"Les derniers caractères lus sont 1234{x\r\n\r\n"_s + neuf +
            u"Ces caractères sont disponibles dans le champs \r\n"_s + neuf +
            u"[Affichage derniers caractères lus] qui vient de s'afficher en Orange.\r\n\r\n"_s
            u"   ====> Arrêt du désassemblage !"_s);
    EXPECT_EQ(f.lbl_Affich_Ligne_Traitée.Caption, u"Vérification de l'octet n°2"_s);
}

TEST_F(VerificationEntree, TheCountSkipsTagsAndCommentsAndMustFitBelow10000) {
    struct Cas {
        QString adresse;
        QByteArray entree;
        bool refuse;
    };
    const Cas cas[] = {
        {u"FF00"_s, QByteArray(512, 'A'), false},
        {u"FF00"_s, QByteArray(514, 'A'), true},
        {u"FFFF"_s, "{;ABCD}}12{-34}}", true},
        {u"FFFE"_s, "{;ABCD}}12{-34}}", false},
        {u"0000"_s, "", false},
        {u"0000"_s, "8e12ff", false},
    };
    for (const Cas& c : cas) {
        ui.boxes.clear();
        desassembler(c.entree, c.adresse);
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(lastBox().text.startsWith(u"D064"_s), c.refuse) << c.entree.constData();
        EXPECT_EQ(resultatExiste(), !c.refuse);
    }
    desassembler(QByteArray(514, 'A'), u"FF00"_s);
    EXPECT_EQ(lastBox().text,
              u"D064 : (Vérification globale du fichier)\r\n"_s
              u"         L'adresse d'implantation étant $FF00  (65280)\r\n"_s
              u"         Si on ajoute le nombre d'octet du fichier à désassembler257, "_s
              u"on dépasse l'adresse $FFFF\r\n\r\n"_s
              u"   ====> Arrêt du désassemblage !"_s);
    EXPECT_FALSE(f.txt_AffTrenteDerniersCarLue.Visible);
}

// Comments do not count as bytes, so a valid input has no exact bound; one of 16 MB is still
// read, one beyond is refused before a byte of it is held in memory.
TEST_F(VerificationEntree, AFileFarBeyondTheLargestInputIsRefusedBeforeItIsRead) {
    constexpr qsizetype Borne = 16 * 1024 * 1024;
    desassembler("{;" + QByteArray(Borne - 6, 'x') + "}}12", u"0000"_s);
    EXPECT_EQ(lastBox().text, u"D059 : Fin du désassemblage SANS erreur."_s);
    // Sparse: the file takes no room on the disk.
    desassembler("12", u"0000"_s);
    ASSERT_TRUE(QFile::resize(drives.host('C', u"SRC/PROG.HEX"_s), Borne + 2));
    ui.boxes.clear();
    f.cmdLancementDésassemblage_Click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, u"D065 : Erreur n° 7\r\nMémoire insuffisante\r\n"_s
                              u"Fichier concerné : C:\\SRC\\PROG.HEX"_s);
    EXPECT_EQ(lastBox().style, 16);
}

TEST_F(VerificationEntree, TheTrailKeepsTheLast30CharactersRead) {
    f.SE_CumulDernierCarLue("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    EXPECT_EQ(f.DerniersCarLus.texte(), u"GHIJKLMNOPQRSTUVWXYZ0123456789"_s);
    f.SE_CumulDernierCarLue("{-");
    EXPECT_EQ(f.DerniersCarLus.texte(), u"IJKLMNOPQRSTUVWXYZ0123456789{-"_s);
}

} // namespace
