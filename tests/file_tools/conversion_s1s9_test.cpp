/*
 * Runs both conversions of the S1S9 window, from hexadecimal text to S1/S9 records and back, by
 * filling its text boxes and calling its click handlers directly. The fixture loads one window per
 * test on the temporary drive, and its helpers put the input on disk, choose it and start the job.
 * The tests then read the last message box, the path in CheminSortie and the bytes of the output.
 * The two directions differ on bad input: towards S1S9 a refusal leaves no output, while towards
 * text the records accepted before the refusal stay in it.
 */
#include "OutilsTest.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "platform/Cp1252.h"

#include <QStringList>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// Expected over the conversion boxes; the check made while the address is typed shows a longer
// title of its own.
const QString Titre = u"OLBRASK v2.12  : Affichage Traitement fichier S1S9"_s;
const QString FinS1S9 = u"M008 : Conversion au Format S1S9 Terminée."_s;
const QString FinTexte = u"M011 : Conversion au Format TXT Terminée."_s;

class ConversionS1S9 : public test::OutilsTest {
protected:
    // The base class goes first: it prepares the drive and the settings file that give the window
    // its directory, and Form_Load opens the window on them.
    void SetUp() override {
        OutilsTest::SetUp();
        f.Form_Load();
    }

    // The file written and chosen, the boxes filled, then "Texte ---> S1S9".
    void versS1S9(const QByteArray& contenu, const QString& adresse,
                  const QString& taille = u"16"_s) {
        // The file must exist before it is chosen, since the choice is a click on its name in the
        // list.
        ecrire(u"IMAGE.TXT"_s, contenu);
        choisir(f, u"IMAGE.TXT"_s);
        f.txtAdrsImplantationDépart.Text = adresse;
        f.txtTailleSegmentEnOctets.Text = taille;
        f.cmdTraitFicTxtEnS1S9_Click();
    }
    // The way back needs neither address nor size: the records carry both.
    void versTexte(const QByteArray& contenu) {
        ecrire(u"PROG.S19"_s, contenu);
        choisir(f, u"PROG.S19"_s);
        f.cmdTraitFicTxtS1S9EnTxt_Click();
    }
    // A CRLF that ends the output gives one last empty string here. Record files end with one, so
    // their expected lists close with QString(); the text made from records has none after its
    // digits, so its lists do not.
    QStringList lignesSortie() const { return platform::decodeCp1252(sortie(f)).split(u"\r\n"_s); }

    frm_Affich_Trait_Fic_S1S9 f;
};

} // namespace

TEST_F(ConversionS1S9, TextBecomesS1RecordsAndTheEndRecordBesideIt) {
    versS1S9(fixture(u"image.txt"_s), u"0"_s);
    EXPECT_EQ(lastBox().text, FinS1S9);
    EXPECT_EQ(lastBox().title, Titre);
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_EQ(f.CheminSortie, u"C:\\TRAVAIL\\IMAGE----Traité de Txt en TxtS1S9 261219_1830.txt"_s);
    EXPECT_EQ(sortie(f), fixture(u"image.s1s9"_s));
    // The handler writes the address back into the box padded to four digits, so "0" becomes
    // "0000".
    EXPECT_EQ(f.txtAdrsImplantationDépart.Text, u"0000"_s);
    // The list shows the new file, and the file chosen stays chosen.
    EXPECT_TRUE(
        f.filChoixFichier.List().contains(u"IMAGE----Traité de Txt en TxtS1S9 261219_1830.txt"_s));
    EXPECT_EQ(f.filChoixFichier.FileName(), u"IMAGE.TXT"_s);
}

