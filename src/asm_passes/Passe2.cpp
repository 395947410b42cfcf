#include "Passe2.h"

#include "EchecFichier.h"
#include "FormatLigne.h"
#include "LongueurInstruction.h"
#include "MessagesPasse.h"
#include "NumeroListing.h"
#include "RapportPasse.h"
#include "TailleDonneesFCC.h"
#include "asm_encoding/Erreur.h"
#include "asm_encoding/S_CalculPostByteIndexe.h"
#include "asm_encoding/S_CodesHexaDonneesFCB_FDB.h"
#include "asm_encoding/S_DeterminationModeAdressage.h"
#include "asm_encoding/S_EvaluationOperande.h"
#include "asm_encoding/S_RechercheCodeOperation.h"
#include "asm_encoding/TableSymboles.h"
#include "frm_Affich_Assembleur.h"
#include "m6809/FichesMnemoniques.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

Passe2::Passe2(frm_Affich_Assembleur& Fenetre, QByteArrayView FicVenantDeLect01)
    : f_(Fenetre), lect01_(FicVenantDeLect01), sortie_(Fenetre.Intermediaires.Lect02),
      cadence_(Fenetre.Redessiner) {}

void Passe2::arret(const QString& Message) {
    S_ArretPasse(f_, Message, entree_, sortie_);
}

bool Passe2::ouvrirFichiers() {
    entree_.openBytes(lect01_);
    f_.ChemFicLect02 = f_.cheminSortie(u"Ass02"_s);
    const platform::FileError erreur =
        sortie_.open(f_.ChemFicLect02, platform::TextWriter::Mode::Retenir);
    if (erreur.failed()) {
        arret(F_TexteEchecAcces(u"A250"_s, erreur));
        return false;
    }
    return true;
}

void Passe2::reinitialiser() {
    ModuleCommun& m = commun();
    m.NbErreurs = 0;
    compteurLignes_ = 0;
    m.AdresseOrg.clear();
    f_.AdresseSuivante.clear();
    m.MessageErreurEnCours.clear();
    f_.LigneEnCours.AdresseHexa = QStringView();
    m.PageDirecte = u"00"_s;
}

// Every entry of the label's name takes the line and the counter, before the line's
// own directive moves it: a label on an ORG line keeps the address before the ORG.
void Passe2::adresserEtiquette() {
    ModuleCommun& m = commun();
    const QString adresse = texte::sansBlancs(f_.LigneEnCours.AdresseHexa.texte()).toString();
    for (int i : symboles().etiquettes(f_.Zones.TxEtiquette)) {
        m.TabEtiquettesNumLigne[i] = f_.LigneEnCours.NumLigne;
        m.TabEtiquettesAdresse[i] = adresse;
    }
}

std::optional<std::int32_t> Passe2::traiterEQU() {
    ModuleCommun& m = commun();
    const ZonesLigne& z = f_.Zones;
    for (int i : symboles().constantes(z.TxEtiquette)) {
        m.TabConstantesNumLigne[i] = f_.LigneEnCours.NumLigne;
        S_EvaluationOperande(z.TxOperande, f_.LigneEnCours.AdresseHexa, z.TxMnemonique);
        if (messageEnCours()) break;
        m.TabConstantesValeur[i] = m.ValeurOperandeHexa.right(4);
    }
    return std::nullopt;
}

std::optional<std::int32_t> Passe2::traiterSETDP() {
    ModuleCommun& m = commun();
    f_.LigneEnCours.AdresseHexa = QStringView();
    S_EvaluationOperande(f_.Zones.TxOperande, f_.LigneEnCours.AdresseHexa, f_.Zones.TxMnemonique);
    if (!messageEnCours()) m.PageDirecte = F_NormaliseHexa2(F_NormaliseHexa4(m.ValeurOperandeHexa));
    return std::nullopt;
}

std::optional<std::int32_t> Passe2::traiterRMB() {
    const ZonesLigne& z = f_.Zones;
    const QString& adresse = f_.LigneEnCours.AdresseHexa;
    if (z.TxOperande.startsWith(u'-')) {
        encodage::enregistrerErreur(adresse, u"err A201 : RMB : à l'adresse $"_s + adresse +
                                                 u" Dans l'opérande, le format négatif -xxxx"_s +
                                                 suiteMessage() +
                                                 u"n'est pas possible pour la directive RMB."_s);
        return std::nullopt;
    }
    S_EvaluationOperande(z.TxOperande, adresse, z.TxMnemonique);
    if (messageEnCours()) return std::nullopt;
    return commun().ValeurOperande;
}

