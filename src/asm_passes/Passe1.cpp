#include "Passe1.h"

#include "ControlesLigne.h"
#include "DecoupageLigne.h"
#include "EchecFichier.h"
#include "FormatLigne.h"
#include "GroupesMnemoniques.h"
#include "MessagesPasse.h"
#include "NumeroListing.h"
#include "RapportPasse.h"
#include "asm_encoding/Erreur.h"
#include "asm_encoding/TableSymboles.h"
#include "frm_Affich_Assembleur.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// Line numbers have five digits.
constexpr std::int32_t derniereLigne = 99999;

QString messageTabulations(const QString& ligne, qsizetype nombre) {
    QString copie = ligne;
    copie.replace(u'\t', u'»');
    if (nombre == 1)
        return u"err A125 : Présence d'un caractère TAB ($09) indiqué dans la ligne ci-dessous"_s +
               suiteMessage() +
               u"par un caractère \"»\"    Veuillez le remplacer par un ESPACE."_s +
               suiteMessage() + copie;
    return u"err A126 : Présence de "_s + QString::number(nombre) +
           u" caractères TAB ($09) indiqués dans la ligne"_s + suiteMessage() +
           u"ci-dessous par des caractères \"»\"    Veuillez les remplacer par des "_s
           u"ESPACES."_s +
           suiteMessage() + copie;
}

} // namespace

int colonneEtiquetteDeLaLigne(const QString& Ligne) {
    const qsizetype p = Ligne.indexOf(u" EQU "_s, 0, Qt::CaseInsensitive);
    const qsizetype pointVirgule = Ligne.indexOf(u';');
    // Positions from 1; a line without ";" counts as if it stood in column 1000.
    const qsizetype s = pointVirgule < 0 ? 1000 : pointVirgule + 1;
    if (p < 0 || p + 1 >= s) return 0;
    qsizetype i = p; // the blank before EQU, from 0
    while (i >= 0 && Ligne[i] == u' ')
        --i;
    while (i >= 0 && Ligne[i] != u' ')
        --i;
    return i < 0 ? 1 : static_cast<int>(i + 2);
}

Passe1::Passe1(frm_Affich_Assembleur& Fenetre)
    : f_(Fenetre), sortie_(Fenetre.Intermediaires.Lect01), cadence_(Fenetre.Redessiner) {}

void Passe1::arret(const QString& Message) {
    S_ArretPasse(f_, Message, source_, sortie_);
}

bool Passe1::ouvrirFichiers() {
    f_.ChemFicSource = f_.txtChemFicAAssembler.Text;
    platform::FileError erreur = source_.open(f_.ChemFicSource);
    if (erreur.failed()) {
        arret(F_TexteEchecFichier(u"A150"_s, erreur, f_.ChemFicSource));
        return false;
    }
    f_.ChemFicLect01 = f_.cheminSortie(u"Ass01"_s);
    erreur = sortie_.open(f_.ChemFicLect01, platform::TextWriter::Mode::Retenir);
    if (erreur.failed()) {
        arret(F_TexteEchecFichier(u"A151"_s, erreur, f_.ChemFicLect01));
        return false;
    }
    return true;
}

bool Passe1::adresseDebutCorrecte() {
    const QString adresse = texte::sansBlancs(f_.Options.AdresseDebutAssemblage).toString();
    if (adresse.isEmpty()) return true;
    const QString& crlf = commun().CRLF;
    const QString debut = u" : Si le champ [Adresse Début d'Assemblage] est"_s + crlf +
                          u"renseigné, alors ce dernier doit être "_s;
    if (adresse.size() != 4) {
        arret(u"A152"_s + debut + u"sur 4 caractères."_s);
        return false;
    }
    if (!F_EstHexa(adresse)) {
        arret(u"A153"_s + debut + u"en hexadécimal."_s);
        return false;
    }
    return true;
}

