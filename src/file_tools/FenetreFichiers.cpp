#include "FenetreFichiers.h"

#include "platform/UserInterface.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

FenetreFichiers::FenetreFichiers(const QString& NomFenetre, QString CodeLecteur)
    : CadreFenetreOutil(*descriptionFenetreOutil(NomFenetre)),
      codeLecteur_(std::move(CodeLecteur)) {
    // Both lists start on the folder the directory list opens on.
    filChoixFichier.setPath(dirChoixRépertoire.Path());
    drvChoixLecteur.Change = [this] { drvChoixLecteur_Change(); };
    dirChoixRépertoire.Change = [this] { dirChoixRépertoire_Change(); };
    filChoixFichier.Click = [this] { filChoixFichier_Click(); };
    ajouterVerrouillables({&drvChoixLecteur.Enabled, &dirChoixRépertoire.Enabled,
                           &filChoixFichier.Enabled, &CheminChoisi.Enabled,
                           &cmdRetourFrmPrinc.Enabled, &Image3.Enabled});
}

void FenetreFichiers::Form_Load() {
    CadreFenetreOutil::Form_Load();
    drvChoixLecteur.setDrive(dirChoixRépertoire.Path());
}

void FenetreFichiers::drvChoixLecteur_Change() {
    CheminChoisi.Text.clear();
    const platform::FileError erreur = dirChoixRépertoire.setPath(drvChoixLecteur.Drive());
    if (!erreur.failed()) return;
    afficherMessage(codeLecteur_ + u" : "_s + erreur.description + commun().CRLF +
                        u"erreur n°  "_s + QString::number(erreur.numero),
                    platform::StyleCritique);
    // The drive list goes back to the drive the other lists still show.
    drvChoixLecteur.setDrive(dirChoixRépertoire.Path());
}

void FenetreFichiers::dirChoixRépertoire_Change() {
    CheminChoisi.Text.clear();
    filChoixFichier.setPath(dirChoixRépertoire.Path());
    commun().*Description.Repertoire = filChoixFichier.Path();
    S_EcritureFichierIni();
}

void FenetreFichiers::filChoixFichier_Click() {
    commun().*Description.Repertoire = filChoixFichier.Path();
    S_EcritureFichierIni();
    CheminChoisi.Text = platform::pathInFolder(filChoixFichier.Path(), filChoixFichier.FileName());
}

void FenetreFichiers::cmdRetourFrmPrinc_Click() {
    if (!TraitementEnCours) CadreFenetreOutil::cmdRetourFrmPrinc_Click();
}

void FenetreFichiers::Image3_Click() {
    if (!TraitementEnCours) CadreFenetreOutil::Image3_Click();
}

void FenetreFichiers::afficherMessage(const QString& Texte, int Style) {
    MessageFenetre = Texte;
    platform::ui().messageBox(MessageFenetre, TitreFenetre, Style);
}

void FenetreFichiers::redessiner() {
    if (Redessiner) Redessiner();
}

void FenetreFichiers::rafraichir() {
    redessiner();
    platform::ui().processEvents();
}

void FenetreFichiers::ajouterVerrouillables(std::initializer_list<bool*> Actifs) {
    verrouillables_.insert(verrouillables_.end(), Actifs);
}

void FenetreFichiers::verrouiller(bool Verrou) {
    TraitementEnCours = Verrou;
    for (bool* actif : verrouillables_)
        *actif = !Verrou;
    redessiner();
}

// The lock of a running job, released however the job ends.
class FenetreFichiers::Traitement {
public:
    Traitement(FenetreFichiers& Fenetre, bool Sablier) : f_(Fenetre), sablier_(Sablier) {
        f_.CheminSortie.clear();
        f_.verrouiller(true);
        if (sablier_) platform::ui().setHourglass(true);
    }
    ~Traitement() {
        if (sablier_) platform::ui().setHourglass(false);
        f_.filChoixFichier.Refresh();
        f_.verrouiller(false);
    }
    Traitement(const Traitement&) = delete;
    Traitement& operator=(const Traitement&) = delete;

private:
    FenetreFichiers& f_;
    bool sablier_;
};

void FenetreFichiers::executer(bool Sablier, const std::function<ResultatTraitement()>& Job) {
    ResultatTraitement resultat;
    {
        Traitement traitement(*this, Sablier);
        resultat = Job();
        CheminSortie = resultat.CheminSortie;
    }
    afficherMessage(resultat.Message, resultat.Style);
}

} // namespace olbrask