std::optional<std::int32_t> Passe2::traiterORG() {
    ModuleCommun& m = commun();
    ZonesLigne& z = f_.Zones;
    const QString adresse = f_.LigneEnCours.AdresseHexa;
    const auto debut = [&](char16_t chiffre) {
        return u"err A20"_s + QChar(chiffre) + u" : ORG : à l'adresse $"_s + adresse;
    };
    if (z.TxOperande.startsWith(u'-')) {
        encodage::enregistrerErreur(
            adresse, debut(u'2') + u" Dans l'opérande, le format négatif -xxxx"_s + suiteMessage() +
                         u"n'est pas possible pour la directive ORG car le "_s
                         u"registre PC est sur du 16 bits non signé."_s);
        return std::nullopt;
    }
    if (z.TxOperande.startsWith(u'$')) {
        if (!F_EstHexa(z.TxOperande)) {
            encodage::enregistrerErreur(
                adresse, debut(u'0') + u" Dans l'opérande, la valeur n'est pas"_s + suiteMessage() +
                             u"en HEXA, alors qu'il y a un signe $ devant !"_s);
            return std::nullopt;
        }
        z.TxOperande = F_NormaliseHexa4(z.TxOperande);
        z.ZoneOperande = F_CompleteEspacesADroiteMiniUn(
            z.TxOperande, static_cast<std::int16_t>(f_.Disposition.TailleZoneOperande));
    }
    S_EvaluationOperande(z.TxOperande, adresse, z.TxMnemonique);
    if (messageEnCours()) return std::nullopt;
    if (m.ValeurOperande < 0) {
        encodage::enregistrerErreur(adresse, debut(u'3') + u" La valeur décimale de  "_s +
                                                 z.TxOperande + u"  est"_s + suiteMessage() +
                                                 u"négative, cela n'est pas possible pour la "_s
                                                 u"directive ORG car le registre PC"_s +
                                                 suiteMessage() +
                                                 u"est sur du 16 bits non signé."_s);
        return std::nullopt;
    }
    m.AdresseOrg = F_ValeurEnHexa4(m.ValeurOperande);
    f_.LigneEnCours.AdresseHexa = m.AdresseOrg;
    f_.AdresseSuivante = m.AdresseOrg;
    return std::nullopt;
}

std::optional<std::int32_t> Passe2::traiterDonneesFCB_FDB(int OctetsParDonnee) {
    const ZonesLigne& z = f_.Zones;
    S_CodesHexaDonneesFCB_FDB(f_.LigneEnCours.AdresseHexa, z.ZoneMnemonique.Mnemonique,
                              z.ZoneOperande, u"SB"_s);
    if (messageEnCours()) return std::nullopt;
    return OctetsParDonnee * commun().NbDonneesFCB_FDB;
}

std::optional<std::int32_t> Passe2::traiterInstruction() {
    const ModuleCommun& m = commun();
    const ZonesLigne& z = f_.Zones;
    const QString& adresse = f_.LigneEnCours.AdresseHexa;
    S_RechercheCodeOperation(z.TxMnemonique, m.ModeAdressage, adresse, fiche_);
    if (messageEnCours()) return std::nullopt;
    const auto longueur = F_LongueurInstruction(m.CodeLongueurInstr);
    if (!longueur) return std::nullopt;
    if (!longueur->indexe) return longueur->octets;
    S_CalculPostByteIndexe(z.TxOperande, z.TxMnemonique, adresse);
    if (messageEnCours()) return std::nullopt;
    return longueur->octets + m.TailleDeplacementIndexe;
}

std::optional<std::int32_t> Passe2::traiterMnemonique() {
    // No directive is a mnemonic of the instruction set: an instruction goes straight to
    // its size.
    if (fiche_) return traiterInstruction();
    const QString& mnemonique = f_.Zones.TxMnemonique;
    if (texte::egal(mnemonique, u"END")) {
        f_.LigneEnCours.AdresseHexa = QStringView();
        return std::nullopt;
    }
    if (texte::egal(mnemonique, u"SETDP")) return traiterSETDP();
    if (texte::egal(mnemonique, u"EQU")) return traiterEQU();
    if (texte::egal(mnemonique, u"RMB")) return traiterRMB();
    if (texte::egal(mnemonique, u"ORG")) return traiterORG();
    if (texte::egal(mnemonique, u"FCB")) return traiterDonneesFCB_FDB(1);
    if (texte::egal(mnemonique, u"FDB")) return traiterDonneesFCB_FDB(2);
    if (texte::egal(mnemonique, u"FCC"))
        return F_TailleDonneesFCC(f_.Zones.TxOperande, f_.LigneEnCours.AdresseHexa);
    return traiterInstruction();
}

// The counter keeps 16 bits: it wraps past FFFF, and a negative room moves it back.
void Passe2::avancerCompteur(std::int32_t Taille) {
    const QString& adresse = f_.LigneEnCours.AdresseHexa;
    const std::int32_t depart =
        texte::sansBlancs(adresse).isEmpty() ? 0 : F_HexaEnValeur(adresse, adresse);
    f_.ValAdresseSuivante = depart + Taille;
    if (!messageEnCours()) texte::assignerTexte(f_.AdresseSuivante, hexa4(f_.ValAdresseSuivante));
}