bool Passe1::colonneEtiquetteTrouvee() {
    f_.ColonneEtiquetteSource = 1;
    QString ligne;
    while (source_.readLine(ligne)) {
        const int colonne = colonneEtiquetteDeLaLigne(ligne);
        if (colonne == 0) continue;
        f_.ColonneEtiquetteSource = colonne;
        source_.close();
        return true;
    }
    const QString& crlf = commun().CRLF;
    arret(u"A154 : Ce programme n'a pas de directive d'assemblage EQU."_s + crlf + crlf +
          u"Veuillez insérer, dans les premières lignes du listing, une ligne EQU avec un nom "_s
          u"d'étiquette "_s +
          crlf + crlf +
          u"Veuillez également respecter l'alignement des colonnes pour les autres étiquettes "_s
          u"et mnémoniques"_s);
    return false;
}

void Passe1::reinitialiser() {
    ModuleCommun& m = commun();
    symboles().vider();
    m.NbErreurs = 0;
    m.MessageErreurEnCours.clear();
    compteurLignes_ = 0;
    lignesOtees_ = 0;
    suiteDeDonnees_ = false;
    f_.LigneEnCours = EnregLigneEnCours();
    f_.LigneEnCours.NumLigne = u"00000"_s;
    source_.open(f_.ChemFicSource);
}

void Passe1::reinitialiserLigne() {
    commun().MessageErreurEnCours.clear();
    f_.LigneEnCours.viderCodes();
    // The zones keep their room from line to line.
    ZonesLigne& z = f_.Zones;
    texte::assignerTexte(z.ZoneEtiquette, f_.Disposition.ZoneEtiquetteVide);
    z.ZoneMnemonique.Mnemonique = QStringView();
    texte::assignerTexte(z.ZoneOperande, f_.Disposition.ZoneOperandeVide);
    texte::viderTexte(z.ZoneCommentaire);
    texte::viderTexte(z.TxEtiquette);
    texte::viderTexte(z.TxMnemonique);
    texte::viderTexte(z.TxOperande);
}

void Passe1::ecrireBlocErreur() {
    S_EcritureBlocErreur(sortie_, f_.LigneEnCours.NumLigne, f_.Zones);
}

// A line with tabulations is neither numbered nor split: its error carries the
// number of the line before it.
bool Passe1::tabulationsSignalees(const QString& Ligne) {
    if (!texte::contient(Ligne, u'\t')) return false;
    const qsizetype tabulations = Ligne.count(u'\t');
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = messageTabulations(Ligne, tabulations);
    S_AjoutErreur(f_.LigneEnCours.NumLigne, u"    "_s, m.MessageErreurEnCours);
    ecrireBlocErreur();
    return true;
}

bool Passe1::numeroter() {
    if (compteurLignes_ >= derniereLigne) {
        encodage::enregistrerErreur(u"    "_s, u"err A110 : Le programme dépasse "_s +
                                                   QString::number(derniereLigne) +
                                                   u" lignes : la lecture s'arrête à la ligne "_s +
                                                   QString::number(derniereLigne) + u"."_s);
        return false;
    }
    ++compteurLignes_;
    S_NumeroLigneEnCours(f_.LigneEnCours.NumLigne, compteurLignes_);
    // A copy, not a share, as well.
    f_.LigneEnCours.NumLigne.copierDans(f_.lblAffichNumLigneEnCoursTrait.Caption);
    cadence_.parLigne();
    return true;
}

// Under an FCB, FDB or FCC of a listing assembled again, the extra data lines show
// their code bytes left of the label column: they are dropped.
bool Passe1::ligneDeDonneesEnTrop(const QString& Brute) {
    const ZonesLigne& z = f_.Zones;
    if (F_EstDirectiveDonnees(z.TxMnemonique)) {
        suiteDeDonnees_ = true;
        return false;
    }
    if (!z.TxMnemonique.isEmpty()) {
        suiteDeDonnees_ = false;
        return false;
    }
    if (!suiteDeDonnees_ || !z.TxEtiquette.isEmpty() || !z.TxOperande.isEmpty()) return false;
    if (Brute.size() <= 5) return false;
    const qsizetype pointVirgule = texte::indexDe(Brute, u';');
    if (pointVirgule >= 0 && pointVirgule < 6) return false;
    const QStringView avant =
        QStringView(Brute).sliced(5, (pointVirgule < 0 ? Brute.size() : pointVirgule) - 5);
    return !texte::sansBlancs(avant).isEmpty();
}

