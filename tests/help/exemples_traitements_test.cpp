// The text-file operations documentation, taken from the text the help window shows and
// held to the window it describes: the names of the results, the examples of operation G
// and of the single-line tool, the line ends.
#include "LignesDocument.h"
#include "file_tools/OutilsTest.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "platform/Cp1252.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class ExemplesTraitements : public test::OutilsTest {
protected:
    void SetUp() override {
        OutilsTest::SetUp();
        doc = test::lignesDocument(DocumentAide::TraitFichier);
        f.Form_Load();
        f.txtNbColonnes.Text = f.txtSaisieNbreSpace.Text = u"3"_s;
        f.txtSaisiePositCarSpaceAajouter.Text = f.txtPositionDeLaTabulation.Text = u"5"_s;
        f.txt_I_ColonneX.Text = u"2"_s;
        f.txt_I_ColonneY.Text = u"4"_s;
    }
    QByteArray lancer(void (frm_Trait_Sur_Fichiers::*bouton)(), const QByteArray& contenu) {
        ecrire(u"PROG.TXT"_s, contenu);
        choisir(f, u"PROG.TXT"_s);
        (f.*bouton)();
        return sortie(f);
    }

    QStringList doc;
    frm_Trait_Sur_Fichiers f;
};

using Bouton = void (frm_Trait_Sur_Fichiers::*)();

} // namespace

TEST_F(ExemplesTraitements, EachResultIsNamedAsItsSectionSays) {
    const std::pair<QChar, Bouton> operations[] = {
        {u'A', &frm_Trait_Sur_Fichiers::cmd_A_AjoutNumLigneAGauche_Click},
        {u'B', &frm_Trait_Sur_Fichiers::cmd_B_SuppXcoloneAGauche_Click},
        {u'C', &frm_Trait_Sur_Fichiers::cmd_C_AjoutSpaceAprèsLaColonne_Click},
        {u'D', &frm_Trait_Sur_Fichiers::cmd_D_InsertionTAB_Click},
        {u'E', &frm_Trait_Sur_Fichiers::cmd_E_SuppressionSpaceDansChaqueLigne_Click},
        {u'F', &frm_Trait_Sur_Fichiers::cmd_F_RemplTABparSPACES_Click},
        {u'G', &frm_Trait_Sur_Fichiers::cmd_G_ConversFicBinaireEnFicCodeHexa_Click},
        {u'H', &frm_Trait_Sur_Fichiers::cmd_H_DétectionLignesSansPointVirgule_Click},
        {u'I', &frm_Trait_Sur_Fichiers::cmd_I_SupprNbreColonneEntreXetY_Click},
    };
    const QStringList suffixes = test::lignesQui(doc, u"^ {12}\\[OLBRASK vX\\.XX Trait-"_s);
    ASSERT_EQ(suffixes.size(), 9);
    for (qsizetype i = 0; i < 9; ++i) {
        const auto& [lettre, bouton] = operations[i];
        const QString suffixe = suffixes[i].trimmed();
        ASSERT_TRUE(suffixe.startsWith(u"[OLBRASK vX.XX Trait-"_s + lettre + u' '))
            << qPrintable(suffixe);
        lancer(bouton, "ABCDEFGH\r\n");
        const QString attendu = u"PROG "_s + QString(suffixe)
                                                 .replace(u"vX.XX"_s, u"v2.12"_s)
                                                 .replace(u"AAMMJJ_HHMM"_s, u"261219_1830"_s)
                                                 .replace(u"X=n"_s, u"X=2"_s)
                                                 .replace(u"Y=m"_s, u"Y=4"_s);
        EXPECT_TRUE(fichiers().contains(attendu)) << qPrintable(attendu);
    }
}

TEST_F(ExemplesTraitements, OperationGConvertsItsExample) {
    // "Exemple :  ½‹H_Ž~ o€Z  converti en BD8B485F8E7E006F805A"; the blank is the zero byte.
    const QString exemple = doc[test::rangLigneAvec(doc, u"  converti en "_s)].trimmed();
    const QString caracteres = exemple.section(u"  "_s, 1, 1);
    ASSERT_EQ(caracteres.size(), 10);
    QByteArray octets = platform::encodeCp1252(caracteres);
    octets[6] = '\0';
    EXPECT_EQ(lancer(&frm_Trait_Sur_Fichiers::cmd_G_ConversFicBinaireEnFicCodeHexa_Click, octets),
              exemple.section(u"converti en "_s, 1).toLatin1());
}

TEST_F(ExemplesTraitements, TheSingleLineToolGivesTheValuesOfItsExample) {
    const auto valeur = [&](const QString& ligne) {
        return doc[test::rangLigneAvec(doc, ligne)].section(u"|  "_s, 1);
    };
    f.txt_TexteEnEntrée.Text = valeur(u"venant d'un éditeur en HEXA"_s);
    f.txt_TexteEnEntrée_Change();
    EXPECT_EQ(f.txt_TexteEnEntréeASCII.Text, valeur(u"la conversion en caractères ASCII"_s));
    EXPECT_EQ(f.txt_TexteEnSortie.Text, valeur(u"la ligne sans espaces"_s));
}

TEST_F(ExemplesTraitements, LinesEndAsTheTextSays) {
    test::rangLigneAvec(doc, u"une ligne se termine par CR LF,"_s);
    test::rangLigneAvec(doc, u"par LF seul ou par CR seul"_s);
    test::rangLigneAvec(doc, u"chaque ligne écrite se termine par CR LF"_s);
    EXPECT_EQ(lancer(&frm_Trait_Sur_Fichiers::cmd_A_AjoutNumLigneAGauche_Click,
                     "un\r\ndeux\ntrois\rquatre"),
              "00001  un\r\n00002  deux\r\n00003  trois\r\n00004  quatre\r\n");
}
