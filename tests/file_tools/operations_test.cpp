/*
 * Checks the nine text operations A to I, first as plain functions on single lines, then through
 * their buttons on real files. The usual path is to fill the row's boxes, write and choose a file,
 * press the button, then compare the output file, its name and the message box. Other tests cover
 * the order of the refusals, files that cannot be read or written, very long inputs and the labels
 * that echo a typed value. Each test works on its own loaded window, but the loops inside a test
 * reuse it, so they clear whatever the previous row could leave behind.
 */
#include "OutilsTest.h"
#include "file_tools/LignesOperations.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <functional>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using Fenetre = frm_Trait_Sur_Fichiers;

// Gives each test a loaded window and a way to run one operation from file to box.
class Operations : public test::OutilsTest {
protected:
    // The base set-up comes first, so that the window loads in the environment it prepares.
    void SetUp() override {
        OutilsTest::SetUp();
        f.Form_Load();
    }

    // The operation's button on the file written and chosen.
    void lancer(void (Fenetre::*bouton)(), const QByteArray& contenu,
                const QString& nom = u"SOURCE.ASM"_s) {
        // The file has to exist before it is chosen, and the operation's boxes must already be
        // filled, since the button runs at once with what they hold.
        ecrire(nom, contenu);
        choisir(f, nom);
        (f.*bouton)();
    }
    // The output is decoded as code page 1252, so that accented words such as "traité" can be
    // compared as text.
    QString texteSortie() const { return platform::decodeCp1252(sortie(f)); }

    Fenetre f;
};

// One button press with its input. The letter decides which boxes receive the two texts; a text
// without a box for it is ignored.
struct Cas {
    QChar lettre;
    void (Fenetre::*bouton)();
    QString premiere, seconde; // the row's boxes
};

// Fills the row's boxes.
void remplir(Fenetre& f, const Cas& c) {
    // The index is the rank worked out below. Rank 0 stands for the operations that take no value.
    const std::pair<platform::TextBox*, platform::TextBox*> boites[] = {
        {nullptr, nullptr},
        {&f.txtNbColonnes, nullptr},
        {&f.txtSaisieNbreSpace, &f.txtSaisiePositCarSpaceAajouter},
        {&f.txtPositionDeLaTabulation, nullptr},
        {&f.txt_I_ColonneX, &f.txt_I_ColonneY},
    };
    const int rang = c.lettre == u'B'   ? 1
                     : c.lettre == u'C' ? 2
                     : c.lettre == u'D' ? 3
                     : c.lettre == u'I' ? 4
                                        : 0;
    // An empty text is written too, which is how a row asks for a blank box.
    if (boites[rang].first) boites[rang].first->Text = c.premiere;
    if (boites[rang].second) boites[rang].second->Text = c.seconde;
}

} // namespace

