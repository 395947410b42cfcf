/*
 * Keeps the window's state and reacts to its events without drawing anything. The constructor
 * gives the controls their texts, colours and locks; the handlers and lamp methods then change
 * only those control values, which the view displays. The remaining methods serve a run: they
 * build lines in the shared LigneEnCours and Commentaire, number them with CompteurLignesDesass,
 * and write to the listing of pass 1 or pass 2. A null listing pointer means there is nothing to
 * write to, and such a call returns before touching the counter.
 */
#include "frm_Affich_Désassembleur.h"

#include "FormesLigne.h"
#include "LegendeFormatLigne.h"
#include "TexteAffichable.h"
#include "platform/Couleurs.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

namespace {

// Value 0 goes with grey text; chk_Option_Click keeps the same pairing when the box changes.
void initialiserOption(platform::CheckBox& option, const QString& libelle) {
    option.Caption = libelle;
    option.Value = 0;
    option.ForeColor = Gris;
}

} // namespace

// The frame's description is looked up by name and dereferenced at once, so the name given here
// must be one that descriptionFenetreOutil knows.
frm_Affich_Désassembleur::frm_Affich_Désassembleur()
    : CadreAvecListes(*descriptionFenetreOutil(u"frm_Affich_Désassembleur"_s)) {
    lblChemFicADésassembler.Visible = false;
    txt_SaisieAdresseImplantation.Text = u"0000"_s;
    // Four hexadecimal digits cover the whole 16-bit range, 0000 to FFFF.
    txt_SaisieAdresseImplantation.MaxLength = 4;
    cmdLancementDésassemblage.Caption = u"Lancement du Désassemblage"_s;
    initialiserOption(chk_SansValeursRegistresCommentaires,
                      u"SANS  les valeurs des registres           dans les commentaires"_s);
    initialiserOption(chk_AvecTableauEnFinDeListing,
                      u"AVEC  Tableaux Symboles                   en Fin De Listing"_s);
    initialiserOption(chk_AvecImpEnsembleErreurFinListing,
                      u"AVEC  Impression de                           l'ensemble des Erreurs"_s);
    initialiserOption(chk_AvecImpFormatLignefinListing,
                      u"AVEC  Impression du                         format d'une ligne"_s);

    const QString libelles[3] = {u"Vérification des octets terminée"_s, u"Désassemblage terminé"_s,
                                 u"        Insertion des         étiquettes terminée"_s};
    for (int phase = 1; phase <= 3; ++phase) {
        lampe(phase).second->Caption = libelles[phase - 1];
        lampe(phase).second->BackColor = SarcelleSombre;
    }
    // Sets the lamp fill and the text colour together, so the starting state is exactly the one a
    // later reset restores. The back colour set in the loop is left alone.
    eteindreLampes();
    lbl_Affich_Ligne_Traitée.ForeColor = Jaune;
    lbl_Affich_Ligne_Traitée.BackColor = SarcelleSombre;

    txt_AffTrenteDerniersCarLue.Visible = false;
    lbl_AffTrenteDerniersCarLue.Caption = u"Affichage derniers caractères lus"_s;
    lbl_AffTrenteDerniersCarLue.Visible = false;
    lbl_AffTrenteDerniersCarLue.ForeColor = Noir;
    lbl_AffTrenteDerniersCarLue.BackColor = Orange;

    // The lock is given the addresses of the Enabled flags, not their values, so the entries are
    // good only while this object lives at the same place.
    ajouterVerrouillables(
        {&cmdLancementDésassemblage.Enabled, &txt_SaisieAdresseImplantation.Enabled});
    for (platform::CheckBox* option : optionsAaD())
        ajouterVerrouillables({&option->Enabled});
}

// The order matters: the view names and places its boxes by their index in this array.
std::array<platform::CheckBox*, 4> frm_Affich_Désassembleur::optionsAaD() {
    return {&chk_SansValeursRegistresCommentaires, &chk_AvecTableauEnFinDeListing,
            &chk_AvecImpEnsembleErreurFinListing, &chk_AvecImpFormatLignefinListing};
}

std::pair<platform::Shape*, platform::Label*> frm_Affich_Désassembleur::lampe(int Phase) {
    platform::Shape* lampes[3] = {&Led_Phase_1, &Led_Phase_2, &Led_Phase_3};
    platform::Label* libelles[3] = {&lbl_Texte_Phase1, &lbl_Texte_Phase2, &lbl_Texte_Phase3};
    // A phase outside 1 to 3 is brought to the nearest lamp instead of overrunning the arrays: 0
    // gives the first, 7 the third.
    const int i = std::clamp(Phase, 1, 3) - 1;
    return {lampes[i], libelles[i]};
}

// Leaves the other lamps as they are, so several phases can be lit at once until eteindreLampes().
void frm_Affich_Désassembleur::allumerLampe(int Phase) {
    lampe(Phase).first->FillColor = Rouge;
    lampe(Phase).second->ForeColor = Jaune;
}

void frm_Affich_Désassembleur::eteindreLampes() {
    for (int phase = 1; phase <= 3; ++phase) {
        lampe(phase).first->FillColor = RougeSombre;
        lampe(phase).second->ForeColor = Gris;
    }
}

bool frm_Affich_Désassembleur::lampeAllumee(int Phase) {
    // The colour is the only record of the lamp's state. Lighting with a shade other than Rouge
    // would make this answer false.
    return lampe(Phase).first->FillColor == Rouge;
}

void frm_Affich_Désassembleur::afficherDerniersCarLus() {
    // The raw characters read may not be displayable, so they pass through the conversion before
    // reaching the box.
    txt_AffTrenteDerniersCarLue.Text = F_TexteAffichable(DerniersCarLus.texte());
    txt_AffTrenteDerniersCarLue.Visible = true;
    lbl_AffTrenteDerniersCarLue.Visible = true;
}

