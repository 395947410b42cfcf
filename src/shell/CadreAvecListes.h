#pragma once

#include "CadreFenetreOutil.h"
#include "platform/Controls.h"
#include "platform/FileError.h"
#include "platform/FileLists.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace olbrask {

// The frame of a tool window that chooses its input in drive, directory and file lists:
// the lists and their handlers, the stored directory they open on, the control that
// holds the chosen file's path, and the jobs of the window, during which its controls
// are off. What the lists show is read again whenever a job of any window ends and
// whenever the window asks (its view does when the window becomes active).
class CadreAvecListes : public CadreFenetreOutil {
public:
    explicit CadreAvecListes(const DescriptionFenetreOutil& description);
    ~CadreAvecListes() override;

    // The frame's load step, the settings file read, then the lists on the stored
    // directory, whose Change runs meanwhile; one that cannot be reached ends the program
    // with the window's message.
    void Form_Load();
    // Each window adds its own steps after these.
    virtual void drvChoixLecteur_Change();
    virtual void dirChoixRépertoire_Change();
    virtual void filChoixFichier_Click();

    // The directory and its files read again, the chosen ones kept while they are there.
    // A directory that has gone is told as a drive that cannot be read, once, and the
    // lists move to the nearest directory above it; a chosen file that has gone is no
    // longer chosen. Nothing is read while a job of the window runs.
    void relireListes() override;
    // The lists of every window read again: a job has ended.
    static void relireToutesLesListes();

    // While a job runs: the lists, the return controls and the window's own controls off.
    void verrouiller(bool Verrou);

    platform::DriveList drvChoixLecteur;
    platform::DirectoryList dirChoixRépertoire;
    platform::FileList filChoixFichier;
    // The chosen file's full path, empty when none is chosen; each window names it.
    platform::TextBox CheminChoisi;

protected:
    // After a drive that cannot be read was told: the drive list back on the
    // directory's drive.
    virtual void apresEchecLecteur();
    // The text of a drive or directory that cannot be read: the window's code, the
    // error's text, then its number.
    QString texteEchecLecture(const platform::FileError& Erreur) const;

    // Runs a job of the window to its end. Meanwhile the window's controls are off, its
    // closing refused and, when asked, the hourglass shown; afterwards the lists of every
    // window are read again.
    void executerTraitement(bool Sablier, const std::function<void()>& Traitement);
    // The window's own controls that a job turns off, beside the lists and the return.
    void ajouterVerrouillables(std::initializer_list<bool*> Actifs);

private:
    class Verrou;
    void quitterRepertoireDisparu(const platform::FileError& Erreur);

    std::vector<bool*> verrouillables_;
    QString repertoireDisparu_; // the last directory whose loss was told
};

} // namespace olbrask