// These functions take one line without its line end, so no window or file is needed.
TEST(LignesOperations, EachOperationOnAFewLines) {
    using namespace lignes;
    // Columns count from 1, and a bar that opens the line counts as one: a space after column 2
    // turns "|ABCD" into "|A BCD". Spaces and tabs go in only when enough text follows: at
    // position 1, "ABC" takes the tab but "AB" does not. Replacing tabs drops trailing spaces
    // first, so "A" and a tab keep the space made from the tab. Removing columns X to Y first
    // trims the line, so "   ABCDEF" without 1 to 2 gives "CDEF", and leaves a line that opens
    // with a bar uncut.
    const struct {
        std::function<QString(const QString&)> operation;
        QString ligne, attendue;
    } cas[] = {
        {[](const QString& l) { return numerotee(l, 1); }, u""_s, u"00001  "_s},
        {[](const QString& l) { return numerotee(l, 123456); }, u"x"_s, u"123456  x"_s},
        {[](const QString& l) { return sansColonnesAGauche(l, 3); }, u"ABCDEF"_s, u"DEF"_s},
        {[](const QString& l) { return sansColonnesAGauche(l, 3); }, u"ABC"_s, u""_s},
        {[](const QString& l) { return sansColonnesAGauche(l, -2); }, u"ABCDEF"_s, u"ABCDEF"_s},
        {[](const QString& l) { return avecEspaces(l, 2, 0); }, u"AB"_s, u"  AB"_s},
        {[](const QString& l) { return avecEspaces(l, 2, 0); }, u""_s, u""_s},
        {[](const QString& l) { return avecEspaces(l, 0, 1); }, u"AB"_s, u"AB"_s},
        {[](const QString& l) { return avecEspaces(l, 2, 3); }, u"ABC"_s, u"ABC"_s},
        {[](const QString& l) { return avecEspaces(l, 1, 2); }, u"|ABCD"_s, u"|A BCD"_s},
        {[](const QString& l) { return avecTabulation(l, 3); }, u"ABCDEF"_s, u"AB\tCDEF"_s},
        {[](const QString& l) { return avecTabulation(l, 3); }, u"ABCD"_s, u"ABCD"_s},
        {[](const QString& l) { return avecTabulation(l, 1); }, u"ABC"_s, u"\tABC"_s},
        {[](const QString& l) { return avecTabulation(l, 1); }, u"AB"_s, u"AB"_s},
        {sansEspaces, u"   LDA #$10 ; x\t"_s, u"LDA#$10;x\t"_s},
        {sansEspaces, u"   "_s, u""_s},
        {tabulationsEnEspaces, u"\tLDA\t#1  "_s, u" LDA #1"_s},
        {tabulationsEnEspaces, u"A\t"_s, u"A "_s},
        {[](const QString& l) { return indexee(l, 3); }, u""_s, u"[00003] | "_s},
        {[](const QString& l) { return sansColonnesXaY(l, 1, 3); }, u"ABCDEF"_s, u"DEF"_s},
        {[](const QString& l) { return sansColonnesXaY(l, 1, 3); }, u"AB"_s, u""_s},
        {[](const QString& l) { return sansColonnesXaY(l, 3, 5); }, u"ABCDEF"_s, u"ABF"_s},
        {[](const QString& l) { return sansColonnesXaY(l, 3, 5); }, u"ABCD"_s, u"AB"_s},
        {[](const QString& l) { return sansColonnesXaY(l, 3, 5); }, u"A"_s, u"A"_s},
        {[](const QString& l) { return sansColonnesXaY(l, 1, 2); }, u"   |  note  "_s,
         u"|  note"_s},
        {[](const QString& l) { return sansColonnesXaY(l, 1, 2); }, u"   ABCDEF"_s, u"CDEF"_s},
    };
    // The input line is printed on failure, as the lambdas have no name to show.
    for (const auto& c : cas)
        EXPECT_EQ(c.operation(c.ligne), c.attendue) << qPrintable(c.ligne);
}

// Runs every operation on the same source and compares the bytes with a stored result, so line
// ends and encoding are checked along with the text.
TEST_F(Operations, EachOperationWritesItsFixtureBesideItsInput) {
    // The blanks in " 5 " and the zero in "01" are deliberate: both must be accepted, and the
    // output name then shows X=1, the number rather than the typed text.
    const Cas cas[] = {
        {u'A', &Fenetre::cmd_A_AjoutNumLigneAGauche_Click, {}, {}},
        {u'B', &Fenetre::cmd_B_SuppXcoloneAGauche_Click, u"8"_s, {}},
        {u'C', &Fenetre::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"3"_s, u" 5 "_s},
        {u'D', &Fenetre::cmd_D_InsertionTAB_Click, u"4"_s, {}},
        {u'E', &Fenetre::cmd_E_SuppressionSpaceDansChaqueLigne_Click, {}, {}},
        {u'F', &Fenetre::cmd_F_RemplTABparSPACES_Click, {}, {}},
        {u'G', &Fenetre::cmd_G_ConversFicBinaireEnFicCodeHexa_Click, {}, {}},
        {u'H', &Fenetre::cmd_H_DétectionLignesSansPointVirgule_Click, {}, {}},
        {u'I', &Fenetre::cmd_I_SupprNbreColonneEntreXetY_Click, u"01"_s, u"6"_s},
    };
    const QByteArray source = fixture(u"source.asm"_s);
    for (const Cas& c : cas) {
        // Without this the count of one box would include those of the earlier operations.
        ui.boxes.clear();
        remplir(f, c);
        lancer(c.bouton, source);
        const QString lettre(c.lettre);
        const QString suite = c.lettre == u'I' ? u" X=1 Y=6"_s : QString();
        EXPECT_EQ(f.CheminSortie, u"C:\\TRAVAIL\\SOURCE [OLBRASK v2.12 Trait-"_s + lettre +
                                      u" 261219_1830"_s + suite + u"].txt"_s);
        EXPECT_EQ(sortie(f), fixture(u"source."_s + lettre + u".txt"_s)) << qPrintable(lettre);
        ASSERT_EQ(ui.boxes.size(), 1u) << qPrintable(lettre);
        // H reports a count of lines; the others share one pattern, such as "TG99 : Fin du
        // traitement G".
        const QString fin = c.lettre == u'H'
                                ? u"TH99 : Fin du traitement H avec 6 lignes n'ayant pas de "_s
                                  u"point-virgules."_s
                                : u"T"_s + lettre + u"99 : Fin du traitement "_s + lettre;
        EXPECT_EQ(lastBox().text, fin);
        EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Traitement Sur Fichiers"_s);
        EXPECT_EQ(lastBox().style, 64);
        EXPECT_FALSE(ui.hourglass);
        // The first 11 characters are the folder "C:\TRAVAIL\", which the list leaves out. Finding
        // the name there shows that the list was read again after the output was written.
        EXPECT_TRUE(f.filChoixFichier.List().contains(f.CheminSortie.mid(11)));
    }
}