// The count byte covers address, data and checksum, and the checksum is the complement of the low
// byte of their sum. For 40 digits, 20 bytes, at size 16: a record of 16 bytes with count 16 + 2 +
// 1 = $13, then one of 4 bytes at $0010, where $07 + $10 = $17 gives E8. The address is trimmed
// and padded (" a1 " becomes 00A1) and the digits are put in upper case. An empty input is no
// error and gives the end record alone, which stays S9030000FC whatever the start address. Two
// bytes at $FFFE just fit.
TEST_F(ConversionS1S9, RecordsFollowTheStartAddressAndTheSize) {
    const struct {
        QByteArray contenu;
        QString adresse, taille;
        QStringList lignes;
    } cas[] = {
        {QByteArray(40, '0'),
         u"0000"_s,
         u"16"_s,
         {u"S1130000"_s + QString(32, u'0') + u"EC"_s, u"S1070010"_s + QString(8, u'0') + u"E8"_s,
          u"S9030000FC"_s, QString()}},
        {"0000", u"0"_s, u"2"_s, {u"S10500000000FA"_s, u"S9030000FC"_s, QString()}},
        {"7c08", u" a1 "_s, u"16"_s, {u"S10500A17C08D5"_s, u"S9030000FC"_s, QString()}},
        {"", u"1234"_s, u"16"_s, {u"S9030000FC"_s, QString()}},
        {"0102", u"FFFE"_s, u"98"_s, {u"S105FFFE0102FA"_s, u"S9030000FC"_s, QString()}},
    };
    for (const auto& c : cas) {
        // All cases go through the same window, so a value left over from one run would show in
        // the next.
        versS1S9(c.contenu, c.adresse, c.taille);
        EXPECT_EQ(lastBox().text, FinS1S9) << c.contenu.constData();
        EXPECT_EQ(lignesSortie(), c.lignes) << c.contenu.constData();
    }
    EXPECT_EQ(f.txtAdrsImplantationDépart.Text, u"FFFE"_s);
}

TEST_F(ConversionS1S9, AWhole64KImageConverts) {
    QByteArray image;
    // Each byte is the low half of its own address, so a record's data can be told from its
    // address.
    for (int i = 0; i < 0x10000; ++i)
        image += QByteArray::number(i & 0xFF, 16).rightJustified(2, '0');
    versS1S9(image, u"0000"_s);
    ASSERT_EQ(lastBox().text, FinS1S9);
    const QStringList lignes = lignesSortie();
    // 65536 bytes at 16 a record make 4096 records; the other two entries are the end record and
    // the empty string after the last CRLF.
    ASSERT_EQ(lignes.size(), 4096 + 2);
    // The last data record starts at 4095 * 16 = $FFF0 and ends exactly on $FFFF, which must not
    // count as passing the end of memory.
    EXPECT_TRUE(lignes[4095].startsWith(u"S113FFF0F0F1F2"_s));
    EXPECT_EQ(lignes[4096], u"S9030000FC"_s);
}

// The order of the checks shows in the results. The address comes before the size, and is already
// padded when the size is refused ("a1" reads "00A1"), while a refused address stays as typed. For
// the size, the upper limit comes before parity, so 99 gives M006 although it is odd, and parity
// comes before the M015 check, so -3 gives M007 and -4 gives M015. A half rounds to the even
// number: 16,5 becomes 16, passes the limit and parity, and only then fails as a fraction. Comma
// and point both work as decimal sign.
TEST_F(ConversionS1S9, BadBoxesAreRefusedBeforeAnyFile) {
    const struct {
        QString adresse, taille, message, adresseApres;
    } cas[] = {
        {QString(), u"16"_s, u"M002 : Veuillez Entrer une adresse d'implantation de Départ !"_s,
         QString()},
        {u"12G"_s, u"16"_s, u"M003 : Un des caractères saisie n'est pas un caractère HEXADECIMAL"_s,
         u"12G"_s},
        {u"a1"_s, u" "_s,
         u"M004 : Veuillez saisir une taille du Segment (numérique et de valeur paire)."_s,
         u"00A1"_s},
        {u"a1"_s, u"abc"_s, u"M005 : La taille du Segment n'est pas numérique"_s, u"00A1"_s},
        {u"0"_s, u"99"_s, u"M006 : La taille du Segment exprimée en Octets doit être < à 99 !"_s,
         u"0000"_s},
        {u"0"_s, u"15"_s, u"M007 : La taille du Segment n'est pas une valeur paire !"_s, u"0000"_s},
        // The size is compared once rounded; a fraction left is refused after that.
        {u"0"_s, u"98,7"_s, u"M006 : La taille du Segment exprimée en Octets doit être < à 99 !"_s,
         u"0000"_s},
        {u"0"_s, u"14.6"_s, u"M007 : La taille du Segment n'est pas une valeur paire !"_s,
         u"0000"_s},
        {u"0"_s, u"-3"_s, u"M007 : La taille du Segment n'est pas une valeur paire !"_s, u"0000"_s},
        {u"0"_s, u"0"_s,
         u"M015 : La taille du Segment doit être un nombre entier pair de 2 à 98 !"_s, u"0000"_s},
        {u"0"_s, u"-4"_s,
         u"M015 : La taille du Segment doit être un nombre entier pair de 2 à 98 !"_s, u"0000"_s},
        {u"0"_s, u"16,5"_s,
         u"M015 : La taille du Segment doit être un nombre entier pair de 2 à 98 !"_s, u"0000"_s},
    };
    // The file itself is convertible, so each refusal can only come from the boxes.
    ecrire(u"IMAGE.TXT"_s, "00");
    choisir(f, u"IMAGE.TXT"_s);
    const QStringList avant = fichiers();
    for (const auto& c : cas) {
        f.txtAdrsImplantationDépart.Text = c.adresse;
        f.txtTailleSegmentEnOctets.Text = c.taille;
        f.cmdTraitFicTxtEnS1S9_Click();
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().style, 16);
        EXPECT_EQ(f.txtAdrsImplantationDépart.Text, c.adresseApres) << qPrintable(c.message);
    }
    // No refused run may leave a file behind, not even an empty one.
    EXPECT_EQ(fichiers(), avant);

    f.drvChoixLecteur_Change(); // a new drive empties the chosen path
    // The size box still holds the bad "16,5" of the last case, yet the missing path is what gets
    // reported: it is checked before the boxes.
    f.cmdTraitFicTxtEnS1S9_Click();
    EXPECT_EQ(lastBox().text, u"M001 : Veuillez sélectionner un Chemin et un nom de ficier !"_s);
    f.cmdTraitFicTxtS1S9EnTxt_Click();
    EXPECT_EQ(lastBox().text, u"M009 : Veuillez sélectionner un Chemin et un nom de ficier !"_s);
}