void frm_Affich_Désassembleur::masquerDerniersCarLus() {
    txt_AffTrenteDerniersCarLue.Text.clear();
    txt_AffTrenteDerniersCarLue.Visible = false;
    lbl_AffTrenteDerniersCarLue.Visible = false;
}

// ---- lists and boxes ----

void frm_Affich_Désassembleur::dirChoixRépertoire_Change() {
    masquerDerniersCarLus();
    CadreAvecListes::dirChoixRépertoire_Change();
}

void frm_Affich_Désassembleur::filChoixFichier_Click() {
    CadreAvecListes::filChoixFichier_Click();
    // Done last, so the box ends up hidden whatever the frame's handler did before.
    masquerDerniersCarLus();
}

void frm_Affich_Désassembleur::txt_SaisieAdresseImplantation_LostFocus() {
    // Only the case changes: "1a2f" becomes "1A2F", and a character that is no hexadecimal digit
    // stays in place.
    texte::majusculesSurPlace(txt_SaisieAdresseImplantation.Text);
}

void frm_Affich_Désassembleur::chk_Option_Click(platform::CheckBox& Option) {
    // A click during a run changes neither the text colour nor the display.
    if (DesassemblageEnCours) return;
    Option.ForeColor = Option.Value != 0 ? Jaune : Gris;
    rafraichir();
}

// ---- public members ----

void frm_Affich_Désassembleur::SP_AjoutTabconstante(QByteArrayView ConstAAjouterATraiter) {
    // A refused constant is not reported to the caller: the D009 text is left in the shared
    // MessageErreurEnCours. A success does not clear a message already there.
    if (TabConst.ajouter(ConstAAjouterATraiter)) return;
    commun().MessageErreurEnCours =
        u"|err D009 : Le programme OLBRASK essaye de passer une valeur d'adresse correspondant à "_s
        u"une constante qui n'est pas sur 4 caractères !"_s;
}

// Writes two lines to the pass-1 listing, an empty comment and then the ORG, each with its own
// number: a counter at 41 gives 42 and 43.
void frm_Affich_Désassembleur::SF_InsertionLigneORG(const QString& S02_AdresseORG) {
    if (!NumFicPasse1) return;
    LigneDesassemblage& l = LigneEnCours;
    l.poserNumero(++CompteurLignesDesass);
    formes::ligneCommentaireVide(*NumFicPasse1, l.champ(Champ::NumLigne));
    l.poserNumero(++CompteurLignesDesass);
    // The shared line may still hold the label of the statement before, which would otherwise be
    // printed beside the ORG.
    l.blanchir(Champ::Etiquette);
    l.poser(Champ::Mnemonique, u"ORG");
    l.poser(Champ::Operande, S02_AdresseORG);
    Commentaire = u";"_s;
    formes::ligneSansColonnesHexa(*NumFicPasse1, l, Commentaire);
    // Keeps the ORG address out of the next line. The mnemonic and the comment remain, so the
    // caller has to overwrite or blank them.
    l.blanchir(Champ::Operande);
}

// Statements always advance the counter; lines of comment alone do so only while
// CommentairesNumerotables is above zero. With 1 left, the first comment line is numbered and the
// second gets the bar.
void frm_Affich_Désassembleur::numeroDeLigne(bool CommentaireSeul) {
    if (CommentaireSeul) {
        if (CommentairesNumerotables <= 0) {
            // Five characters, as wide as a number, so that the columns after it stay aligned.
            LigneEnCours.poser(Champ::NumLigne, u"|    ");
            return;
        }
        --CommentairesNumerotables;
    }
    LigneEnCours.poserNumero(++CompteurLignesDesass);
}

void frm_Affich_Désassembleur::SH_ImpressionLigneEntêteFicRésultat(const QString& Var1,
                                                                   const QString& Var2,
                                                                   const QString& Var3,
                                                                   const QString& Var4) {
    if (!NumFicPasse2) return;
    const ModuleCommun& m = commun();
    const QString traits = u';' + QString(120, u'-');
    const QString textes[9] = {traits,
                               u";  Désassemblage du "_s + Var1 + u"  (ou "_s + Var2 + u')',
                               u";"_s,
                               u";            Chemin : "_s + F_TexteAffichable(Var3),
                               u";    Fichier traité : "_s + F_TexteAffichable(Var4),
                               u";  Fichier résultat : "_s + F_TexteAffichable(NomFicResultat),
                               u";"_s,
                               u";  "_s + m.NumVersion + u' ' + m.TitreLogiciel,
                               traits};
    // The heading opens the final listing, so numbering restarts here. Its nine texts and the
    // empty comment take 1 to 10 if that many comment lines may still be numbered; lines with a
    // bar leave the counter where it is.
    CompteurLignesDesass = 0;
    // Taken once, before the loop: this is a view on the NumLigne field, not a copy, so it shows
    // what each numeroDeLigne() call writes there. The number must therefore be set before the
    // line is written.
    const QByteArrayView numero = LigneEnCours.champ(Champ::NumLigne);
    for (const QString& texte : textes) {
        numeroDeLigne(true);
        formes::texteColonneEtiquette(*NumFicPasse2, numero, texte);
    }
    numeroDeLigne(true);
    formes::ligneCommentaireVide(*NumFicPasse2, numero);
}

void frm_Affich_Désassembleur::SN_ImpressFormatLigne(ListingDesassemblage& Numfic,
                                                     const QString& TxPremCarParLigne) {
    // The caller chooses both the listing and the prefix, which goes in front of each legend line.
    for (const QString& ligne : lignesLegendeFormatLigne())
        Numfic.writeLine({TxPremCarParLigne, ligne});
}

} // namespace olbrask