// Each row expects one refusal, and many rows hold several faults at once, so that the message
// shows which check comes first.
TEST_F(Operations, ChecksRefuseInTheirOrderBeforeAnyFile) {
    using F = Fenetre;
    const struct {
        Cas cas;
        // Whether a file is chosen when the button is pressed.
        bool fichier;
        QString message;
    } refus[] = {
        {{u'A', &F::cmd_A_AjoutNumLigneAGauche_Click, {}, {}},
         false,
         u"TA01 : Veuillez sélectionner un fichier"_s},
        {{u'B', &F::cmd_B_SuppXcoloneAGauche_Click, u"  "_s, {}},
         false,
         u"TB01 : Veuillez saisir un nombre de colonnes à supprimer"_s},
        {{u'B', &F::cmd_B_SuppXcoloneAGauche_Click, u"x"_s, {}},
         true,
         u"TB02 : La saisie du nombre de colonnes à supprimer n'est pas numérique !"_s},
        {{u'B', &F::cmd_B_SuppXcoloneAGauche_Click, u"0"_s, {}},
         true,
         u"TB03 : La saisie du nombre de colonnes ne doit pas être égale à 0"_s},
        {{u'B', &F::cmd_B_SuppXcoloneAGauche_Click, u"2,5"_s, {}},
         true,
         u"TB05 : Le nombre de colonnes à supprimer doit être un nombre entier de -32768 à 32767 !"_s},
        {{u'B', &F::cmd_B_SuppXcoloneAGauche_Click, u"3"_s, {}},
         false,
         u"TB04 : Veuillez sélectionner un fichier"_s},
        // A value is compared once rounded, and its range is checked after all the rest.
        {{u'B', &F::cmd_B_SuppXcoloneAGauche_Click, u"0,4"_s, {}},
         true,
         u"TB03 : La saisie du nombre de colonnes ne doit pas être égale à 0"_s},
        {{u'B', &F::cmd_B_SuppXcoloneAGauche_Click, u"40000"_s, {}},
         false,
         u"TB04 : Veuillez sélectionner un fichier"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, {}, u"x"_s},
         false,
         u"TC01 : Veuillez donner un nombre de SPACES"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"a"_s, {}},
         true,
         u"TC02 : La zone Nombre de SPACES n'est pas numérique"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"-1"_s, u"2"_s},
         true,
         u"TC06 : Le nombre de SPACES doit être un nombre entier de 0 à 32767 !"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"-1"_s, {}},
         true,
         u"TC03 : Veuillez indiquer le numéro de la colonne d'insertion"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"1"_s, {}},
         true,
         u"TC03 : Veuillez indiquer le numéro de la colonne d'insertion"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"1"_s, u"p"_s},
         true,
         u"TC04 : La zone Colonne d'insertion n'est pas numérique"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"1"_s, u"40000"_s},
         true,
         u"TC07 : La colonne d'insertion doit être un nombre entier de 0 à 32767 !"_s},
        {{u'C', &F::cmd_C_AjoutSpaceAprèsLaColonne_Click, u"0"_s, u"0"_s},
         false,
         u"TC05 : Veuiilez sélectionner un fichier"_s},
        {{u'D', &F::cmd_D_InsertionTAB_Click, {}, {}},
         true,
         u"TD01 : Veuillez saisir la position de la tabulation à insérer"_s},
        {{u'D', &F::cmd_D_InsertionTAB_Click, u"1e3"_s, {}},
         true,
         u"TD02 : La saisie de la position de la tabulation n'est pas numérique !"_s},
        {{u'D', &F::cmd_D_InsertionTAB_Click, u"0"_s, {}},
         true,
         u"TD03 : La saisie de la position ne doit pas être égale à 0"_s},
        {{u'D', &F::cmd_D_InsertionTAB_Click, u"-3"_s, {}},
         true,
         u"TD05 : La position de la tabulation doit être un nombre entier de 1 à 32767 !"_s},
        {{u'D', &F::cmd_D_InsertionTAB_Click, u"3"_s, {}},
         false,
         u"TD04 : Veuillez sélectionner un fichier"_s},
        {{u'D', &F::cmd_D_InsertionTAB_Click, u"-3"_s, {}},
         false,
         u"TD04 : Veuillez sélectionner un fichier"_s},
        {{u'E', &F::cmd_E_SuppressionSpaceDansChaqueLigne_Click, {}, {}},
         false,
         u"TE01 : Veuillez sélectionner un fichier"_s},
        {{u'F', &F::cmd_F_RemplTABparSPACES_Click, {}, {}},
         false,
         u"TF01 : Veuillez sélectionner un fichier"_s},
        {{u'G', &F::cmd_G_ConversFicBinaireEnFicCodeHexa_Click, {}, {}},
         false,
         u"TG01 : Veuillez sélectionner un fichier"_s},
        {{u'H', &F::cmd_H_DétectionLignesSansPointVirgule_Click, {}, {}},
         false,
         u"TH01 : Veuillez sélectionner un fichier"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, {}, {}},
         false,
         u"TI01 : Veuillez sélectionner un fichier"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, {}, u"3"_s},
         true,
         u"TI02 : X n'est pas renseigné !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"z"_s, {}},
         true,
         u"TI03 : Y n'est pas renseigné !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"z"_s, u"z"_s},
         true,
         u"TI04 : X n'est pas numérique !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"0"_s, u"z"_s},
         true,
         u"TI05 : Y n'est pas numérique !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"0"_s, u"0"_s},
         true,
         u"TI06 : X est égal à 0 !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"2"_s, u"0"_s},
         true,
         u"TI07 : Y est égal à 0 !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"-2"_s, u"5"_s},
         true,
         u"TI12 : X doit être un nombre entier de 1 à 32767 !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"2"_s, u"5.5"_s},
         true,
         u"TI13 : Y doit être un nombre entier de 1 à 32767 !"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"5"_s, u"2"_s},
         true,
         u"TI08 : X ne peut pas être suppieur à Y"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"4"_s, u"4"_s},
         true,
         u"TI09 : X ne peut pas être égal à Y"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"5"_s, u"-2"_s},
         true,
         u"TI08 : X ne peut pas être suppieur à Y"_s},
        {{u'I', &F::cmd_I_SupprNbreColonneEntreXetY_Click, u"2,4"_s, u"2,2"_s},
         true,
         u"TI09 : X ne peut pas être égal à Y"_s},
    };
    // The file exists even for the rows that choose none, so their refusal comes from the missing
    // choice and not from an empty folder.
    ecrire(u"SOURCE.ASM"_s, "ligne\r\n");
    // Taken before the loop, to show at the end that no refusal has created a file.
    const QStringList avant = fichiers();
    for (const auto& r : refus) {
        // The window is shared by all rows and a row fills just its own boxes, so the others would
        // keep the texts of earlier rows.
        f.txtNbColonnes.Text = f.txtSaisieNbreSpace.Text = f.txtSaisiePositCarSpaceAajouter.Text =
            f.txtPositionDeLaTabulation.Text = f.txt_I_ColonneX.Text = f.txt_I_ColonneY.Text =
                QString();
        remplir(f, r.cas);
        // Without a file, the folder's change handler is run instead, to drop the choice left by
        // the row before.
        if (r.fichier)
            choisir(f, u"SOURCE.ASM"_s);
        else
            f.dirChoixRépertoire_Change();
        (f.*r.cas.bouton)();
        EXPECT_EQ(lastBox().text, r.message);
        EXPECT_EQ(lastBox().style, 48);
    }
    // The boxes are not cleared in the loop, so this total proves that each press raised a single
    // refusal.
    EXPECT_EQ(ui.boxes.size(), std::size(refus));
    EXPECT_EQ(fichiers(), avant);
    EXPECT_FALSE(ui.hourglass);
}