// Positions in the messages count from 1, and a line end is refused like any other character that
// is no digit. The digits are checked before their number: "0A 0B" has five characters but is
// refused for its blank, not as odd. The room left is $10000 less the address, so one byte at
// $FFFF and two at $FFFE, and the message changes from singular to plural with it.
TEST_F(ConversionS1S9, AnInputThatIsNoRunOfPairsWithinMemoryWritesNothing) {
    const struct {
        QByteArray contenu;
        QString adresse, message;
    } cas[] = {
        {"0A0B\r\n", u"0"_s,
         u"M018 : Le fichier à convertir ne doit contenir que des chiffres HEXADECIMAUX :\r\n"
         u"le caractère $0D (une fin de ligne) à la position 5 n'en est pas un."_s},
        {"0A 0B", u"0"_s,
         u"M018 : Le fichier à convertir ne doit contenir que des chiffres HEXADECIMAUX :\r\n"
         u"le caractère \" \" ($20) à la position 3 n'en est pas un."_s},
        {QByteArray("0A\x00", 3), u"0"_s,
         u"M018 : Le fichier à convertir ne doit contenir que des chiffres HEXADECIMAUX :\r\n"
         u"le caractère $00 à la position 3 n'en est pas un."_s},
        {"0A0B0", u"0"_s,
         u"M019 : Le fichier à convertir contient un nombre impair de chiffres HEXADECIMAUX (5) : "
         u"son dernier octet est incomplet."_s},
        {"0A0B", u"FFFF"_s,
         u"M020 : Les 2 octets du fichier, implantés à partir de $FFFF, dépasseraient l'adresse "
         u"$FFFF !\r\nAu plus 1 octet tient à partir de cette adresse."_s},
        {"0A0B0C", u"FFFE"_s,
         u"M020 : Les 3 octets du fichier, implantés à partir de $FFFE, dépasseraient l'adresse "
         u"$FFFF !\r\nAu plus 2 octets tiennent à partir de cette adresse."_s},
    };
    // The case with $00 gives its length explicitly, since a QByteArray built from a plain C
    // string would stop at that byte.
    for (const auto& c : cas) {
        drives.writeBytes('C', u"TRAVAIL/IMAGE.TXT"_s, c.contenu);
        versS1S9(c.contenu, c.adresse);
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().style, 16);
        // The whole input is judged before an output exists: the path stays empty and the folder
        // holds the input alone.
        EXPECT_TRUE(f.CheminSortie.isEmpty());
        EXPECT_EQ(fichiers(), QStringList{u"IMAGE.TXT"_s});
    }
}