// A line that places nothing is copied with this pass's number: pass 1 leaves a gap
// where it dropped a listing's data line, and every line here counts on.
void Passe2::copier(QStringView Ligne) {
    sortie_.writeLine({f_.LigneEnCours.NumLigne.texte(), Ligne.mid(5)});
}

void Passe2::traiterLigne(const QString& Lue) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours.clear();
    m.ModeAdressage.clear();
    EnregLigneEnCours& l = f_.LigneEnCours;
    l.AdresseHexa = f_.AdresseSuivante;

    const QStringView ligne = texte::sansBlancsADroite(Lue);
    ++compteurLignes_;
    S_NumeroLigneEnCours(l.NumLigne, compteurLignes_);
    symboles().fixerLigneEnCours(F_NumeroDuChamp(compteurLignes_));
    // A copy, not a share, as well.
    l.NumLigne.copierDans(f_.lblAffichNumLigneEnCoursTrait.Caption);
    cadence_.parLigne();
    // A line whose zones are not read: they saw the line before, which this one replaced.
    if (texte::commencePar(ligne, u'|')) return S_OubliZones(f_.Zones);

    l.viderCodes();
    ZonesLigne& z = f_.Zones;
    S_LectureZoneEtiquette(ligne, f_.Disposition, z, Relecture::SurPlace);
    if (texte::commencePar(z.ZoneEtiquette, u';')) {
        S_OubliZones(z);
        return copier(ligne);
    }
    S_LectureAutresZones(ligne, f_.Disposition, z, Relecture::SurPlace);
    if (z.TxEtiquette.isEmpty() && z.TxMnemonique.isEmpty() && z.TxOperande.isEmpty())
        return copier(ligne);
    if (!z.TxEtiquette.isEmpty() && !texte::egal(z.TxMnemonique, u"EQU")) adresserEtiquette();
    if (z.TxMnemonique.isEmpty() && z.TxOperande.isEmpty()) return copier(ligne);
    // The card of the mnemonic, looked up once for the line's steps.
    fiche_ = m6809::F_FicheMnemonique(z.TxMnemonique);
    S_DeterminationModeAdressage(l.AdresseHexa, z.TxMnemonique, z.TxOperande, fiche_);
    if (!messageEnCours())
        if (const auto taille = traiterMnemonique()) avancerCompteur(*taille);
    if (messageEnCours()) return S_EcritureBlocErreur(sortie_, l.NumLigne, z);
    S_EcritureLigne(sortie_, l, true, z);
}

void Passe2::ecrireFin() {
    const ModuleCommun& m = commun();
    S_EcritureEnTeteRapport(sortie_, u"B01"_s, u"2/3"_s, f_.filChoixFichier.Path(),
                            f_.filChoixFichier.FileName());
    S_EcritureTableauxSymboles(sortie_, f_.Cellules, u"B02"_s, u"B03"_s);
    sortie_.writeLine(u"|"_s);
    sortie_.writeLine(u"|"_s);
    if (m.NbErreurs == 0) return;
    sortie_.writeLine(u"|"_s + m.NumVersion);
    sortie_.writeLine(u"|"_s);
    S_EcritureListeErreurs(sortie_, u"B04"_s, u"2/3"_s);
    sortie_.writeLine(u"|"_s);
    sortie_.writeLine(u"|"_s);
    sortie_.writeLine(barreBloc(u"B05"_s));
    sortie_.writeLine(u"|"_s + m.NumVersion);
    SN_ImpressFormatLigne(sortie_, u"|    "_s, f_.Disposition);
}

// A pass-2 file that could not be written whole is never handed on.
bool Passe2::fichiersFermes() {
    entree_.close();
    const platform::FileError erreur = sortie_.close();
    if (!erreur.failed()) return true;
    arret(F_TexteEchecAcces(u"A250"_s, erreur));
    return false;
}

void Passe2::executer() {
    platform::ui().setHourglass(true);
    if (!ouvrirFichiers()) return;
    reinitialiser();
    {
        // The zones see the line in hand while the file is read.
        QString ligne;
        const ZonesEnPropre zonesEnPropre{f_.Zones};
        while (entree_.readLine(ligne))
            traiterLigne(ligne);
    }
    ecrireFin();
    if (!fichiersFermes()) return;
    if (commun().NbErreurs == 0) {
        f_.S_AllumeLampe(2);
        cadence_.maintenant();
        f_.SC_Lecture03duFicAAssembler(sortie_.held());
        return;
    }
    platform::ui().setHourglass(false);
    if (!S_EcritureFichiersIntermediaires(f_)) return;
    f_.afficherMessage(messageFinAvecErreurs(u"A251"_s, u"seconde"_s, u"2 / 3"_s, true),
                       platform::StyleCritique);
}

void frm_Affich_Assembleur::SB_Lecture02duFicAAssembler(QByteArrayView FicVenantDeLect01) {
    Passe2(*this, FicVenantDeLect01).executer();
}

} // namespace olbrask
