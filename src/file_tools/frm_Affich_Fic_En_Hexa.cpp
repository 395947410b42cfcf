#include "frm_Affich_Fic_En_Hexa.h"

#include "AffichageHexa.h"
#include "EchecFichierOutil.h"
#include "platform/Couleurs.h"
#include "platform/UserInterface.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

frm_Affich_Fic_En_Hexa::frm_Affich_Fic_En_Hexa() : FenetreFichiers(u"frm_Affich_Fic_En_Hexa"_s) {
    lblChemFicATraiter.Visible = false;
    lbl_AffichMessInfo.Caption = u"affichage"_s;
    lbl_AffichMessInfo.ForeColor = Jaune;
    lbl_AffichMessInfo.BackColor = SarcelleSombre;
    lbl_AffichMessInfo.Visible = false;
}

void frm_Affich_Fic_En_Hexa::filChoixFichier_Click() {
    FenetreFichiers::filChoixFichier_Click();
    afficherFichier();
}

void frm_Affich_Fic_En_Hexa::afficherFichier() {
    const QString& chemin = lblChemFicATraiter.Text;
    platform::FileError erreur;
    txtAffichFicATraiter.Text = vueTexte(chemin, erreur);
    rafraichir();
    const Dump dump = erreur.failed() ? Dump{} : vueDump(chemin);
    if (!erreur.failed()) erreur = dump.Erreur;
    if (erreur.failed()) {
        // Nothing of an earlier file stays under the name of this one.
        txtAffichFicATraiter.Text.clear();
        txtAffichBinaire.Text.clear();
        lbl_AffichMessInfo.Visible = false;
        afficherMessage(texteEchecFichierOutil(u"V003 : Le fichier choisi ne peut pas être lu."_s,
                                               erreur, chemin),
                        platform::StyleCritique);
        return;
    }
    txtAffichBinaire.Text = dump.Texte;
    lbl_AffichMessInfo.Caption = dump.Taille > LimiteAffichage
                                     ? u"Affichage uniquement des "_s +
                                           QString::number(LimiteAffichage) +
                                           u" caractères du fichier"_s
                                     : u"Affichage du fichier complet"_s;
    lbl_AffichMessInfo.Visible = true;
    rafraichir();
}

} // namespace olbrask
