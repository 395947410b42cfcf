#pragma once

#include "ResultatTraitement.h"
#include "platform/Controls.h"
#include "platform/FileLists.h"
#include "shell/CadreFenetreOutil.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace olbrask {

// What the three file-utility windows share on the tool-window frame: the drive and
// file lists beside its directory list, the box that holds the chosen file's path,
// the window's message boxes and the lock of a running job.
class FenetreFichiers : public CadreFenetreOutil {
public:
    // CodeLecteur: the code of the box of a drive that cannot be read ("T001", ...).
    FenetreFichiers(const QString& NomFenetre, QString CodeLecteur);

    // The frame's load step; the drive list then shows the directory's drive.
    void Form_Load();
    void drvChoixLecteur_Change();
    void dirChoixRépertoire_Change();
    void filChoixFichier_Click();
    void cmdRetourFrmPrinc_Click();
    void Image3_Click();

    // The text into MessageFenetre, then in a box under the window's title.
    void afficherMessage(const QString& Texte, int Style);
    // The state drawn again, then the pending events run.
    void rafraichir();

    platform::DriveList drvChoixLecteur;
    platform::FileList filChoixFichier;
    // The chosen file's full path, empty when none is chosen; each window names it.
    platform::TextBox CheminChoisi;

    // True from the start of a job's files to its end.
    bool TraitementEnCours = false;
    // The output the last job wrote, empty when it wrote none.
    QString CheminSortie;

    // Set by the view: draws the state again.
    std::function<void()> Redessiner;

protected:
    // Runs a job from its first file to its end, then shows its closing box. Meanwhile
    // the window's controls are disabled, its closing refused and, when asked, the
    // hourglass shown; at the end the file list shows what the job wrote beside its
    // input.
    void executer(bool Sablier, const std::function<ResultatTraitement()>& Job);

    // The window's own controls that a job disables, beside the lists and the return.
    void ajouterVerrouillables(std::initializer_list<bool*> Actifs);

private:
    class Traitement;
    void verrouiller(bool Verrou);
    void redessiner();

    QString codeLecteur_;
    std::vector<bool*> verrouillables_;
};

} // namespace olbrask