TEST_F(ConversionS1S9, ATypedPathIsTheInputAndItsOutputStandsBesideIt) {
    drives.writeBytes('C', u"AILLEURS/CODE.HEX"_s, "0102");
    // The path is typed without any click in the list. The output goes to the folder of that path,
    // not to the one the window shows, and the input's extension is dropped from its name.
    f.txtS1S9ChemFicATraiter.Text = u"C:\\AILLEURS\\CODE.HEX"_s;
    f.txtAdrsImplantationDépart.Text = u"0"_s;
    f.cmdTraitFicTxtEnS1S9_Click();
    EXPECT_EQ(lastBox().text, FinS1S9);
    EXPECT_EQ(f.CheminSortie, u"C:\\AILLEURS\\CODE----Traité de Txt en TxtS1S9 261219_1830.txt"_s);

    f.txtS1S9ChemFicATraiter.Text = u"C:\\AILLEURS\\ABSENT.HEX"_s;
    f.cmdTraitFicTxtEnS1S9_Click();
    EXPECT_EQ(lastBox().text, u"M016 : Le fichier à convertir ne peut pas être lu.\r\nErreur n° 53 "
                              u": Fichier introuvable\r\nFichier concerné : "
                              u"C:\\AILLEURS\\ABSENT.HEX"_s);
}

// A blank that ends a name is part of it: the file chosen is converted, never the one of
// the name without it, which stays as it was.
TEST_F(ConversionS1S9, ANameEndingInABlankIsTheFileChosenNotItsTwin) {
    // The twins hold different bytes, so the first line of the output tells which of the two was
    // read.
    ecrire(u"prog.hex"_s, "0A0B");
    ecrire(u"prog.hex "_s, "0102");
    ecrire(u"prog.s19"_s, "S10500000A0BE5\r\n");
    ecrire(u"prog.s19 "_s, "S10500000102F7\r\n");
    f.txtAdrsImplantationDépart.Text = u"0"_s;
    choisir(f, u"prog.hex "_s);
    f.cmdTraitFicTxtEnS1S9_Click();
    EXPECT_EQ(lastBox().text, FinS1S9);
    EXPECT_EQ(lignesSortie().first(), u"S10500000102F7"_s);
    choisir(f, u"prog.s19 "_s);
    f.cmdTraitFicTxtS1S9EnTxt_Click();
    EXPECT_EQ(lastBox().text, FinTexte);
    EXPECT_EQ(lignesSortie(), (QStringList{u"Ce programme a été implanté en $0000"_s, u"0102"_s}));
    // The twins without the blank must also come through unchanged, which would fail if an output
    // or a rewrite landed on their names.
    EXPECT_EQ(drives.readBytes('C', u"TRAVAIL/prog.hex"_s), QByteArray("0A0B"));
    EXPECT_EQ(drives.readBytes('C', u"TRAVAIL/prog.s19"_s), QByteArray("S10500000A0BE5\r\n"));
}

TEST_F(ConversionS1S9, AFifthAddressCharacterEmptiesTheBoxUnderATitleOfItsOwn) {
    f.txtAdrsImplantationDépart.Text = u"1234"_s;
    // The change handler is called by hand after the text is set. Four characters are the limit
    // and raise no box; the fifth clears the whole entry rather than cutting it to four.
    f.txtAdrsImplantationDépart_Change();
    EXPECT_TRUE(ui.boxes.empty());
    f.txtAdrsImplantationDépart.Text = u"12345"_s;
    f.txtAdrsImplantationDépart_Change();
    EXPECT_TRUE(f.txtAdrsImplantationDépart.Text.isEmpty());
    EXPECT_EQ(lastBox().text, u"M014 : Veuillez saisir l'adresse sur 4 positions maxi !"_s);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Saisie Adresse d'Implantation de Départ"_s);
    EXPECT_EQ(lastBox().style, 16);
    // Neither a file nor an address is given at this point, so the job is refused; only the title
    // of its box matters here.
    f.cmdTraitFicTxtEnS1S9_Click();
    EXPECT_EQ(lastBox().title, Titre); // the window's title is back for every later box
}

