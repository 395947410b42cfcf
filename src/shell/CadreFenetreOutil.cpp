#include "CadreFenetreOutil.h"

#include "Navigation.h"
#include "platform/UserInterface.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

const std::vector<DescriptionFenetreOutil>& descriptionsFenetresOutils() {
    static const std::vector<DescriptionFenetreOutil> descriptions = {
        {.Nom = u"frm_Affich_Fic_En_Hexa"_s,
         .SuffixeTitre = u" : Affichage Fichier en HEXA"_s,
         .QueueCaption = u"  Fenêtre Affichage Fichier en HEXA"_s,
         .Repertoire = &ModuleCommun::RepertoireVisuHexa,
         .CodeEchecRepertoire = u"V002"_s,
         .CodeEchecLecteur = u"V001"_s},
        {.Nom = u"frm_Affich_Trait_Fic_S1S9"_s,
         .SuffixeTitre = u" : Affichage Traitement fichier S1S9"_s,
         .QueueCaption = u"  Fenêtre Affichage Traitement fichier S1S9"_s,
         .Repertoire = &ModuleCommun::RepertoireS1S9,
         .CodeEchecRepertoire = u"M013"_s,
         .CodeEchecLecteur = u"M012"_s},
        {.Nom = u"frm_Affich_Désassembleur"_s,
         .SuffixeTitre = u" : Désassembleur"_s,
         .QueueCaption = u"  Fenêtre Désassembleur"_s,
         .Repertoire = &ModuleCommun::RepertoireDesassembleur,
         .CodeEchecRepertoire = u"D061"_s,
         .CodeEchecLecteur = u"D060"_s,
         .TexteNumeroErreur = u"Erreur n°  "_s},
        {.Nom = u"frm_Affich_Assembleur"_s,
         .SuffixeTitre = u": Assembleur"_s,
         .QueueCaption = u"  Fenêtre Assembleur"_s,
         .CaptionAvecAuteur = true,
         .Repertoire = &ModuleCommun::RepertoireAssembleur,
         .CodeEchecRepertoire = u"A054"_s,
         .CodeEchecLecteur = u"A053"_s,
         .TexteNumeroErreur = u"Erreur n°  "_s},
        {.Nom = u"frm_Trait_Sur_Fichiers"_s,
         .SuffixeTitre = u" : Traitement Sur Fichiers"_s,
         .QueueCaption = u"  Fenêtre Traitement Sur Fichiers"_s,
         .Repertoire = &ModuleCommun::RepertoireTraitFichiers,
         .CodeEchecRepertoire = QString(),
         .CodeEchecLecteur = u"T001"_s},
        {.Nom = u"frm_Affich_Fichier_Aide"_s,
         .SuffixeTitre = u": Aide du OLBRASK"_s,
         .QueueCaption = u"  Fenêtre Fichiers d'Aide"_s,
         .Repertoire = nullptr,
         .CodeEchecRepertoire = QString(),
         .CodeEchecLecteur = QString(),
         .TexteNumeroErreur = QString()},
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
}

void CadreFenetreOutil::Form_Load() {
    const DescriptionFenetreOutil& d = Description;
    const ModuleCommun& m = commun();
    TitreFenetre = m.NumVersion + d.SuffixeTitre;
    Caption = d.CaptionAvecAuteur ? m.NumVersion + m.TitreLogiciel + m.IdentAuteur + d.QueueCaption
                                  : m.NumVersion + u' ' + m.TitreLogiciel + u' ' + d.QueueCaption;
}

void CadreFenetreOutil::cmdRetourFrmPrinc_Click() {
    if (!TraitementEnCours) RetourFenetrePrincipale(Description.Nom);
}

void CadreFenetreOutil::Image3_Click() {
    if (!TraitementEnCours) RetourFenetrePrincipale(Description.Nom);
}

void CadreFenetreOutil::afficherMessage(const QString& Texte, int Style) {
    MessageFenetre = Texte;
    platform::ui().messageBox(MessageFenetre, TitreFenetre, Style);
}

void CadreFenetreOutil::redessiner() {
    if (Redessiner) Redessiner();
}

void CadreFenetreOutil::rafraichir() {
    redessiner();
    platform::ui().processEvents();
}

} // namespace olbrask