// The first input has a semicolon in two lines and opens the third with a bar; the second has no
// line at all. Neither leaves a line to report.
TEST_F(Operations, HWithEveryLineCommentedSaysSoInItsFileAndItsBox) {
    for (const QByteArray& contenu : {QByteArray("A ; x\r\n|barre\r\nB;\r\n"), QByteArray()}) {
        lancer(&Fenetre::cmd_H_DétectionLignesSansPointVirgule_Click, contenu);
        // The text ends with a line break, so the split yields a last empty piece, the one that
        // closes the expected list.
        const QStringList lignes = texteSortie().split(u"\r\n"_s);
        const QStringList fin = {QString(),
                                 u"===> TOUTES les lignes du fichier traité comporte des "_s
                                 u"point-virgules."_s,
                                 QString(), u"Fichier traité = C:\\TRAVAIL\\SOURCE.ASM"_s,
                                 QString()};
        EXPECT_EQ(lignes.mid(lignes.size() - 5), fin);
        // The empty file gives 7 + 0 + 5 = 12 pieces and the other 7 + 1 + 5 = 13: its three
        // source lines add just one line to the output.
        EXPECT_EQ(lignes.size(), 7 + (contenu.isEmpty() ? 0 : 1) + 5);
        EXPECT_EQ(lastBox().text, u"TH98 : Fin du traitement H  (TOUTES les lignes du fichier "_s
                                  u"traité comporte des point-virgules."_s);
    }
}

