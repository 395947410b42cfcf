#include "frm_Affich_Fichier_Aide.h"

#include "ImpressionAide.h"
#include "platform/Couleurs.h"
#include "platform/UserInterface.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

const DescriptionFenetreOutil& descriptionAide() {
    // The name must be one that descriptionFenetreOutil knows, since its result is dereferenced at
    // once.
    return *descriptionFenetreOutil(u"frm_Affich_Fichier_Aide"_s);
}

} // namespace

frm_Affich_Fichier_Aide::frm_Affich_Fichier_Aide() : CadreFenetreOutil(descriptionAide()) {
    cmdDocAssembleur.Caption = u"Documentation sur l'Assembleur"_s;
    cmdDocDésassembleur.Caption = u"Documentation sur le Désassembleur"_s;
    cmdDocNormeS1S9.Caption = u"Documentation sur la norme S1S9"_s;
    cmdDocTraitFichier.Caption = u"Documentation sur le traitement de Fichier"_s;
    cmd_ImpressAffichAideEnCours.Caption = u"Impression de cet affichage"_s;
    Label1.BackColor = couleurs::JauneClair;
    // AideView breaks this caption at the blank before "c:\", so a new wording must keep that
    // sequence.
    Label1.Caption =
        u"Le résultat de l'impression du fichier d'aide que vous venez de créer se "
        u"trouve dans le répertoire c:\\windows\\OLBRASK vX.XX . . . . . . . . . txt"_s;
}

void frm_Affich_Fichier_Aide::Form_Load() {
    CadreFenetreOutil::Form_Load();
    // Calls remplacerDocument directly, so that loading does not ask for the focus as a document
    // button does.
    remplacerDocument(DocumentAide::PageEntete);
}

void frm_Affich_Fichier_Aide::S_AfficheDocument(DocumentAide Document) {
    remplacerDocument(Document);
    FocusTexteDemande = true;
}

void frm_Affich_Fichier_Aide::remplacerDocument(DocumentAide Document) {
    NomDocEnCours = descriptionDocumentAide(Document).NomDoc;
    TexteAideEnCours = F_TexteDocumentAide(Document);
    // The box gets its own Text to edit, while TexteAideEnCours keeps the text as built for the
    // export.
    txtAffichFichierAide.Text = TexteAideEnCours;
    // Counts even when the same document is chosen again: loading gives 1, and two clicks on one
    // button give 2 and then 3.
    ++RemplacementsTexte;
}

void frm_Affich_Fichier_Aide::cmdDocAssembleur_Click() {
    S_AfficheDocument(DocumentAide::Assembleur);
}

void frm_Affich_Fichier_Aide::cmdDocDésassembleur_Click() {
    S_AfficheDocument(DocumentAide::Desassembleur);
}

void frm_Affich_Fichier_Aide::cmdDocNormeS1S9_Click() {
    S_AfficheDocument(DocumentAide::NormeS1S9);
}

void frm_Affich_Fichier_Aide::cmdDocTraitFichier_Click() {
    S_AfficheDocument(DocumentAide::TraitFichier);
}

void frm_Affich_Fichier_Aide::Image2_Click() {
    // Goes through the button's handler, so icon and button cannot come to differ.
    cmdDocAssembleur_Click();
}

void frm_Affich_Fichier_Aide::Image5_Click() {
    cmdDocDésassembleur_Click();
}

void frm_Affich_Fichier_Aide::Image12_Click() {
    cmdDocNormeS1S9_Click();
}

void frm_Affich_Fichier_Aide::Image9_Click() {
    cmdDocTraitFichier_Click();
}

// The document as last built goes out, never the box's content.
void frm_Affich_Fichier_Aide::cmd_ImpressAffichAideEnCours_Click() {
    const QString chemin = F_CheminImpressionAide(NomDocEnCours);
    const platform::FileError erreur = S_EcritureImpressionAide(chemin, TexteAideEnCours);
    if (erreur.failed())
        afficherMessage(F_MessageEchecImpression(chemin, erreur), platform::StyleCritique);
    else
        afficherMessage(F_MessageImpressionTerminee(chemin), platform::StyleInformation);
}

} // namespace olbrask
