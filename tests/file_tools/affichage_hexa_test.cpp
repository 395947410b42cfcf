/*
 * Checks the window that shows a chosen file both as text and as a hexadecimal dump. Each test
 * writes F.BIN, clicks it through the shared fixture, then reads the two text boxes and the
 * message label. The two views are limited separately: the dump is cut at 14000 bytes and the
 * label says so, while the text view stops at a whole line with no message box.
 */
#include "OutilsTest.h"
#include "file_tools/AffichageHexa.h"
#include "file_tools/frm_Affich_Fic_En_Hexa.h"
#include "platform/Cp1252.h"

#include <QFile>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString Complet = u"Affichage du fichier complet"_s;
const QString Coupe = u"Affichage uniquement des 14000 caractères du fichier"_s;

class AffichageHexa : public test::OutilsTest {
protected:
    void SetUp() override {
        OutilsTest::SetUp();
        // The base SetUp comes first, because the window needs the drive and its settings in place
        // when it loads.
        f.Form_Load();
    }
    void afficher(const QByteArray& contenu) {
        ecrire(u"F.BIN"_s, contenu);
        choisir(f, u"F.BIN"_s);
    }
    // Every dump line ends with CR LF, the last one included, so counting the pairs counts the
    // lines.
    qsizetype lignesDump() const { return f.txtAffichBinaire.Text.count(u"\r\n"_s); }

    frm_Affich_Fic_En_Hexa f;
};

} // namespace

TEST_F(AffichageHexa, AClickShowsTheFileAsTextAndAsADump) {
    // The label stays hidden until a first file has been shown.
    EXPECT_FALSE(f.lbl_AffichMessInfo.Visible);
    afficher(fixture(u"melange.bin"_s));
    EXPECT_EQ(f.lblChemFicATraiter.Text, u"C:\\TRAVAIL\\F.BIN"_s);
    EXPECT_EQ(f.txtAffichFicATraiter.Text, u"Ligne 1\r\n\tTab"_s + QChar(0) + u"NUL\r\nété\r\n"_s);
    EXPECT_EQ(f.txtAffichBinaire.Text, platform::decodeCp1252(fixture(u"melange.dump"_s)));
    EXPECT_TRUE(f.lbl_AffichMessInfo.Visible);
    EXPECT_EQ(f.lbl_AffichMessInfo.Caption, Complet);
    EXPECT_EQ(ui.pendingEventRounds, 2);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(AffichageHexa, TheDumpTakesOneLineFor16BytesUpToTheCap) {
    EXPECT_EQ(ligneDump(0, "ABCDEFGHIJKLMNOP"),
              u"0000 | 41 42 43 44 | 45 46 47 48 | 49 4A 4B 4C | 4D 4E 4F 50 | ABCD | EFGH | "
              u"IJKL | MNOP | \r\n"_s);
    // Sizes on both sides of each limit: 20 bytes need a second, partly filled line; 14000 / 16
    // gives 875 full lines; and byte 14001 adds no line but changes the caption.
    const struct {
        qsizetype taille, lignes;
        QString message;
    } cas[] = {
        {0, 0, Complet},       {16, 1, Complet},    {20, 2, Complet},     {32, 2, Complet},
        {14000, 875, Complet}, {14001, 875, Coupe}, {100000, 875, Coupe},
    };
    for (const auto& c : cas) {
        afficher(QByteArray(c.taille, ' '));
        EXPECT_EQ(lignesDump(), c.lignes) << c.taille;
        EXPECT_EQ(f.lbl_AffichMessInfo.Caption, c.message) << c.taille;
    }
    // The second line starts at offset $0010 and holds the 4 bytes left over; the empty columns
    // are padded with spaces so that the separators stay aligned.
    afficher(QByteArray(20, 'z'));
    EXPECT_TRUE(f.txtAffichBinaire.Text.endsWith(
        u"0010 | 7A 7A 7A 7A |             |             |             | zzzz |      |      |   "
        u"   | \r\n"_s));
    afficher(QByteArray(14001, 'z'));
    EXPECT_TRUE(f.txtAffichBinaire.Text.endsWith(u"\r\n"_s));
    // The text ends with CR LF, so section -1 is empty and -2 is the last line. Its offset is 874
    // * 16 = 13984, or $36A0.
    EXPECT_TRUE(f.txtAffichBinaire.Text.section(u"\r\n"_s, -2, -2).startsWith(u"36A0 | "_s));
}

TEST_F(AffichageHexa, TheTextViewStopsSilentlyBeforeTheLineThatPassesTheCap) {
    // The total counts characters without line ends. 7000 + 7000 reaches 14000 exactly and is
    // kept, with 4 characters of line ends; the "c" would make 14001 and is left out. A single
    // line of 14001 characters therefore shows nothing at all.
    const struct {
        QByteArray contenu;
        qsizetype caracteres;
    } cas[] = {
        {QByteArray(7000, 'a') + "\r\n" + QByteArray(7000, 'b') + "\r\nc\r\n", 14000 + 4},
        {QByteArray(14001, 'a'), 0},
        {QByteArray(1 << 22, 'a'), 0},
        // Line ends take no room in the total, so the number of lines has a cap too.
        {QByteArray(100000, '\n'), 14000 * 2},
    };
    for (const auto& c : cas) {
        afficher(c.contenu);
        EXPECT_EQ(f.txtAffichFicATraiter.Text.size(), c.caracteres)
            << c.contenu.left(20).constData();
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(AffichageHexa, ListsMoveWithoutTouchingTheViewsAndAFileGoneIsTold) {
    afficher("abc");
    // Changing folder empties the chosen path, but the views keep the last file shown.
    f.dirChoixRépertoire.setPath(u"C:\\"_s);
    EXPECT_TRUE(f.lblChemFicATraiter.Text.isEmpty());
    EXPECT_EQ(f.txtAffichFicATraiter.Text, u"abc\r\n"_s);
    EXPECT_TRUE(f.lbl_AffichMessInfo.Visible);

    f.dirChoixRépertoire.setPath(u"C:\\TRAVAIL"_s);
    f.filChoixFichier.Refresh();
    // The file is removed after the refresh, so its name is still in the list and the click meets
    // a missing file.
    QFile::remove(drives.host('C', u"TRAVAIL/F.BIN"_s));
    f.filChoixFichier.click(0);
    EXPECT_EQ(lastBox().text, u"V003 : Le fichier choisi ne peut pas être lu.\r\nErreur n° 53 : "
                              u"Fichier introuvable\r\nFichier concerné : C:\\TRAVAIL\\F.BIN"_s);
    EXPECT_EQ(lastBox().style, 16);
    EXPECT_TRUE(f.txtAffichFicATraiter.Text.isEmpty());
    EXPECT_TRUE(f.txtAffichBinaire.Text.isEmpty());
    EXPECT_FALSE(f.lbl_AffichMessInfo.Visible);
}
