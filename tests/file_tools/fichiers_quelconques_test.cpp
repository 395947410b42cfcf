/*
 * Eleven jobs from two windows run over six awkward files: empty, random, a single huge line,
 * zeros, no line end, wrong counts. Each file's row lists the expected box codes in job order, so
 * one index walks both the row and the job table. The windows are loaded and filled once, then
 * reused for every file, which also tests that one run leaves them fit for the next. Each file is
 * then chosen in the hexadecimal viewer, which must stay silent and keep its texts bounded.
 */
#include "OutilsTest.h"
#include "file_tools/frm_Affich_Fic_En_Hexa.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"

#include <QRandomGenerator>
#include <functional>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using FichiersQuelconques = test::OutilsTest;

// The fixed seed gives the same bytes on every run, so a failure can be replayed.
QByteArray aleatoire(qsizetype taille) {
    QByteArray octets(taille, Qt::Uninitialized);
    QRandomGenerator generateur(12);
    for (char& c : octets)
        c = static_cast<char>(generateur.bounded(256));
    return octets;
}

// The box of each job, in the order of the jobs below: the nine operations A to I, then
// text to S1/S9 and S1/S9 to text.
QStringList codes(const char* operations, const char* s1s9) {
    // Nine codes plus two give eleven. The split keeps empty parts, so a doubled space would add
    // an entry and trip the size check below.
    return QString::fromLatin1(operations).split(u' ') + QString::fromLatin1(s1s9).split(u' ');
}
const char* const OperationsFinies = "TA99 TB99 TC99 TD99 TE99 TF99 TG99 TH99 TI99";

// The refusals; every other box tells of a job run to its end.
int styleAttendu(const QString& code) {
    // The empty file brings this refusal: its longest line is shorter than the X of 2 set below.
    if (code == u"TI10") return 48;
    // So M018 gives 16, while M011 and TH98 give 64.
    if (code.startsWith(u'M') && code != u"M008" && code != u"M011") return 16;
    return 64;
}

} // namespace

// Whatever the file, every job ends in its one box, the one that file calls for.
TEST_F(FichiersQuelconques, AnyFileEndsInOneBoxOfEveryJob) {
    const struct {
        const char* nom;
        QByteArray contenu;
        QStringList boites;
    } fichiers[] = {
        {"vide", {}, codes("TA99 TB99 TC99 TD99 TE99 TF99 TG99 TH98 TI10", "M008 M011")},
        {"binaire", aleatoire(100000), codes(OperationsFinies, "M018 M011")},
        {"une ligne d'un mega", QByteArray(1 << 20, '7'), codes(OperationsFinies, "M020 M011")},
        {"NUL", QByteArray(5000, '\0'), codes(OperationsFinies, "M018 M011")},
        {"sans fin de ligne", "S1130000285F245F2212226A000424290008237C2A",
         codes(OperationsFinies, "M018 M011")},
        {"comptes faux", "S1FF0000\nS10300\nS2080000000102F4\nS1050000GG00FA\nS503000FED\n",
         codes(OperationsFinies, "M018 M021")},
    };
    frm_Trait_Sur_Fichiers operations;
    operations.Form_Load();
    operations.txtNbColonnes.Text = operations.txtSaisieNbreSpace.Text = u"3"_s;
    operations.txtSaisiePositCarSpaceAajouter.Text = operations.txtPositionDeLaTabulation.Text =
        u"5"_s;
    operations.txt_I_ColonneX.Text = u"2"_s;
    operations.txt_I_ColonneY.Text = u"4"_s;
    frm_Affich_Trait_Fic_S1S9 s1s9;
    s1s9.Form_Load();
    s1s9.txtAdrsImplantationDépart.Text = u"0"_s;
    frm_Affich_Fic_En_Hexa hexa;
    hexa.Form_Load();
    // The order here must match that of the codes in each row.
    const std::pair<FenetreFichiers*, std::function<void()>> jobs[] = {
        {&operations, [&] { operations.cmd_A_AjoutNumLigneAGauche_Click(); }},
        {&operations, [&] { operations.cmd_B_SuppXcoloneAGauche_Click(); }},
        {&operations, [&] { operations.cmd_C_AjoutSpaceAprèsLaColonne_Click(); }},
        {&operations, [&] { operations.cmd_D_InsertionTAB_Click(); }},
        {&operations, [&] { operations.cmd_E_SuppressionSpaceDansChaqueLigne_Click(); }},
        {&operations, [&] { operations.cmd_F_RemplTABparSPACES_Click(); }},
        {&operations, [&] { operations.cmd_G_ConversFicBinaireEnFicCodeHexa_Click(); }},
        {&operations, [&] { operations.cmd_H_DétectionLignesSansPointVirgule_Click(); }},
        {&operations, [&] { operations.cmd_I_SupprNbreColonneEntreXetY_Click(); }},
        {&s1s9, [&] { s1s9.cmdTraitFicTxtEnS1S9_Click(); }},
        {&s1s9, [&] { s1s9.cmdTraitFicTxtS1S9EnTxt_Click(); }},
    };
    for (const auto& f : fichiers) {
        const QString nom = QString::fromLatin1(f.nom) + u".dat"_s;
        ecrire(nom, f.contenu);
        // A row of another length would make the index below run past its end, hence an assertion
        // that stops the test.
        ASSERT_EQ(f.boites.size(), std::size(jobs));
        for (std::size_t i = 0; i < std::size(jobs); ++i) {
            const auto& [fenetre, job] = jobs[i];
            // Cleared before the choice, so a box raised by choosing the file would count too.
            ui.boxes.clear();
            choisir(*fenetre, nom);
            job();
            ASSERT_EQ(ui.boxes.size(), 1u) << f.nom;
            const QString& code = f.boites[static_cast<qsizetype>(i)];
            EXPECT_EQ(ui.boxes[0].text.left(4), code) << f.nom << ' ' << i;
            EXPECT_EQ(ui.boxes[0].style, styleAttendu(code)) << f.nom << ' ' << i;
            EXPECT_FALSE(fenetre->TraitementEnCours);
        }
        ui.boxes.clear();
        choisir(hexa, nom);
        EXPECT_TRUE(ui.boxes.empty()) << f.nom;
        // At most 42000 characters, so the line of 1048576 characters cannot be shown whole.
        EXPECT_LE(hexa.txtAffichFicATraiter.Text.size(), 3 * 14000);
        EXPECT_LE(hexa.txtAffichBinaire.Text.count(u"\r\n"_s), 875);
    }
    EXPECT_EQ(commun().NbErreurs, 0);
}