// The longest line is measured once trimmed: "  ABCDEF  " counts 6. X = 7 is therefore refused; X
// = 6 passes and Y = 9 is refused in its turn.
TEST_F(Operations, IRefusesColumnsPastTheLongestLineAndWritesNothing) {
    f.txt_I_ColonneX.Text = u"7"_s;
    f.txt_I_ColonneY.Text = u"9"_s;
    lancer(&Fenetre::cmd_I_SupprNbreColonneEntreXetY_Click, "  ABCDEF  \r\n|X\r\n");
    EXPECT_EQ(lastBox().text, u"TI10 : X ne peut pas supérieur à la longueur de la plus longue "_s
                              u"ligne du\r\n        fichier traité, qui est de 6 caractères !"_s);
    EXPECT_EQ(lastBox().style, 48);
    // The file is still chosen from the first press, so the button can be called directly.
    f.txt_I_ColonneX.Text = u"6"_s;
    f.cmd_I_SupprNbreColonneEntreXetY_Click();
    EXPECT_TRUE(lastBox().text.startsWith(u"TI11 : Y ne peut pas supérieur"_s));
    // Neither refusal may leave an output, not even an empty one.
    EXPECT_EQ(fichiers(), QStringList{u"SOURCE.ASM"_s});
    // The longest line itself is long enough for X and for Y.
    f.txt_I_ColonneX.Text = u"5"_s;
    // Columns 5 to 6 are cut from the trimmed "ABCDEF", which leaves "ABCD"; the line that opens
    // with a bar goes through as it is.
    f.txt_I_ColonneY.Text = u"6"_s;
    f.cmd_I_SupprNbreColonneEntreXetY_Click();
    EXPECT_EQ(lastBox().text, u"TI99 : Fin du traitement I"_s);
    EXPECT_EQ(texteSortie(), u"ABCD\r\n|X\r\n"_s);
}

