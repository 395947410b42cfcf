#include "CadreAvecListes.h"

#include "FichierIni.h"
#include "TexteEchecFichier.h"
#include "platform/UserInterface.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The loaded windows with lists, in the order they were loaded.
std::vector<CadreAvecListes*>& fenetresAvecListes() {
    static std::vector<CadreAvecListes*> fenetres;
    return fenetres;
}

QString messageEchecRepertoire(const QString& code, const QString& repertoire,
                               const platform::FileError& erreur) {
    const ModuleCommun& m = commun();
    const QString& crlf = m.CRLF;
    return code +
           u" : Dans le fichier  .INI  on n'arrive pas à accéder aux répertoires suivant : "_s +
           crlf + repertoire + crlf + crlf + u"Voir si un des noms de dossier n'a pas changé !"_s +
           crlf + crlf + u"Modifier en conséquence le fichier INI se trouvant sur "_s +
           m.ChemNomFicIni + crlf + crlf + u"Erreur : "_s + QString::number(erreur.numero) +
           u"  "_s + erreur.description + finMessageFatal();
}

// "C:\SRC\A" gives "C:\SRC", "C:\SRC" gives "C:\", a drive root nothing.
QString repertoireParent(const QString& repertoire) {
    if (repertoire.size() <= 3) return {};
    const qsizetype barre = repertoire.lastIndexOf(u'\\');
    return repertoire.left(barre <= 2 ? 3 : barre);
}

} // namespace

CadreAvecListes::CadreAvecListes(const DescriptionFenetreOutil& description)
    : CadreFenetreOutil(description) {
    // Both lists start on the folder the directory list opens on.
    filChoixFichier.setPath(dirChoixRépertoire.Path());
    drvChoixLecteur.Change = [this] { drvChoixLecteur_Change(); };
    dirChoixRépertoire.Change = [this] { dirChoixRépertoire_Change(); };
    filChoixFichier.Click = [this] { filChoixFichier_Click(); };
    ajouterVerrouillables({&drvChoixLecteur.Enabled, &dirChoixRépertoire.Enabled,
                           &filChoixFichier.Enabled, &cmdRetourFrmPrinc.Enabled, &Image3.Enabled});
    fenetresAvecListes().push_back(this);
}

CadreAvecListes::~CadreAvecListes() {
    std::erase(fenetresAvecListes(), this);
}

void CadreAvecListes::Form_Load() {
    CadreFenetreOutil::Form_Load();
    S_LectureFichierIni();
    const QString repertoire = commun().*Description.Repertoire;
    const platform::FileError erreur = dirChoixRépertoire.setPath(repertoire);
    if (!erreur.failed() || Description.CodeEchecRepertoire.isEmpty()) return;
    afficherMessage(messageEchecRepertoire(Description.CodeEchecRepertoire, repertoire, erreur),
                    platform::StyleExclamation);
    S_SortieProgramme();
}

QString CadreAvecListes::texteEchecLecture(const platform::FileError& Erreur) const {
    return F_TexteEchecAcces(Description.CodeEchecLecteur, Erreur, Description.TexteNumeroErreur);
}

void CadreAvecListes::drvChoixLecteur_Change() {
    CheminChoisi.Text.clear();
    const platform::FileError erreur = dirChoixRépertoire.setPath(drvChoixLecteur.Drive());
    if (!erreur.failed()) return;
    afficherMessage(texteEchecLecture(erreur), platform::StyleCritique);
    apresEchecLecteur();
}

void CadreAvecListes::apresEchecLecteur() {
    // The drive list goes back to the drive the other lists still show.
    drvChoixLecteur.setDrive(dirChoixRépertoire.Path());
}

void CadreAvecListes::dirChoixRépertoire_Change() {
    CheminChoisi.Text.clear();
    filChoixFichier.setPath(dirChoixRépertoire.Path());
    commun().*Description.Repertoire = filChoixFichier.Path();
    S_EcritureFichierIni();
}

void CadreAvecListes::filChoixFichier_Click() {
    commun().*Description.Repertoire = filChoixFichier.Path();
    S_EcritureFichierIni();
    CheminChoisi.Text = platform::pathInFolder(filChoixFichier.Path(), filChoixFichier.FileName());
}

// ---- reading the lists again ----

void CadreAvecListes::relireListes() {
    if (TraitementEnCours || dirChoixRépertoire.Path().isEmpty()) return;
    const auto& avant = dirChoixRépertoire.entries();
    const int surligne = dirChoixRépertoire.ListIndex;
    const QString cheminSurligne = surligne >= 0 && surligne < static_cast<int>(avant.size())
                                       ? avant[static_cast<std::size_t>(surligne)].Path
                                       : QString();
    const platform::FileError erreur = dirChoixRépertoire.setPath(dirChoixRépertoire.Path());
    if (erreur.failed()) return quitterRepertoireDisparu(erreur);
    repertoireDisparu_.clear();
    const auto& apres = dirChoixRépertoire.entries();
    const auto retrouve =
        std::ranges::find(apres, cheminSurligne, &platform::DirectoryList::Entry::Path);
    if (retrouve != apres.end())
        dirChoixRépertoire.ListIndex = static_cast<int>(retrouve - apres.begin());

    const QString choisi = filChoixFichier.FileName();
    filChoixFichier.Refresh();
    if (!choisi.isEmpty() && filChoixFichier.FileName().isEmpty() &&
        CheminChoisi.Text == platform::pathInFolder(filChoixFichier.Path(), choisi))
        CheminChoisi.Text.clear();
}

void CadreAvecListes::quitterRepertoireDisparu(const platform::FileError& Erreur) {
    const QString disparu = dirChoixRépertoire.Path();
    if (disparu == repertoireDisparu_) return;
    repertoireDisparu_ = disparu;
    CheminChoisi.Text.clear();
    afficherMessage(texteEchecLecture(Erreur), platform::StyleCritique);
    for (QString repertoire = repertoireParent(disparu); !repertoire.isEmpty();
         repertoire = repertoireParent(repertoire))
        if (!dirChoixRépertoire.setPath(repertoire).failed()) return;
}

void CadreAvecListes::relireToutesLesListes() {
    for (CadreAvecListes* fenetre : std::vector<CadreAvecListes*>(fenetresAvecListes())) {
        fenetre->relireListes();
        fenetre->redessiner();
    }
}

// ---- jobs ----

void CadreAvecListes::ajouterVerrouillables(std::initializer_list<bool*> Actifs) {
    verrouillables_.insert(verrouillables_.end(), Actifs);
}

void CadreAvecListes::verrouiller(bool Verrou) {
    TraitementEnCours = Verrou;
    for (bool* actif : verrouillables_)
        *actif = !Verrou;
    redessiner();
}

// The lock of a running job, released however the job ends.
class CadreAvecListes::Verrou {
public:
    Verrou(CadreAvecListes& Fenetre, bool Sablier) : f_(Fenetre) {
        f_.verrouiller(true);
        if (Sablier) platform::ui().setHourglass(true);
    }
    ~Verrou() {
        platform::ui().setHourglass(false);
        f_.verrouiller(false);
    }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

private:
    CadreAvecListes& f_;
};

void CadreAvecListes::executerTraitement(bool Sablier, const std::function<void()>& Traitement) {
    {
        Verrou verrou(*this, Sablier);
        Traitement();
    }
    relireToutesLesListes();
}

} // namespace olbrask
