#include "frm_Affich_Assembleur.h"

#include "platform/Clock.h"
#include "platform/Couleurs.h"
#include "platform/FileOps.h"
#include "platform/OutputName.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <algorithm>
#include <optional>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace couleurs;

namespace {

constexpr int tailleEtiquetteParDefaut = 10;
constexpr int tailleOperandeParDefaut = 20;

// A width as the boxes take it: digits only once trimmed.
std::optional<int> nombreEntier(const QString& texte) {
    const QStringView net = texte::sansBlancs(texte);
    if (net.isEmpty() || net.size() > 4) return std::nullopt;
    int valeur = 0;
    for (QChar c : net) {
        if (c < u'0' || c > u'9') return std::nullopt;
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    return valeur;
}

// The stored width when it is usable, else the one in use (or the default).
int largeurUtilisable(QString& reglage, int mini, int maxi, int enCours, int parDefaut) {
    const auto valeur = nombreEntier(reglage);
    if (valeur && *valeur >= mini && *valeur <= maxi) return *valeur;
    const int retenue = enCours >= mini && enCours <= maxi ? enCours : parDefaut;
    reglage = QString::number(retenue);
    return retenue;
}

void initialiserOption(platform::CheckBox& option, const QString& libelle) {
    option.Caption = libelle;
    option.Value = 0;
    option.ForeColor = Gris;
}

void initialiserAffichage(platform::Label& label, platform::Rgb texte) {
    label.ForeColor = texte;
    label.BackColor = SarcelleSombre;
}

} // namespace

frm_Affich_Assembleur::frm_Affich_Assembleur()
    : CadreAvecListes(*descriptionFenetreOutil(u"frm_Affich_Assembleur"_s)) {
    initialiserOption(chk_AvecOptimisation, u"AVEC  Recherche d'optimisation"_s);
    initialiserOption(chk_SansTableauEnFinDeListing,
                      u"SANS  Tableaux Etiquettes et Constantes En Fin De Listing"_s);
    initialiserOption(chk_SansAdrsBranchDansListing,
                      u"SANS  Adresses Branchements Dans Le Listing"_s);
    initialiserOption(chk_AvecCréatFicConstantesEtEtiquettes,
                      u"AVEC  Création des Fichiers des Constantes et des Etiquettes "_s);
    initialiserOption(chk_SansLesCommentairesFinListing,
                      u"SANS  Les commentaires à la fin du Listing "_s);
    initialiserOption(chk_AvecContinuitéAdresseCodeObjet,
                      u"AVEC  Continuité des adresses dans le code objet"_s);
    initialiserOption(chk_SansNuméroLigneDansListing,
                      u"SANS  Numéros Ligne dans le Listing d'Assemblage"_s);
    initialiserOption(chk_AvecAjoutValDuPCRDansCommentaires,
                      u"AVEC  valeur du PCR dans les commentaires"_s);

    txtChemFicAAssembler.Visible = false;
    initialiserAffichage(lbl_AffichFicSélectionné, Cyan);
    initialiserAffichage(lbl_AffichDateTimeFicSélectionné, Cyan);
    txt_ChoixTailleEtiquette.MaxLength = 4;
    txt_ChoixTailleOpérande.MaxLength = 4;
    initialiserAffichage(lbl_Affich_NbCar_Zone_Etiquette, Jaune);
    initialiserAffichage(lbl_Affich_NbCar_Zone_Mnémonique, Jaune);
    initialiserAffichage(lbl_Affich_NbCar_Zone_Opérande, Jaune);

    lbl_AdresseDébutAssemblage.Caption = u"Adresse Début d'Assemblage"_s;
    initialiserAffichage(lbl_AdresseDébutAssemblage, Gris);
    lbl_AdresseDébutAssemblage.Visible = false;
    txt_AdresseDébutAssemblage.MaxLength = 4;
    txt_AdresseDébutAssemblage.Visible = false;
    img_RazAdresseDébutAssemblage.Visible = false;

    cmdLancementAssemblage.Caption = u"Lancement Assemblage"_s;
    initialiserAffichage(lbl_AffichVersionProg, Cyan);

    const QString libelles[5] = {
        u"1ière Lecture terminée"_s,
        u"2ième Lecture terminée"_s,
        u"3ième lecture et Assemblage terminé"_s,
        u"Tri du Tableau des Constantes terminé"_s,
        u"Tri du Tableau des Etiquettes terminé"_s,
    };
    for (int phase = 1; phase <= 5; ++phase) {
        lampe(phase).second->Caption = libelles[phase - 1];
        initialiserAffichage(*lampe(phase).second, Gris);
    }
    S_EteintToutesLesLampes();
    initialiserAffichage(lblAffichNumLigneEnCoursTrait, Jaune);
    initialiserAffichage(lblAffichNumEnregTriFicEtiquettes, Jaune);

    Disposition = DispositionZones::pour(tailleEtiquetteParDefaut, tailleOperandeParDefaut);
    Zones.ZoneEtiquette = Disposition.ZoneEtiquetteVide;
    Zones.ZoneOperande = Disposition.ZoneOperandeVide;

    ajouterVerrouillables({&cmdLancementAssemblage.Enabled, &txt_AdresseDébutAssemblage.Enabled,
                           &img_RazAdresseDébutAssemblage.Enabled,
                           &txt_ChoixTailleEtiquette.Enabled, &txt_ChoixTailleOpérande.Enabled});
    for (platform::CheckBox* option : optionsAaH())
        ajouterVerrouillables({&option->Enabled});
}

std::array<platform::CheckBox*, 8> frm_Affich_Assembleur::optionsAaH() {
    return {&chk_AvecOptimisation,
            &chk_SansTableauEnFinDeListing,
            &chk_SansAdrsBranchDansListing,
            &chk_AvecCréatFicConstantesEtEtiquettes,
            &chk_SansLesCommentairesFinListing,
            &chk_AvecContinuitéAdresseCodeObjet,
            &chk_SansNuméroLigneDansListing,
            &chk_AvecAjoutValDuPCRDansCommentaires};
}

std::pair<platform::Shape*, platform::Label*> frm_Affich_Assembleur::lampe(int Phase) {
    platform::Shape* lampes[5] = {&Led_Phase_1, &Led_Phase_2, &Led_Phase_3, &Led_Phase_4,
                                  &Led_Phase_5};
    platform::Label* libelles[5] = {&lbl_Texte_Phase1, &lbl_Texte_Phase2, &lbl_Texte_Phase3,
                                    &lbl_Texte_Phase4, &lbl_Texte_Phase5};
    const int i = std::clamp(Phase, 1, 5) - 1;
    return {lampes[i], libelles[i]};
}

void frm_Affich_Assembleur::S_AllumeLampe(int Phase) {
    lampe(Phase).first->FillColor = Rouge;
    lampe(Phase).second->ForeColor = Jaune;
}

void frm_Affich_Assembleur::S_EteintToutesLesLampes() {
    for (int phase = 1; phase <= 5; ++phase) {
        lampe(phase).first->FillColor = RougeSombre;
        lampe(phase).second->ForeColor = Gris;
    }
}

bool frm_Affich_Assembleur::lampeAllumee(int Phase) {
    return lampe(Phase).first->FillColor == Rouge;
}

QString frm_Affich_Assembleur::cheminSortie(const QString& Tag) const {
    return platform::outputPathBeside(texte::sansBlancs(ChemFicSource).toString(),
                                      u" ["_s + commun().NumVersion + Tag + u"].txt"_s);
}

// ---- load and lists ----

void frm_Affich_Assembleur::Form_Load() {
    lbl_AffichVersionProg.Caption = commun().NumVersion;
    // The frame sets the captions, reads the settings and opens the stored directory,
    // whose Change runs here; an unreachable one ends the program with A054.
    CadreAvecListes::Form_Load();
    // The drive list shows the drive of the stored directory.
    drvChoixLecteur.setDrive(dirChoixRépertoire.Path());
    S_CalculPositionsZonesListing();
}

void frm_Affich_Assembleur::apresEchecLecteur() {
    drvChoixLecteur.setDrive(commun().LecteurCourant);
    dirChoixRépertoire.setPath(commun().LecteurCourant);
}

void frm_Affich_Assembleur::dirChoixRépertoire_Change() {
    CadreAvecListes::dirChoixRépertoire_Change();
    S_LectureFichierIni();
}

void frm_Affich_Assembleur::filChoixFichier_Click() {
    CadreAvecListes::filChoixFichier_Click();
    S_LectureFichierIni();
    const platform::FileDate date = platform::fileDateTime(txtChemFicAAssembler.Text);
    lbl_AffichDateTimeFicSélectionné.Caption =
        date.error.failed() ? QString() : platform::generalDateTimeText(date.dateTime);
    lbl_AffichFicSélectionné.Caption = filChoixFichier.FileName();
    rafraichir();
    lblAffichNumLigneEnCoursTrait.Caption.clear();
    lblAffichNumEnregTriFicEtiquettes.Caption.clear();
    S_EteintToutesLesLampes();
    rafraichir();
}

// ---- the run ----

void frm_Affich_Assembleur::cmdLancementAssemblage_Click() {
    if (AssemblageEnCours) return;
    if (texte::sansBlancs(txtChemFicAAssembler.Text).isEmpty()) {
        afficherMessage(u"A051 : Veuillez sélectionner un fichier à Assembler !"_s,
                        platform::StyleExclamation);
        return;
    }
    S_EteintToutesLesLampes();
    lireOptions();
    executerTraitement(false, [this] {
        struct EnAttente {
            FichiersIntermediaires& fichiers;
            // Ended by the end of the program, a run leaves what it held on disk.
            ~EnAttente() { fichiers.ecrireEnAttente(); }
        } enAttente{Intermediaires};
        SA_Lecture01duFicAAssembler();
        // Every ending writes or drops what is held; a file left held is still told.
        S_EcritureFichiersIntermediaires(*this);
    });
}

void frm_Affich_Assembleur::lireOptions() {
    Options.AvecOptimisation = chk_AvecOptimisation.Value != 0;
    Options.SansTableauEnFinDeListing = chk_SansTableauEnFinDeListing.Value != 0;
    Options.SansAdrsBranchDansListing = chk_SansAdrsBranchDansListing.Value != 0;
    Options.AvecCreatFicConstantesEtEtiquettes = chk_AvecCréatFicConstantesEtEtiquettes.Value != 0;
    Options.SansLesCommentairesFinListing = chk_SansLesCommentairesFinListing.Value != 0;
    Options.AvecContinuiteAdresseCodeObjet = chk_AvecContinuitéAdresseCodeObjet.Value != 0;
    Options.SansNumeroLigneDansListing = chk_SansNuméroLigneDansListing.Value != 0;
    Options.AvecAjoutValDuPCRDansCommentaires = chk_AvecAjoutValDuPCRDansCommentaires.Value != 0;
    Options.AdresseDebutAssemblage = txt_AdresseDébutAssemblage.Text;
}

// ---- widths ----

void frm_Affich_Assembleur::S_CalculPositionsZonesListing() {
    ModuleCommun& m = commun();
    const int E = largeurUtilisable(m.TailleEtiquette, 6, 20, Disposition.TailleZoneEtiquette,
                                    tailleEtiquetteParDefaut);
    txt_ChoixTailleEtiquette.Text = m.TailleEtiquette;
    const int O = largeurUtilisable(m.TailleOperande, 10, 70, Disposition.TailleZoneOperande,
                                    tailleOperandeParDefaut);
    txt_ChoixTailleOpérande.Text = m.TailleOperande;
    Disposition = DispositionZones::pour(E, O);
    lbl_Affich_NbCar_Zone_Etiquette.Caption = m.TailleEtiquette;
    lbl_Affich_NbCar_Zone_Mnémonique.Caption = QString::number(ChampFixe<6>::largeur);
    lbl_Affich_NbCar_Zone_Opérande.Caption = m.TailleOperande;
    rafraichir();
}

void frm_Affich_Assembleur::S_ValidationTaille(platform::TextBox& Boite, QString& Reglage,
                                               platform::Label& Affichage, int Mini, int Maxi,
                                               const QString& MessageTropGrand,
                                               const QString& MessageTropPetit) {
    if (AssemblageEnCours) return;
    const auto valeur = nombreEntier(Boite.Text);
    const QString& crlf = commun().CRLF;
    const QString rappel = u"       Elle doit être comprise entre "_s + QString::number(Mini) +
                           u" et "_s + QString::number(Maxi) + u"."_s;
    // 0 is unusable, not out of range: it shows no box.
    if (valeur && *valeur != 0 && (*valeur > Maxi || *valeur < Mini)) {
        afficherMessage((*valeur > Maxi ? MessageTropGrand : MessageTropPetit) + crlf + crlf +
                            rappel,
                        platform::StyleExclamation);
    }
    if (!valeur || *valeur > Maxi || *valeur < Mini) {
        // A refused or unusable entry leaves the width as it was.
        Boite.Text = Reglage;
        return;
    }
    Reglage = QString::number(*valeur);
    platform::ui().processEvents();
    Affichage.Caption = Reglage;
    S_EcritureFichierIni();
    S_CalculPositionsZonesListing();
}

void frm_Affich_Assembleur::txt_ChoixTailleEtiquette_LostFocus() {
    S_ValidationTaille(txt_ChoixTailleEtiquette, commun().TailleEtiquette,
                       lbl_Affich_NbCar_Zone_Etiquette, 6, 20,
                       u"A057 : La taille de l'étiquette ne peut pas être supérieure à 20."_s,
                       u"A058 : La taille de l'étiquette ne peut pas être inférieure à 6."_s);
}

void frm_Affich_Assembleur::txt_ChoixTailleOpérande_LostFocus() {
    S_ValidationTaille(txt_ChoixTailleOpérande, commun().TailleOperande,
                       lbl_Affich_NbCar_Zone_Opérande, 10, 70,
                       u"A055 : La taille de l'opérande ne peut pas être supérieure à 70."_s,
                       u"A056 : La taille de l'opérande ne peut pas être inférieure à 10."_s);
}

// ---- options ----

void frm_Affich_Assembleur::chk_Option_Click(platform::CheckBox& Option) {
    if (AssemblageEnCours) return;
    Option.ForeColor = Option.Value != 0 ? Jaune : Gris;
    rafraichir();
    if (&Option != &chk_AvecContinuitéAdresseCodeObjet) return;
    const bool visible = Option.Value != 0;
    lbl_AdresseDébutAssemblage.Visible = visible;
    txt_AdresseDébutAssemblage.Visible = visible;
    img_RazAdresseDébutAssemblage.Visible = visible;
    if (!visible) txt_AdresseDébutAssemblage.Text.clear();
}

void frm_Affich_Assembleur::img_RazAdresseDébutAssemblage_Click() {
    if (AssemblageEnCours) return;
    txt_AdresseDébutAssemblage.Text.clear();
}

} // namespace olbrask