// A large file is converted while the redraw callback watches the state of the window, then a
// three-byte and an empty file follow on the same window.
TEST_F(Operations, GWritesEveryByteAsTwoDigitsAndCountsThemWithTheButtonsOff) {
    QByteArray octets;
    // The cast keeps the low eight bits. As 7 and 256 share no factor, the sequence passes through
    // all 256 byte values before it repeats.
    for (int i = 0; i < 300000; ++i)
        octets += static_cast<char>(i * 7);
    // The callback below holds a reference to this counter, so it may not be called once the test
    // body has ended.
    int verrouillee = 0;
    // Set before the run, since it has to see the window from inside the job: busy, with the
    // operation's button, the file list and the return button all off.
    f.Redessiner = [&] {
        if (f.TraitementEnCours && !f.cmd_A_AjoutNumLigneAGauche.Enabled &&
            !f.filChoixFichier.Enabled && !f.cmdRetourFrmPrinc.Enabled)
            ++verrouillee;
    };
    lancer(&Fenetre::cmd_G_ConversFicBinaireEnFicCodeHexa_Click, octets, u"IMAGE.BIN"_s);
    // The digits are upper case with no separator or line break, so 300000 bytes give 600000
    // characters.
    EXPECT_EQ(sortie(f), octets.toHex().toUpper());
    EXPECT_EQ(f.lbl_AffichProgressionTraitG.Caption, u"300000"_s);
    // How often the job redraws is left open; one redraw with the controls off is enough.
    EXPECT_GE(verrouillee, 1);
    EXPECT_TRUE(f.cmd_A_AjoutNumLigneAGauche.Enabled);
    EXPECT_EQ(lastBox().text, u"TG99 : Fin du traitement G"_s);

    // The length is given because the first byte is zero: read as a C string, this input would be
    // empty.
    lancer(&Fenetre::cmd_G_ConversFicBinaireEnFicCodeHexa_Click, QByteArray("\x00\x0A\xFF", 3),
           u"COURT.BIN"_s);
    EXPECT_EQ(sortie(f), QByteArray("000AFF"));
    EXPECT_EQ(f.lbl_AffichProgressionTraitG.Caption, u"3"_s);
    lancer(&Fenetre::cmd_G_ConversFicBinaireEnFicCodeHexa_Click, {}, u"VIDE.BIN"_s);
    EXPECT_EQ(sortie(f), QByteArray());
    EXPECT_EQ(f.lbl_AffichProgressionTraitG.Caption, u"3"_s); // no byte: the count stays
}

// Just the part after the last dot goes: "v1.2.asm" keeps "v1.2", and "README", which has no dot,
// stays whole.
TEST_F(Operations, OutputNamesLoseTheRealExtensionOnly) {
    const struct {
        QString nom, sortie;
    } cas[] = {
        {u"README"_s, u"C:\\TRAVAIL\\README [OLBRASK v2.12 Trait-E 261219_1830].txt"_s},
        {u"prog.s"_s, u"C:\\TRAVAIL\\prog [OLBRASK v2.12 Trait-E 261219_1830].txt"_s},
        {u"v1.2.asm"_s, u"C:\\TRAVAIL\\v1.2 [OLBRASK v2.12 Trait-E 261219_1830].txt"_s},
    };
    for (const auto& c : cas) {
        lancer(&Fenetre::cmd_E_SuppressionSpaceDansChaqueLigne_Click, "a b", c.nom);
        EXPECT_EQ(f.CheminSortie, c.sortie);
        // The input has no line end, yet the output line gets one.
        EXPECT_EQ(texteSortie(), u"ab\r\n"_s);
    }
    // The same operation in the same minute replaces its output.
    lancer(&Fenetre::cmd_E_SuppressionSpaceDansChaqueLigne_Click, "c d", u"README"_s);
    EXPECT_EQ(texteSortie(), u"cd\r\n"_s);
}

