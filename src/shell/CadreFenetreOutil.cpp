#include "CadreFenetreOutil.h"

#include "FichierIni.h"
#include "Navigation.h"
#include "platform/FileError.h"
#include "platform/UserInterface.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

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

} // namespace

const std::vector<DescriptionFenetreOutil>& descriptionsFenetresOutils() {
    static const std::vector<DescriptionFenetreOutil> descriptions = {
        {u"frm_Affich_Fic_En_Hexa"_s, u" : Affichage Fichier en HEXA"_s,
         u"  Fenêtre Affichage Fichier en HEXA"_s, true, &ModuleCommun::RepertoireVisuHexa,
         u"V002"_s, true},
        {u"frm_Affich_Trait_Fic_S1S9"_s, u" : Affichage Traitement fichier S1S9"_s,
         u"  Fenêtre Affichage Traitement fichier S1S9"_s, true, &ModuleCommun::RepertoireS1S9,
         u"M013"_s, true},
        {u"frm_Affich_Désassembleur"_s, u" : Désassembleur"_s, u"  Fenêtre Désassembleur"_s, true,
         &ModuleCommun::RepertoireDesassembleur, u"D061"_s, true},
        {u"frm_Trait_Sur_Fichiers"_s, u" : Traitement Sur Fichiers"_s,
         u"  Fenêtre Traitement Sur Fichiers"_s, true, &ModuleCommun::RepertoireTraitFichiers,
         QString(), false},
        {u"frm_Affich_Fichier_Aide"_s, u": Aide du OLBRASK"_s, u"  Fenêtre Fichiers d'Aide"_s,
         false, nullptr, QString(), true},
    };
    return descriptions;
}

const DescriptionFenetreOutil* descriptionFenetreOutil(const QString& Nom) {
    for (const DescriptionFenetreOutil& d : descriptionsFenetresOutils())
        if (d.Nom == Nom) return &d;
    return nullptr;
}

CadreFenetreOutil::CadreFenetreOutil(const DescriptionFenetreOutil& description)
    : Description(description) {
    cmdRetourFrmPrinc.Caption = u"Retour Fenêtre Principale"_s;
    Image3.Visible = description.AvecImage3;
}

void CadreFenetreOutil::Form_Load() {
    const DescriptionFenetreOutil& d = Description;
    ModuleCommun& m = commun();
    TitreFenetre = m.NumVersion + d.SuffixeTitre;
    Caption = m.NumVersion + u' ' + m.TitreLogiciel + u' ' + d.QueueCaption;
    if (d.LitFichierIni) S_LectureFichierIni();
    if (!d.Repertoire) return;
    const QString& repertoire = m.*d.Repertoire;
    const platform::FileError erreur = dirChoixRépertoire.setPath(repertoire);
    if (!erreur.failed() || d.CodeEchecRepertoire.isEmpty()) return;
    MessageFenetre = messageEchecRepertoire(d.CodeEchecRepertoire, repertoire, erreur);
    platform::ui().messageBox(MessageFenetre, TitreFenetre, platform::StyleExclamation);
    S_SortieProgramme();
}

void CadreFenetreOutil::cmdRetourFrmPrinc_Click() {
    RetourFenetrePrincipale(Description.Nom);
}

void CadreFenetreOutil::Image3_Click() {
    RetourFenetrePrincipale(Description.Nom);
}

} // namespace olbrask
