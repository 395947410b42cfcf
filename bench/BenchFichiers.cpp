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

} // namespace

int s1s9(const QStringList& arguments) {
    QString nom;
    QStringList valeurs;
    if (!lireArguments(arguments, {u"--start"_s, u"--size"_s}, nom, valeurs)) {
        std::fprintf(stderr, "usage: olbrask-bench s1s9 FILE [--start HHHH] [--size N]\n");
        return 2;
    }
    const QFileInfo fichier(nom);
    if (!fichierExiste(fichier)) return 2;
    const EnvironnementBench environnement(fichier);
    frm_Affich_Trait_Fic_S1S9 f;
    f.Form_Load();
    if (!environnement.choisir(f.dirS1S9ChoixRépertoire, f.filS1S9ChoixFichier)) return 2;
    f.txtAdrsImplantationDépart.Text = valeurs[0].isEmpty() ? u"0000"_s : valeurs[0];
    if (!valeurs[1].isEmpty()) f.txtTailleSegmentEnOctets.Text = valeurs[1];
    return mesurer("s1s9", fichier, environnement, f, [&] { f.cmdTraitFicTxtEnS1S9_Click(); });
}

int s1s9Texte(const QStringList& arguments) {
    QString nom;
    QStringList valeurs;
    if (!lireArguments(arguments, {}, nom, valeurs)) {
        std::fprintf(stderr, "usage: olbrask-bench s1s9-text FILE\n");
        return 2;
    }
    const QFileInfo fichier(nom);
    if (!fichierExiste(fichier)) return 2;
    const EnvironnementBench environnement(fichier);
    frm_Affich_Trait_Fic_S1S9 f;
    f.Form_Load();
    if (!environnement.choisir(f.dirS1S9ChoixRépertoire, f.filS1S9ChoixFichier)) return 2;
    return mesurer("s1s9-text", fichier, environnement, f,
                   [&] { f.cmdTraitFicTxtS1S9EnTxt_Click(); });
}

int operation(const QStringList& arguments) {
    QString nom;
    QStringList valeurs;
    const QString lettre = arguments.value(0).toUpper();
    const qsizetype rang = lettre.size() == 1 ? QStringLiteral("ABCDEFGHI").indexOf(lettre) : -1;
    if (rang < 0 ||
        !lireArguments(arguments.mid(1), {u"--n"_s, u"--p"_s, u"--x"_s, u"--y"_s}, nom, valeurs)) {
        std::fprintf(stderr, "usage: olbrask-bench operation LETTER FILE [--n N] [--p P] "
                             "[--x X] [--y Y]\n");
        return 2;
    }
    const QFileInfo fichier(nom);
    if (!fichierExiste(fichier)) return 2;
    const EnvironnementBench environnement(fichier);
    frm_Trait_Sur_Fichiers f;
    f.Form_Load();
    if (!environnement.choisir(f.dirChoixRépertoire, f.filChoixFichier)) return 2;
    f.txtNbColonnes.Text = f.txtSaisieNbreSpace.Text = valeurs[0];
    f.txtSaisiePositCarSpaceAajouter.Text = f.txtPositionDeLaTabulation.Text = valeurs[1];
    f.txt_I_ColonneX.Text = valeurs[2];
    f.txt_I_ColonneY.Text = valeurs[3];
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
    const QByteArray job = (u"operation "_s + lettre).toLatin1();
    return mesurer(job.constData(), fichier, environnement, f, [&] { (f.*boutons[rang])(); });
}

} // namespace olbrask::bench