// The read failure and the write failure each have their own message, and both name the file
// concerned.
TEST_F(Operations, AFileThatCannotBeReadOrWrittenIsToldAndLeavesNoOutput) {
    ecrire(u"SOURCE.ASM"_s, "a b\r\n");
    choisir(f, u"SOURCE.ASM"_s);
    // Removed after the choice, so the window still holds the name, the check for a chosen file
    // passes and the failure comes from the read.
    QFile::remove(drives.host('C', u"TRAVAIL/SOURCE.ASM"_s));
    f.cmd_A_AjoutNumLigneAGauche_Click();
    EXPECT_EQ(lastBox().text,
              u"T002 : Le fichier à traiter ne peut pas être lu.\r\nErreur n° 53 : "
              u"Fichier introuvable\r\nFichier concerné : C:\\TRAVAIL\\SOURCE.ASM"_s);
    EXPECT_EQ(lastBox().style, 48);
    EXPECT_FALSE(ui.hourglass);

    // A folder where the output should go: the output cannot take its place.
    const QString sortieE = u"SOURCE [OLBRASK v2.12 Trait-E 261219_1830].txt"_s;
    // The folder bears the exact name the output will have, so it must be made before the button
    // is pressed.
    drives.makeFolder('C', u"TRAVAIL/"_s + sortieE);
    lancer(&Fenetre::cmd_E_SuppressionSpaceDansChaqueLigne_Click, "a b\r\n");
    // The error number and its text are left out of the comparison; the opening and the path are
    // enough.
    EXPECT_TRUE(lastBox().text.startsWith(u"T003 : Le fichier résultat ne peut pas être écrit.\r\n"
                                          u"Erreur n° "_s));
    EXPECT_TRUE(lastBox().text.endsWith(u"Fichier concerné : C:\\TRAVAIL\\"_s + sortieE));
    // The source is there again because the helper wrote it anew. No other file may remain, under
    // any name.
    EXPECT_EQ(drives.files('C', u"TRAVAIL"_s), QStringList{u"SOURCE.ASM"_s});
}

// Sizes well past 32767, for the length of a line as for the number of lines.
TEST_F(Operations, LongLinesAndManyLinesAreTakenWhole) {
    QByteArray longue(100000, 'x');
    // One space in the middle: its removal leaves 99999 characters, which shows that both halves
    // of the line were processed.
    longue[50000] = ' ';
    lancer(&Fenetre::cmd_E_SuppressionSpaceDansChaqueLigne_Click, longue);
    EXPECT_EQ(sortie(f), QByteArray(99999, 'x') + "\r\n");

    // The lines end with a bare line feed and come out with a carriage return as well. Past 99999
    // the number widens to six digits instead of being cut.
    QByteArray lignes;
    for (int i = 0; i < 100001; ++i)
        lignes += "x\n";
    lancer(&Fenetre::cmd_A_AjoutNumLigneAGauche_Click, lignes);
    EXPECT_TRUE(sortie(f).endsWith("99999  x\r\n100000  x\r\n100001  x\r\n"));
}

// The label shows the column that follows the one typed, and stays blank when the text gives no
// usable number.
TEST_F(Operations, TheEchoLabelsShowTheBoxsRoundedValuePlusOne) {
    // Halves round to the even number, with a point or a comma: "2.5" gives 2 and shows 3, "3,5"
    // gives 4 and shows 5. The typed value must lie between -32768 and 32767 but the sum may pass
    // that limit, so 32767 shows 32768 while 32768 shows nothing.
    const struct {
        QString texte, echo;
    } cas[] = {
        {u"3"_s, u"4"_s},           {u" 12 "_s, u"13"_s},     {u"0"_s, u"1"_s},
        {u"2.5"_s, u"3"_s},         {u"3,5"_s, u"5"_s},       {u"-1"_s, u"0"_s},
        {u"-32768"_s, u"-32767"_s}, {u"32767"_s, u"32768"_s}, {u""_s, u""_s},
        {u"abc"_s, u""_s},          {u"32768"_s, u""_s},      {u"-32769"_s, u""_s},
    };
    for (const auto& c : cas) {
        // The handler is called by hand after the text is set. Both boxes run through the same
        // table, as their labels follow one rule.
        f.txtPositionDeLaTabulation.Text = c.texte;
        f.txtPositionDeLaTabulation_Change();
        EXPECT_EQ(f.lblPositionDeLaTabulationNP1.Caption, c.echo) << qPrintable(c.texte);
        f.txtSaisiePositCarSpaceAajouter.Text = c.texte;
        f.txtSaisiePositCarSpaceAajouter_Change();
        EXPECT_EQ(f.LblNumColonneNP1.Caption, c.echo) << qPrintable(c.texte);
    }
}
