#include "BenchJob.h"
#include "EnvironnementBench.h"
#include "file_tools/frm_Affich_Trait_Fic_S1S9.h"
#include "file_tools/frm_Trait_Sur_Fichiers.h"
#include "platform/UserInterface.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace olbrask::bench {

namespace {

using namespace Qt::Literals::StringLiterals;

// Runs the window's button on the file and prints the output and the speed; 0 when
// the job ended with its closing message of success.
int mesurer(const char* Job, const QFileInfo& Fichier, const EnvironnementBench& Environnement,
            FenetreFichiers& Fenetre, const std::function<void()>& Bouton) {
    QElapsedTimer horloge;
    horloge.start();
    Bouton();
    const qint64 ns = horloge.nsecsElapsed();
    const auto* boites = dynamic_cast<const platform::RecordingUserInterface*>(&platform::ui());
    const bool reussi = boites && !boites->boxes.empty() &&
                        boites->boxes.back().style == platform::StyleInformation;
    std::printf("%s: %s, %lld bytes\n", Job, qPrintable(Fichier.fileName()),
                static_cast<long long>(Fichier.size()));
    if (!Fenetre.CheminSortie.isEmpty())
        std::printf("  output  %s\n", qPrintable(Environnement.cheminHote(Fenetre.CheminSortie)));
    std::printf("  total   %.2f ms, %.0f bytes per second\n", ns / 1e6,
                ns > 0 ? Fichier.size() * 1e9 / ns : 0.0);
    return reussi ? 0 : 1;
}

// A job of a file-utility window: its arguments read, the window loaded on the file's
// folder and the file chosen, its boxes filled, then its button timed.
template <typename Fenetre>
int executer(const char* Job, const QStringList& Arguments, const QStringList& Options,
             const char* Usage, const std::function<void(Fenetre&, const QStringList&)>& Remplir,
             const std::function<void(Fenetre&)>& Bouton) {
    QStringList valeurs;
    const std::optional<QFileInfo> fichier = argumentsDuJob(Arguments, Options, Usage, valeurs);
    if (!fichier) return 2;
    const EnvironnementBench environnement(*fichier);
    Fenetre f;
    f.Form_Load();
    if (!environnement.choisir(f.dirChoixRépertoire, f.filChoixFichier)) return 2;
    Remplir(f, valeurs);
    return mesurer(Job, *fichier, environnement, f, [&] { Bouton(f); });
}

} // namespace

int s1s9(const QStringList& arguments) {
    using F = frm_Affich_Trait_Fic_S1S9;
    return executer<F>(
        "s1s9", arguments, {u"--start"_s, u"--size"_s}, "s1s9 FILE [--start HHHH] [--size N]",
        [](F& f, const QStringList& valeurs) {
            f.txtAdrsImplantationDépart.Text = valeurs[0].isEmpty() ? u"0000"_s : valeurs[0];
            if (!valeurs[1].isEmpty()) f.txtTailleSegmentEnOctets.Text = valeurs[1];
        },
        &F::cmdTraitFicTxtEnS1S9_Click);
}

int s1s9Texte(const QStringList& arguments) {
    using F = frm_Affich_Trait_Fic_S1S9;
    return executer<F>(
        "s1s9-text", arguments, {}, "s1s9-text FILE", [](F&, const QStringList&) {},
        &F::cmdTraitFicTxtS1S9EnTxt_Click);
}

int operation(const QStringList& arguments) {
    using F = frm_Trait_Sur_Fichiers;
    void (F::*const boutons[])() = {
        &F::cmd_A_AjoutNumLigneAGauche_Click,
        &F::cmd_B_SuppXcoloneAGauche_Click,
        &F::cmd_C_AjoutSpaceAprèsLaColonne_Click,
        &F::cmd_D_InsertionTAB_Click,
        &F::cmd_E_SuppressionSpaceDansChaqueLigne_Click,
        &F::cmd_F_RemplTABparSPACES_Click,
        &F::cmd_G_ConversFicBinaireEnFicCodeHexa_Click,
        &F::cmd_H_DétectionLignesSansPointVirgule_Click,
        &F::cmd_I_SupprNbreColonneEntreXetY_Click,
    };
    const char* usage = "operation LETTER FILE [--n N] [--p P] [--x X] [--y Y]";
    const QString lettre = arguments.value(0).toUpper();
    const qsizetype rang = lettre.size() == 1 ? u"ABCDEFGHI"_s.indexOf(lettre) : -1;
    if (rang < 0) {
        std::fprintf(stderr, "usage: olbrask-bench %s\n", usage);
        return 2;
    }
    const QByteArray job = (u"operation "_s + lettre).toLatin1();
    return executer<F>(
        job.constData(), arguments.mid(1), {u"--n"_s, u"--p"_s, u"--x"_s, u"--y"_s}, usage,
        [](F& f, const QStringList& valeurs) {
            f.txtNbColonnes.Text = f.txtSaisieNbreSpace.Text = valeurs[0];
            f.txtSaisiePositCarSpaceAajouter.Text = f.txtPositionDeLaTabulation.Text = valeurs[1];
            f.txt_I_ColonneX.Text = valeurs[2];
            f.txt_I_ColonneY.Text = valeurs[3];
        },
        boutons[rang]);
}

} // namespace olbrask::bench
