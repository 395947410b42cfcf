#include "FenetreFichiers.h"

namespace olbrask {

FenetreFichiers::FenetreFichiers(const QString& NomFenetre)
    : CadreAvecListes(*descriptionFenetreOutil(NomFenetre)) {
    ajouterVerrouillables({&CheminChoisi.Enabled});
}

void FenetreFichiers::Form_Load() {
    CadreAvecListes::Form_Load();
    drvChoixLecteur.setDrive(dirChoixRépertoire.Path());
}

void FenetreFichiers::executer(bool Sablier, const std::function<ResultatTraitement()>& Job) {
    CheminSortie.clear();
    ResultatTraitement resultat;
    executerTraitement(Sablier, [&] {
        resultat = Job();
        CheminSortie = resultat.CheminSortie;
    });
    afficherMessage(resultat.Message, resultat.Style);
}

} // namespace olbrask