TEST_F(ConversionS1S9, RecordsBecomeTheHeaderAndOneRunOfDigits) {
    versTexte(fixture(u"programme.s19"_s));
    EXPECT_EQ(lastBox().text, FinTexte);
    EXPECT_EQ(lastBox().style, 64);
    EXPECT_EQ(f.CheminSortie, u"C:\\TRAVAIL\\PROG----Traité de TxtS1S9 en Txt 261219_1830.txt"_s);
    EXPECT_EQ(sortie(f), fixture(u"programme.txt"_s));
}

// Only S1 lines give data; S0, S2, S3, S5 and S9 lines add nothing, and the digits come out in
// upper case. The header takes the address of the first S1 record. A record without data (count
// $03) leaves the expected address where it was, so the record at $C002 still follows on. LF and
// CRLF both end a line, and a last line without either is read too. An input with no S1 record
// gives an empty output, without header, under the usual closing message.
TEST_F(ConversionS1S9, RecordsOfEitherCaseAndOtherTypesAreReadAsTheyShould) {
    const struct {
        QByteArray s1s9;
        QString texte;
    } cas[] = {
        {"S0030000FC\ns105c0007c08b6\nS2080000000102F4\nS503000FED\nS9030000FC\n",
         u"Ce programme a été implanté en $C000\r\n7C08"_s},
        {"S105C0007C08B6\r\nS103C0023A\r\nS105C002010235", // a record without data
         u"Ce programme a été implanté en $C000\r\n7C080102"_s},
        {"S0030000FC\r\nS9030000FC\r\n", QString()},
        {"", QString()},
        // Lines of other types are passed over whatever their length, a binary without
        // line ends too.
        {"S105C0007C08B6\n; " + QByteArray(600, 'x') + "\nS3" + QByteArray(600, '0') +
             "\nS105C002010235",
         u"Ce programme a été implanté en $C000\r\n7C080102"_s},
        {QByteArray(1 << 20, '\x01'), QString()},
    };
    for (const auto& c : cas) {
        versTexte(c.s1s9);
        EXPECT_EQ(lastBox().text, FinTexte) << c.s1s9.constData();
        EXPECT_EQ(platform::decodeCp1252(sortie(f)), c.texte) << c.s1s9.constData();
    }
}