bool Passe1::traiterLigne(const QString& Brute) {
    reinitialiserLigne();
    // Trailing blanks cost a text of its own; most lines have none.
    QString sansBlancsFinaux;
    const QString& ligne = texte::finitPar(Brute, u' ')
                               ? (sansBlancsFinaux = texte::sansBlancsADroite(Brute).toString())
                               : Brute;
    if (texte::commencePar(ligne, u'|')) return true;
    if (tabulationsSignalees(ligne)) return true;
    if (!numeroter()) return false;
    const QString& numero = f_.LigneEnCours.NumLigne;
    if (texte::sansBlancs(ligne).isEmpty()) {
        sortie_.writeLine(numero + texte::blancs(f_.Disposition.NbEspacesAvantCommentaire) + u';');
        return true;
    }
    const ResultatDecoupage decoupage =
        S_DecoupageLigneSource(ligne, numero, f_.ColonneEtiquetteSource, f_.Disposition, f_.Zones);
    if (decoupage.genre == ResultatDecoupage::Genre::LigneCommentaire) {
        sortie_.writeLine(decoupage.ligne);
        return true;
    }
    if (decoupage.genre == ResultatDecoupage::Genre::Zones)
        S_ControlesLigne(f_.Zones, numero, f_.Disposition, compteurLignes_ - lignesOtees_,
                         decoupage.Fiche);
    if (messageEnCours()) {
        ecrireBlocErreur();
        return true;
    }
    if (ligneDeDonneesEnTrop(Brute)) {
        ++lignesOtees_;
        return true;
    }
    S_EcritureLigne(sortie_, f_.LigneEnCours, true, f_.Zones);
    return true;
}

void Passe1::lireLaSource() {
    QString brute;
    while (source_.readLine(brute))
        if (!traiterLigne(brute)) break;
}

void Passe1::ecrireFin() {
    S_EcritureEnTeteRapport(sortie_, u"A01"_s, u"1/3"_s, f_.filChoixFichier.Path(),
                            f_.filChoixFichier.FileName());
    S_EcritureTableauxSymboles(sortie_, f_.Cellules, u"A02"_s, u"A03"_s);
    if (commun().NbErreurs == 0) return;
    sortie_.writeLine(u"|"_s);
    sortie_.writeLine(u"|"_s);
    S_EcritureListeErreurs(sortie_, u"A04"_s, u"1/3"_s);
    sortie_.writeLine(u"|"_s);
    sortie_.writeLine(u"|"_s);
    sortie_.writeLine(barreBloc(u"A05"_s));
    SN_ImpressFormatLigne(sortie_, u"|    "_s, f_.Disposition);
}

// A pass-1 file that could not be written whole is never handed on.
bool Passe1::fichierFerme() {
    source_.close();
    const platform::FileError erreur = sortie_.close();
    if (!erreur.failed()) return true;
    arret(F_TexteEchecFichier(u"A151"_s, erreur, f_.ChemFicLect01));
    return false;
}

void Passe1::executer() {
    platform::ui().setHourglass(true);
    if (!ouvrirFichiers() || !adresseDebutCorrecte() || !colonneEtiquetteTrouvee()) return;
    reinitialiser();
    lireLaSource();
    ecrireFin();
    platform::ui().setHourglass(false);
    if (!fichierFerme()) return;
    if (commun().NbErreurs == 0) {
        f_.S_AllumeLampe(1);
        cadence_.maintenant();
        f_.SB_Lecture02duFicAAssembler(sortie_.held());
        return;
    }
    if (!S_EcritureFichiersIntermediaires(f_)) return;
    f_.afficherMessage(messageFinAvecErreurs(u"A155"_s, u"première"_s, u"1 / 3"_s, false),
                       platform::StyleCritique);
}

void frm_Affich_Assembleur::SA_Lecture01duFicAAssembler() {
    Passe1(*this).executer();
}

} // namespace olbrask
