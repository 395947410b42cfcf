#include "frm_Affich_Trait_Fic_S1S9.h"

#include "ConversionS1S9EnTexte.h"
#include "ConversionTexteEnS1S9.h"
#include "SaisieNombre.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <cmath>
#include <optional>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

frm_Affich_Trait_Fic_S1S9::frm_Affich_Trait_Fic_S1S9()
    : FenetreFichiers(u"frm_Affich_Trait_Fic_S1S9"_s) {
    cmdTraitFicTxtEnS1S9.Caption = u"Texte ---> S1S9"_s;
    cmdTraitFicTxtS1S9EnTxt.Caption = u"S1S9 ---> Texte"_s;
    ajouterVerrouillables({&txtAdrsImplantationDépart.Enabled, &txtTailleSegmentEnOctets.Enabled,
                           &cmdTraitFicTxtEnS1S9.Enabled, &cmdTraitFicTxtS1S9EnTxt.Enabled});
}

void frm_Affich_Trait_Fic_S1S9::Form_Load() {
    FenetreFichiers::Form_Load();
    txtTailleSegmentEnOctets.Text = u"16"_s;
}

void frm_Affich_Trait_Fic_S1S9::refuser(const QString& Message) {
    afficherMessage(Message, platform::StyleCritique);
}

bool frm_Affich_Trait_Fic_S1S9::lireAdresse(int& Adresse) {
    QString& adresse = txtAdrsImplantationDépart.Text;
    adresse = texte::majuscules(texte::sansBlancs(adresse));
    if (adresse.isEmpty()) {
        refuser(u"M002 : Veuillez Entrer une adresse d'implantation de Départ !"_s);
        return false;
    }
    for (QChar c : adresse)
        if (hexa::chiffreMajuscule(c) < 0) {
            refuser(u"M003 : Un des caractères saisie n'est pas un caractère HEXADECIMAL"_s);
            return false;
        }
    // Only a box set by the program can hold more: typing a fifth character empties it.
    if (adresse.size() > 4) {
        refuserAdresseTropLongue();
        return false;
    }
    adresse = adresse.rightJustified(4, u'0');
    Adresse = F_HexaEnValeur(adresse, QString());
    return true;
}

bool frm_Affich_Trait_Fic_S1S9::lireTaille(int& Taille) {
    const SaisieNombre taille = lireSaisieNombre(txtTailleSegmentEnOctets.Text);
    if (taille.etat == SaisieNombre::Etat::Vide) {
        refuser(u"M004 : Veuillez saisir une taille du Segment (numérique et de valeur paire)."_s);
        return false;
    }
    if (!taille.estNombre()) {
        refuser(u"M005 : La taille du Segment n'est pas numérique"_s);
        return false;
    }
    const double arrondie = taille.arrondi();
    if (arrondie >= 99) {
        refuser(u"M006 : La taille du Segment exprimée en Octets doit être < à 99 !"_s);
        return false;
    }
    if (std::fmod(arrondie, 2) != 0) {
        refuser(u"M007 : La taille du Segment n'est pas une valeur paire !"_s);
        return false;
    }
    // A record holds a whole and positive number of bytes: a fraction is not rounded away.
    if (!taille.entierEntre(2, 98)) {
        refuser(u"M015 : La taille du Segment doit être un nombre entier pair de 2 à 98 !"_s);
        return false;
    }
    Taille = taille.entier();
    return true;
}

std::optional<QString> frm_Affich_Trait_Fic_S1S9::entreeChoisie(const QString& SansFichier) {
    // A blank at the end of a name is part of it: only the test of a choice passes blanks.
    const QString& entree = txtS1S9ChemFicATraiter.Text;
    if (texte::aUnNonBlanc(entree)) return entree;
    refuser(SansFichier);
    return std::nullopt;
}

void frm_Affich_Trait_Fic_S1S9::cmdTraitFicTxtEnS1S9_Click() {
    if (TraitementEnCours) return;
    const auto entree =
        entreeChoisie(u"M001 : Veuillez sélectionner un Chemin et un nom de ficier !"_s);
    int adresse = 0;
    int taille = 0;
    if (!entree || !lireAdresse(adresse) || !lireTaille(taille)) return;
    executer(false, [&] { return convertirTexteEnS1S9(*entree, adresse, taille); });
}

void frm_Affich_Trait_Fic_S1S9::cmdTraitFicTxtS1S9EnTxt_Click() {
    if (TraitementEnCours) return;
    const auto entree =
        entreeChoisie(u"M009 : Veuillez sélectionner un Chemin et un nom de ficier !"_s);
    if (entree) executer(false, [&] { return convertirS1S9EnTexte(*entree); });
}

void frm_Affich_Trait_Fic_S1S9::txtAdrsImplantationDépart_Change() {
    if (txtAdrsImplantationDépart.Text.size() <= 4) return;
    txtAdrsImplantationDépart.Text.clear();
    refuserAdresseTropLongue();
}

void frm_Affich_Trait_Fic_S1S9::refuserAdresseTropLongue() {
    // The box's own title, for this box only: the window's title stays as it was.
    MessageFenetre = u"M014 : Veuillez saisir l'adresse sur 4 positions maxi !"_s;
    platform::ui().messageBox(MessageFenetre,
                              commun().NumVersion + u" : Saisie Adresse d'Implantation de Départ"_s,
                              platform::StyleCritique);
}

} // namespace olbrask