// The header is written from the first S1 line before that line is checked, hence "$" with nothing
// behind it for a bare "S1". A line must have 4 + 2 * count characters, 14 for count $05, and a
// count of at least 3. Each address must be the previous one plus its data length: after two bytes
// at $C000 only $C002 is accepted, so a gap and an overlap are both refused. At $FFF8 only 8 bytes
// fit. A record that passes $FFFF is refused whole, even the bytes that would fit, and addresses
// never wrap to $0000.
TEST_F(ConversionS1S9, ARefusedRecordNamesItsLineAndKeepsTheRecordsBeforeIt) {
    const QString entete = u"Ce programme a été implanté en $C000\r\n"_s;
    const struct {
        QByteArray s1s9;
        QString message, texte;
    } cas[] = {
        {"S105C0007C08B6\nS105C0020102F8\n",
         u"M010 : Une erreur de CHECKSUM a été détecter dans la ligne S1S9 suivante :\r\n"
         u"S105C0020102F8\r\nà l'adresse $C002\r\nCheckSum recalculé par le programme = 35\r\n"
         u"CheckSum trouvé dans la ligne concernée = F8"_s,
         entete + u"7C08"_s},
        {"S105C0007C08B6\nS105C0020102\n",
         u"M021 : La ligne n° 2 du fichier n'est pas un enregistrement S1 complet :\r\n"
         u"S105C0020102\r\nelle a 12 caractères, alors que son nombre d'octets ($05) en demande "
         u"14."_s,
         entete + u"7C08"_s},
        // The first S1 line refused: the header still names what it holds as address.
        {"S1\n",
         u"M021 : La ligne n° 1 du fichier n'est pas un enregistrement S1 complet :\r\n"
         u"S1\r\nelle est coupée avant son nombre d'octets."_s,
         u"Ce programme a été implanté en $\r\n"_s},
        {"S102c0003D\n",
         u"M021 : La ligne n° 1 du fichier n'est pas un enregistrement S1 complet :\r\n"
         u"S102c0003D\r\nson nombre d'octets ($02) ne laisse pas de place pour l'adresse et le "
         u"CheckSum."_s,
         entete},
        {"S105C0007C0XB6\n",
         u"M021 : La ligne n° 1 du fichier n'est pas un enregistrement S1 complet :\r\n"
         u"S105C0007C0XB6\r\nson caractère n° 12 n'est pas un chiffre HEXADECIMAL."_s,
         entete},
        {"S0030000FC\nS1" + QByteArray(600, '0') + "\n",
         u"M021 : La ligne n° 2 du fichier n'est pas un enregistrement S1 complet :\r\n"
         u"elle a plus de 514 caractères, plus qu'aucun enregistrement S1."_s,
         u"Ce programme a été implanté en $0000\r\n"_s},
        {"S105C0007C08B6\nS105C003010234\n",
         u"M022 : L'adresse de la ligne n° 2 ne suit pas les données de l'enregistrement S1 "
         u"précédent :\r\nS105C003010234\r\nadresse attendue $C002, adresse trouvée $C003"_s,
         entete + u"7C08"_s},
        {"S105C0007C08B6\nS105C001010236\n",
         u"M022 : L'adresse de la ligne n° 2 ne suit pas les données de l'enregistrement S1 "
         u"précédent :\r\nS105C001010236\r\nadresse attendue $C002, adresse trouvée $C001"_s,
         entete + u"7C08"_s},
        // No data beyond the last byte of memory, in one record or across two.
        {"S105FFFF0102F9\nS1050000AABB95\n",
         u"M023 : Les données de la ligne n° 1 du fichier dépasseraient l'adresse $FFFF :\r\n"
         u"S105FFFF0102F9\r\n2 octets implantés à partir de $FFFF : au plus 1 octet tient à "
         u"partir de cette adresse."_s,
         u"Ce programme a été implanté en $FFFF\r\n"_s},
        {"S113FFFF000102030405060708090A0B0C0D0E0F76\n",
         u"M023 : Les données de la ligne n° 1 du fichier dépasseraient l'adresse $FFFF :\r\n"
         u"S113FFFF000102030405060708090A0B0C0D0E0F76\r\n16 octets implantés à partir de "
         u"$FFFF : au plus 1 octet tient à partir de cette adresse."_s,
         u"Ce programme a été implanté en $FFFF\r\n"_s},
        {"S10BFFF00001020304050607E9\nS113FFF8000102030405060708090A0B0C0D0E0F7D\n",
         u"M023 : Les données de la ligne n° 2 du fichier dépasseraient l'adresse $FFFF :\r\n"
         u"S113FFF8000102030405060708090A0B0C0D0E0F7D\r\n16 octets implantés à partir de "
         u"$FFF8 : au plus 8 octets tiennent à partir de cette adresse."_s,
         u"Ce programme a été implanté en $FFF0\r\n0001020304050607"_s},
        {"S104FFFF01FC\nS1050000AABB95\n",
         u"M023 : Les données de la ligne n° 2 du fichier dépasseraient l'adresse $FFFF :\r\n"
         u"S1050000AABB95\r\nl'enregistrement S1 précédent s'arrête à l'adresse $FFFF, la "
         u"dernière de la mémoire."_s,
         u"Ce programme a été implanté en $FFFF\r\n01"_s},
    };
    for (const auto& c : cas) {
        versTexte(c.s1s9);
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().style, 16);
        // The output is compared after a refusal as well: it holds the header and the data of the
        // earlier records, and nothing of the refused one.
        EXPECT_EQ(platform::decodeCp1252(sortie(f)), c.texte) << c.s1s9.constData();
    }
}

// The longest S1 record has count $FF, so 4 + 2 * 255 = 514 characters. The line here has over
// four million, and the message gives only the limit passed, not the real length, so the reader
// need not go to the line's end to refuse it.
TEST_F(ConversionS1S9, AHugeLineIsRefusedWithoutBeingHeld) {
    versTexte("S1" + QByteArray(1 << 22, 'F') + "\n");
    EXPECT_TRUE(lastBox().text.endsWith(
        u"elle a plus de 514 caractères, plus qu'aucun enregistrement S1."_s));
}
