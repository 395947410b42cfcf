#include "Passe3.h"

#include "EchecFichier.h"
#include "GroupesMnemoniques.h"
#include "LongueurInstruction.h"
#include "MessagesPasse.h"
#include "NumeroListing.h"
#include "RapportPasse.h"
#include "asm_encoding/F_MasqueCodeCondition.h"
#include "asm_encoding/S_CalculPostByteIndexe.h"
#include "asm_encoding/S_CodesHexaDonneesFCB_FDB.h"
#include "asm_encoding/S_CodesHexaDonneesFCC.h"
#include "asm_encoding/S_DeterminationModeAdressage.h"
#include "asm_encoding/S_EvaluationOperande.h"
#include "asm_encoding/S_RechercheCodeOperation.h"
#include "asm_encoding/TableSymboles.h"
#include "frm_Affich_Assembleur.h"
#include "m6809/FichesMnemoniques.h"
#include "m6809/ModesAdressage.h"
#include "platform/Couleurs.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "shell/NotationSignee.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::int32_t ecartMaximal = 32767;

bool dansUnOctet(std::int32_t v) {
    return v >= -128 && v <= 127;
}

// The distance from one address to another as the processor counts it: addresses wrap
// around 64 KB, so a target near $FFFF is a few bytes behind a program at $0000.
std::int32_t distanceSur16Bits(std::int32_t cible, std::int32_t depuis) {
    return motSigne((cible - depuis) & 0xFFFF);
}

QString decimal(std::int32_t v) {
    return QString::number(v);
}

// The groups whose lines, without error, send bytes to the object code.
bool envoieDuCode(GroupeMnemonique Groupe) {
    switch (Groupe) {
    case GroupeMnemonique::Aucun:
    case GroupeMnemonique::ORG:
    case GroupeMnemonique::EQU:
    case GroupeMnemonique::SETDP:
        return false;
    default:
        return true;
    }
}

} // namespace

Passe3::Passe3(frm_Affich_Assembleur& Fenetre, QByteArrayView FicVenantDeLect02)
    : f_(Fenetre), lect02_(FicVenantDeLect02), cadence_(Fenetre.Redessiner) {}

// A pass that stops leaves the outputs of earlier runs as they were: the listing
// and the object code it began are dropped.
void Passe3::arret(const QString& Message) {
    listing_.discard();
    fichierObjet_.discard();
    S_ArretPasse(f_, Message, entree_);
}

bool Passe3::ouvrirFichiers() {
    entree_.openBytes(lect02_);
    f_.ChemFicListing = f_.cheminSortie(u"Assemblage"_s);
    platform::FileError erreur = listing_.open(f_.ChemFicListing);
    if (erreur.failed()) {
        arret(F_TexteEchecAcces(u"A350"_s, erreur));
        return false;
    }
    f_.ChemFicObjet = f_.cheminSortie(u"Code-Objet"_s);
    erreur = fichierObjet_.open(f_.ChemFicObjet);
    if (erreur.failed()) {
        arret(F_TexteEchecAccesChemin(u"A351"_s, erreur));
        return false;
    }
    return true;
}

void Passe3::executer() {
    f_.Led_Phase_3.FillColor = f_.Led_Phase_4.FillColor = f_.Led_Phase_5.FillColor =
        couleurs::RougeSombre;
    if (!ouvrirFichiers()) return;
    // The window's procedures write through these while the pass runs.
    f_.NumFicListing = &listing_;
    f_.NumFicObjet = &objet_;
    struct Detacher {
        frm_Affich_Assembleur& f;
        ~Detacher() {
            f.NumFicListing = nullptr;
            f.NumFicObjet = nullptr;
            // What a run that did not reach its end still holds is dropped.
            f.NumFicConstantes.discard();
            f.NumFicEtiquettes.discard();
        }
    } detacher{f_};

    ModuleCommun& m = commun();
    m.CompteurLignesListing = 0;
    m.PageDirecte = u"00"_s;
    f_.NbEchecsFichiers = 0;
    {
        // The zones see the line in hand while the file is read.
        const ZonesEnPropre zonesEnPropre{f_.Zones};
        while (entree_.readLine(ligneLue_))
            if (traiterLigne(ligneLue_) == Suite::Abandon) return;
    }
    finDuFichier();
    blocFinal();
}

Passe3::Suite Passe3::traiterLigne(const QString& Lue) {
    commun().MessageErreurEnCours.clear();
    // A line whose zones are not read: they saw the line before, which this one replaced.
    if (texte::commencePar(Lue, u'|')) {
        S_OubliZones(f_.Zones);
        return Suite::Continuer;
    }
    numeroterLigne(Lue);
    ZonesLigne& z = f_.Zones;
    S_LectureZoneEtiquette(Lue, f_.Disposition, z, Relecture::SurPlace);
    if (texte::commencePar(z.TxEtiquette, u';')) {
        ecrireCommentaire(Lue);
        return Suite::Continuer;
    }
    S_LectureAutresZones(Lue, f_.Disposition, z, Relecture::SurPlace);
    // The card of the mnemonic, looked up once for the line's steps.
    fiche_ = m6809::F_FicheMnemonique(z.TxMnemonique);
    numeroterEtiquette();
    if (z.TxMnemonique.isEmpty() && z.TxOperande.isEmpty()) {
        ecrireLigneTelleQuelle(Lue);
        return Suite::Continuer;
    }
    return encoderLigne();
}

// The line's number in the listing, its address from the pass-2 line, blank cells.
void Passe3::numeroterLigne(const QString& Lue) {
    ModuleCommun& m = commun();
    EnregLigneEnCours& l = f_.LigneEnCours;
    ++m.CompteurLignesListing;
    S_NumeroLigneEnCours(l.NumLigne, m.CompteurLignesListing);
    // Forward references are judged by the number pass 2 gave the line.
    symboles().fixerLigneEnCours(QStringView(Lue).left(5));

    l.AdresseHexa = QStringView(Lue).mid(7, 4);
    l.viderCodes();
    m.ValeurOperande = 0;
    texte::viderTexte(m.ValeurOperandeHexa);
}

void Passe3::ecrireCommentaire(const QString& Lue) {
    S_OubliZones(f_.Zones);
    const QString texte = Lue.mid(f_.Disposition.ColonneEtiquette - 1);
    if (f_.Options.SansNumeroLigneDansListing)
        listing_.writeLine(texte::blancs(24) + texte);
    else
        listing_.writeLine(f_.LigneEnCours.NumLigne.texte() +
                           texte::blancs(f_.Disposition.NbEspacesAvantEtiquette) + texte);
}

// The label's entry (the constant's on an EQU line) takes the listing's number.
void Passe3::numeroterEtiquette() {
    ModuleCommun& m = commun();
    const ZonesLigne& z = f_.Zones;
    if (z.TxEtiquette.isEmpty()) return;
    if (texte::egal(z.TxMnemonique, u"EQU")) {
        if (const int i = symboles().premiereConstante(z.TxEtiquette))
            m.TabConstantesNumLigne[i] = f_.LigneEnCours.NumLigne;
    } else if (const int i = symboles().premiereEtiquette(z.TxEtiquette)) {
        m.TabEtiquettesNumLigne[i] = f_.LigneEnCours.NumLigne;
    }
}

// A line without mnemonic or operand, with the number of the listing.
void Passe3::ecrireLigneTelleQuelle(const QString& Lue) {
    if (f_.Options.SansNumeroLigneDansListing)
        listing_.writeLine(QStringView(Lue).mid(7));
    else
        listing_.writeLine(f_.LigneEnCours.NumLigne.texte() + Lue.mid(5));
}

// The mode, the code of the line's group, the listing line, what the line leaves.
Passe3::Suite Passe3::encoderLigne() {
    const EnregLigneEnCours& l = f_.LigneEnCours;
    const bool avecAdresse = !texte::sansBlancs(l.AdresseHexa.texte()).isEmpty();
    const std::int32_t adresse = avecAdresse ? F_HexaEnValeur(l.AdresseHexa, l.AdresseHexa) : 0;
    objet_.adresseLigne(adresse);
    const std::int64_t octetsAvant = objet_.octetsRecus();

    determinerMode();
    const GroupeMnemonique groupe = F_GroupeMnemonique(f_.Zones.TxMnemonique, fiche_);
    if (!messageEnCours() && envoieDuCode(groupe) &&
        verifierRepriseApresReservation(adresse) == Suite::Abandon)
        return Suite::Abandon;
    if (!messageEnCours() && traiterMnemonique(groupe) == Suite::Abandon) return Suite::Abandon;
    ecrireSortieDeLigne(groupe);

    if (avecAdresse) noterDerniereAdresse(adresse, objet_.octetsRecus() - octetsAvant);
    const EnregZoneMnemonique& mnemonique = f_.Zones.ZoneMnemonique;
    if (!texte::sansBlancs(mnemonique.Mnemonique.texte()).isEmpty())
        texte::assignerTexte(dernierMnemonique_, mnemonique.Mnemonique.texte());
    return Suite::Continuer;
}

// Only END may go without an operand when the mode is not inherent.
void Passe3::determinerMode() {
    const ZonesLigne& z = f_.Zones;
    const EnregLigneEnCours& l = f_.LigneEnCours;
    S_DeterminationModeAdressage(l.AdresseHexa, z.TxMnemonique, z.TxOperande, fiche_);
    if (messageEnCours() || texte::egal(z.TxMnemonique, u"END") ||
        commun().ModeAdressage == mode::Inherent || !z.TxOperande.isEmpty())
        return;
    erreur(u"err A306 à l'adresse $"_s + l.AdresseHexa.texte() +
           u" : Pour un adressage différent de l'adressage Inhérent"_s + suiteMessage() +
           u"et pour le mnémonique "_s + z.TxMnemonique +
           u" l'opérande ne doit pas être à blanc."_s + suiteMessage() +
           u"Seul la directive d'assemblage  END  le permet."_s);
}

// The address after the line's bytes; an ORG's fill does not count.
void Passe3::noterDerniereAdresse(std::int32_t Adresse, std::int64_t OctetsEnvoyes) {
    const bool avecCode = !texte::egal(f_.Zones.TxMnemonique, u"ORG");
    derniereAdresseCalculee_ = Adresse + static_cast<std::int32_t>(avecCode ? OctetsEnvoyes : 0);
}

Passe3::Suite Passe3::traiterMnemonique(GroupeMnemonique Groupe) {
    switch (Groupe) {
    case GroupeMnemonique::ORG:
        return traiterORG();
    case GroupeMnemonique::EQU:
        traiterEQU();
        break;
    case GroupeMnemonique::SETDP:
        traiterSETDP();
        break;
    case GroupeMnemonique::Donnees:
        traiterDonnees();
        break;
    case GroupeMnemonique::Branchement:
        traiterBranchement();
        break;
    case GroupeMnemonique::PaireRegistres:
        f_.SG_Trait_TFR_EXG_DansLect03();
        break;
    case GroupeMnemonique::ListeRegistresS:
        f_.SH_Trait_PSHS_PULS_DansLect03();
        break;
    case GroupeMnemonique::ListeRegistresU:
        f_.SI_Trait_PSHU_PULU_DansLect03();
        break;
    case GroupeMnemonique::Inherent:
        traiterInherent();
        break;
    case GroupeMnemonique::CodeCondition:
        traiterCodeCondition();
        break;
    case GroupeMnemonique::AvecOperande:
        traiterAvecOperande();
        break;
    case GroupeMnemonique::Aucun:
        // Room reserved by an RMB: the code that follows loads at its own address.
        if (texte::egal(f_.Zones.TxMnemonique, u"RMB"))
            objet_.reprendreApresReservation(f_.Options.AvecContinuiteAdresseCodeObjet,
                                             derniereAdresseCalculee_);
        break;
    }
    return Suite::Continuer;
}

void Passe3::erreur(const QString& Message) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = Message;
    S_AjoutErreur(f_.LigneEnCours.NumLigne, f_.LigneEnCours.AdresseHexa, Message);
}

// ---- ORG ----

// With option F the room of an RMB is a gap as any other: the code that follows is
// checked as the line of an ORG would be before the room is filled up to it.
Passe3::Suite Passe3::verifierRepriseApresReservation(std::int32_t Adresse) {
    const std::optional<std::int32_t> fin = objet_.finAvantRemplissage();
    if (!fin) return Suite::Continuer;
    const Suite suite = verifierEcart(Adresse, *fin);
    // Backwards: no fill, the code goes on straight after the last byte.
    if (messageEnCours()) objet_.annulerReprise();
    return suite;
}

Passe3::Suite Passe3::traiterORG() {
    EnregLigneEnCours& l = f_.LigneEnCours;
    objet_.annulerReprise();
    if (!f_.Options.AvecContinuiteAdresseCodeObjet) {
        f_.SD_InsertionCodesHexaDansFichierObjet(
            F_EnTeteBlocObjet(
                F_NormaliseHexa4(texte::sansBlancs(l.AdresseHexa.texte()).toString())),
            1);
        return Suite::Continuer;
    }
    const std::int32_t v = F_HexaEnValeur(l.AdresseHexa, l.AdresseHexa);
    if (messageEnCours()) return Suite::Continuer;
    return remplirAvecContinuite(v);
}

Passe3::Suite Passe3::remplirAvecContinuite(std::int32_t v) {
    const EnregLigneEnCours& l = f_.LigneEnCours;
    const QString& crlf = commun().CRLF;
    if (premierOrgEnAttente_) {
        premierOrgEnAttente_ = false;
        const QString debut = texte::sansBlancs(f_.Options.AdresseDebutAssemblage).toString();
        if (debut.isEmpty()) return Suite::Continuer;
        const std::int32_t s = F_HexaEnValeur(debut, l.AdresseHexa);
        if (messageEnCours()) return Suite::Continuer;
        if (v - s > ecartMaximal)
            return abandon(
                u"A352 : L'écart entre L'adresse du champ [Adresse Début d'Assemblage] $"_s +
                debut + crlf + u"et celle du premier ORG du listing $"_s + l.AdresseHexa.texte() +
                crlf + u"est supérieur à 32767 !"_s);
        if (v < s)
            return abandon(u"A353 : L'adresse du champ [Adresse Début d'Assemblage] $"_s + debut +
                           u" est"_s + crlf + u"supérieure à celle du premier ORG du listing $"_s +
                           l.AdresseHexa.texte() + crlf +
                           u"Elle doit être inférieure ou égale !"_s);
        remplir(v - s);
        return Suite::Continuer;
    }
    const std::int32_t d = derniereAdresseCalculee_;
    if (v == d) {
        f_.Zones.ZoneCommentaire +=
            u" <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<< Cette ligne ORG est inutile !"_s;
        return Suite::Continuer;
    }
    if (verifierEcart(v, d) == Suite::Abandon) return Suite::Abandon;
    if (!messageEnCours()) remplir(v - d);
    return Suite::Continuer;
}

// From d, the last address calculated, to v, where the code goes on: a gap backwards
// is error A314, a gap no fill covers ends the assembly (A354).
Passe3::Suite Passe3::verifierEcart(std::int32_t v, std::int32_t d) {
    const EnregLigneEnCours& l = f_.LigneEnCours;
    const QString& crlf = commun().CRLF;
    if (v < d) {
        erreur(u"A314 à l'adresse $"_s + l.AdresseHexa.texte() +
               u" : L'adresse de la ligne courante "_s + l.NumLigne.texte() +
               u" est inférieure à l'adresse de la ligne précédente."_s + crlf +
               u"|            Adresse calculée de la ligne précédente = $"_s + F_ValeurEnHexa4(d) +
               crlf + u"|                          Adresse de ligne courante = $"_s +
               l.AdresseHexa.texte() + crlf +
               u"|IMPORTANT : Vérifier si il n'y a pas du code derrière cette"_s + crlf +
               u"|            adresse, sinon le code objet serai faussé !"_s);
        return Suite::Continuer;
    }
    if (v - d > ecartMaximal)
        return abandon(u"A354 : L'écart entre la dernière adresse calculée $"_s +
                       F_ValeurEnHexa4(d) + crlf + u"et celle la ligne ORG $"_s +
                       l.AdresseHexa.texte() + u" à la ligne n°"_s + l.NumLigne.texte() +
                       u"  est supérieur à 32767 !"_s);
    return Suite::Continuer;
}

void Passe3::remplir(std::int32_t Octets) {
    if (Octets > 0) f_.SD_InsertionCodesHexaDansFichierObjet(remplissageFF(Octets), 0);
}

// A gap that no fill can cover ends the assembly without its last block: the
// intermediate files stay, the lamps stay as they are.
Passe3::Suite Passe3::abandon(const QString& Message) {
    const QString& crlf = commun().CRLF;
    arret(Message + crlf + crlf + u"Fin de l'assemblage !"_s);
    return Suite::Abandon;
}

// ---- directives ----

void Passe3::traiterEQU() {
    ModuleCommun& m = commun();
    EnregLigneEnCours& l = f_.LigneEnCours;
    const ZonesLigne& z = f_.Zones;
    S_EvaluationOperande(z.TxOperande, l.AdresseHexa, z.TxMnemonique);
    if (messageEnCours()) return;
    l.OperandeHexa = F_NormaliseHexa4(m.ValeurOperandeHexa);
    if (m.ValeurOperande < -32768) {
        const QString huit = F_ValeurEnHexa8(m.ValeurOperande);
        l.OperandeHexa = huit.left(7);
        l.ExtensionOperandeHexa = huit.mid(7, 1);
    }
}

void Passe3::traiterSETDP() {
    ModuleCommun& m = commun();
    EnregLigneEnCours& l = f_.LigneEnCours;
    const ZonesLigne& z = f_.Zones;
    S_EvaluationOperande(z.TxOperande, l.AdresseHexa, z.TxMnemonique);
    if (messageEnCours()) return;
    const QString page = F_NormaliseHexa4(m.ValeurOperandeHexa);
    l.AdresseBranchementHexa = page;
    m.PageDirecte = texte::sansBlancs(page).isEmpty() ? u"00"_s : F_NormaliseHexa2(page);
}

void Passe3::traiterDonnees() {
    ModuleCommun& m = commun();
    const EnregLigneEnCours& l = f_.LigneEnCours;
    ZonesLigne& z = f_.Zones;
    if (texte::egal(z.TxMnemonique, u"FCC"))
        S_CodesHexaDonneesFCC(z.ZoneOperande, l.AdresseHexa);
    else
        S_CodesHexaDonneesFCB_FDB(l.AdresseHexa, z.ZoneMnemonique.Mnemonique, z.ZoneOperande,
                                  u"SC"_s);
    if (messageEnCours()) return;
    f_.SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(l.AdresseHexa, z.ZoneMnemonique.Mnemonique,
                                                         m.CodesHexaDonnees);
}

// ---- instructions ----

bool Passe3::envoyerOpcode() {
    ModuleCommun& m = commun();
    EnregLigneEnCours& l = f_.LigneEnCours;
    S_RechercheCodeOperation(f_.Zones.TxMnemonique, m.ModeAdressage, l.AdresseHexa, fiche_);
    if (messageEnCours()) return false;
    l.MnemoniqueHexa = m.CodeOperation;
    // The table's code holds the cell's digits without the blanks that pad the cell.
    f_.SD_InsertionCodesHexaDansFichierObjet(m.CodeOperation, 0);
    return true;
}

void Passe3::traiterBranchement() {
    ModuleCommun& m = commun();
    EnregLigneEnCours& l = f_.LigneEnCours;
    const ZonesLigne& z = f_.Zones;
    const QString& adresse = l.AdresseHexa;
    if (texte::egal(z.TxOperande, u"*")) {
        erreur(u"err A311 à l'adresse $"_s + adresse +
               u" : Bouclage Infini ! Cas d'un bouclage sur l'adresse courante."_s);
        return;
    }
    if (texte::commencePar(z.ZoneOperande, u'#') || texte::commencePar(z.ZoneOperande, u'<') ||
        texte::commencePar(z.ZoneOperande, u'>')) {
        erreur(u"err A303 à l'adresse $"_s + adresse +
               u" : Pour les branchements, les symboles #, < ou > ne sont pas admis au début de "_s
               u"l'opérande."_s);
        return;
    }
    if (!envoyerOpcode()) return;
    S_EvaluationOperande(z.TxOperande, adresse, z.TxMnemonique);
    if (messageEnCours()) return;
    if (!f_.Options.SansAdrsBranchDansListing)
        l.AdresseBranchementHexa = F_NormaliseHexa4(m.ValeurOperandeHexa);

    const std::int32_t a = F_HexaEnValeur(adresse, adresse);
    const auto longueur = F_LongueurInstruction(m.CodeLongueurInstr);
    const int octets = longueur && !longueur->indexe ? longueur->octets : 0;
    if (octets == 2) {
        const std::int32_t decalage = distanceSur16Bits(m.ValeurOperande, a + 2);
        if (!dansUnOctet(decalage)) {
            erreur(u"err A307 à l'adresse $"_s + adresse +
                   u" : Après calcul de l'opérande, le saut ne peut pas être sur 8 bits. "_s +
                   suiteMessage() + u"Sa valeur décimale est égale à "_s + decimal(decalage) +
                   u"  ($"_s + F_ValeurEnHexa4(decalage) + u")"_s + suiteMessage() +
                   u"Choisir un mnémonique de branchement LONG et relancer l'assemblage."_s);
            return;
        }
        l.OperandeHexa = hexa2(decalage);
    } else if (octets == 3 || octets == 4) {
        const std::int32_t decalage = distanceSur16Bits(m.ValeurOperande, a + octets);
        if (f_.Options.AvecOptimisation && dansUnOctet(decalage)) {
            erreur(u"err A308 à l'adresse $"_s + adresse +
                   u" : Après optimisation de l'opérande, le saut peut être sur 8 bits."_s +
                   suiteMessage() + u"Sa valeur décimale est égale à "_s + decimal(decalage) +
                   u"  ($"_s + F_ValeurEnHexa2(decalage) + u")"_s + suiteMessage() +
                   u"Choisir un mnémonique de branchement COURT et relancer l'assemblage."_s);
            return;
        }
        l.OperandeHexa = hexa4(decalage);
    }
    f_.SD_InsertionCodesHexaDansFichierObjet(l.OperandeHexa.texte(), 0);
}

void Passe3::traiterInherent() {
    envoyerOpcode();
}

void Passe3::traiterCodeCondition() {
    EnregLigneEnCours& l = f_.LigneEnCours;
    const ZonesLigne& z = f_.Zones;
    if (!envoyerOpcode()) return;
    const QString masque =
        F_MasqueCodeCondition(z.TxOperande, l.AdresseHexa, z.ZoneMnemonique.Mnemonique);
    if (messageEnCours()) return;
    l.OperandeHexa = masque;
    f_.SD_InsertionCodesHexaDansFichierObjet(l.OperandeHexa.texte(), 0);
}

void Passe3::traiterAvecOperande() {
    ModuleCommun& m = commun();
    EnregLigneEnCours& l = f_.LigneEnCours;
    if (!envoyerOpcode()) return;
    const auto longueur = F_LongueurInstruction(m.CodeLongueurInstr);
    if (!longueur) return;
    if (longueur->indexe) return traiterIndexe(longueur->octets);

    evaluerOperande();
    if (messageEnCours()) return;
    const int k = longueur->octets - static_cast<int>(m.CodeOperation.size() / 2);
    // The digits go to the object file as they are made, without the cell's padding.
    if (k == 1) {
        const ChiffresHexa octet = hexa2(m.ValeurOperande);
        l.OperandeHexa = octet;
        f_.SD_InsertionCodesHexaDansFichierObjet(octet, 0);
    } else if (k == 2) {
        const ChiffresHexa mot = hexa4(m.ValeurOperande);
        l.OperandeHexa = mot;
        f_.SD_InsertionCodesHexaDansFichierObjet(mot, 0);
        if (f_.Options.AvecOptimisation && m.ModeAdressage != mode::Immediat &&
            m.ModeAdressage != mode::Direct && l.OperandeHexa.texte().left(2) == m.PageDirecte) {
            erreur(u"err A300 à l'adresse $"_s + l.AdresseHexa.texte() +
                   u" : Après optimisation de l'opérande ($"_s +
                   texte::sansBlancs(l.OperandeHexa.texte()).toString() + u"),"_s + suiteMessage() +
                   u"le poids fort de ce dernier est égal à la valeur déclarée par SETDP ($"_s +
                   m.PageDirecte + u")"_s + commun().CRLF +
                   u"|     Par contre le type d'adressage détecté (adressage "_s + m.ModeAdressage +
                   u") est différent de l'adressage Direct."_s + commun().CRLF +
                   u"|     Mettre le signe  <  devant l'opérande et relancer l'assemblage."_s);
        }
    }
}

// The value of the line's operand. The mode's determination may have evaluated it
// already, which leaves its digits (the line starts without any): that value stands,
// since the operand, the symbols and the counter are the same.
void Passe3::evaluerOperande() {
    const ZonesLigne& z = f_.Zones;
    if (commun().ValeurOperandeHexa.isEmpty())
        S_EvaluationOperande(z.TxOperande, f_.LigneEnCours.AdresseHexa, z.TxMnemonique);
}

// N: the bytes of the opcode and the postbyte.
void Passe3::traiterIndexe(int N) {
    ModuleCommun& m = commun();
    EnregLigneEnCours& l = f_.LigneEnCours;
    ZonesLigne& z = f_.Zones;
    const QString& adresse = l.AdresseHexa;
    S_CalculPostByteIndexe(z.TxOperande, z.TxMnemonique, adresse);
    if (messageEnCours()) return;
    const int T = m.TailleDeplacementIndexe;
    ChiffresHexa deplacement;
    if (m.IndicateurPCR) {
        const std::int32_t decalage =
            distanceSur16Bits(m.ValeurOperande, F_HexaEnValeur(adresse, adresse) + N + T);
        // A note of an earlier assembly gives way to this one.
        const qsizetype ouverture = texte::indexDe(z.ZoneCommentaire, u"{{");
        const qsizetype fermeture =
            ouverture < 0 ? -1 : texte::indexDe(z.ZoneCommentaire, u"}}", ouverture + 2);
        if (fermeture >= 0) z.ZoneCommentaire.replace(ouverture, fermeture + 2 - ouverture, u" "_s);
        if (T == 1) {
            if (!dansUnOctet(decalage)) {
                erreur(u"err A301 à l'adresse $"_s + adresse +
                       u" : Après calcul de l'opérande, on doit passer en 16 bits."_s +
                       suiteMessage() + u"L'opérande = $"_s + F_ValeurEnHexa4(decalage) + u"  ("_s +
                       decimal(decalage) + u")"_s + suiteMessage() +
                       u"Mettre le signe  >  devant l'opérande et relancer l'assemblage."_s);
                return;
            }
            deplacement = hexa2(decalage);
        } else if (T == 2) {
            if (f_.Options.AvecOptimisation && decalage >= -129 && decalage <= 126) {
                erreur(u"err A302 à l'adresse $"_s + adresse +
                       u" : Après optimisation de l'opérande, on peut passer en 8 bits."_s +
                       suiteMessage() + u"L'opérande en 8 bits serait = $"_s +
                       F_ValeurEnHexa2(decalage + 1) + u"  ("_s + decimal(decalage + 1) + u")"_s +
                       suiteMessage() +
                       u"Mettre le signe  <  devant l'opérande et relancer l'assemblage."_s);
                return;
            }
            deplacement = hexa4(decalage);
        }
        if (f_.Options.AvecAjoutValDuPCRDansCommentaires && (T == 1 || T == 2))
            z.ZoneCommentaire += u"    {{Val Opérande = "_s + decimal(decalage) + u" soit $"_s +
                                 QStringView(deplacement).toString() + u"}}"_s;
    } else if (T == 1) {
        deplacement = hexa2(m.ValeurOperande);
        if (!dansUnOctet(m.ValeurOperande)) {
            erreur(u"err A312 à l'adresse $"_s + adresse +
                   u" : Après calcul de l'opérande, on doit passer en 16 bits."_s + suiteMessage() +
                   u"L'opérande = $"_s + F_ValeurEnHexa4(m.ValeurOperande) + u"  ("_s +
                   decimal(m.ValeurOperande) + u")"_s + suiteMessage() +
                   u"Mettre le signe  >  devant l'opérande et relancer l'assemblage."_s);
            return;
        }
    } else if (T == 2) {
        deplacement = hexa4(m.ValeurOperande);
        if (f_.Options.AvecOptimisation && m.ModeAdressage != mode::IndexeIndirectEtendu &&
            dansUnOctet(m.ValeurOperande)) {
            erreur(u"err A313 à l'adresse $"_s + adresse +
                   u" : Après optimisation de l'opérande, on peut passer en 8 bits."_s +
                   suiteMessage() + u"L'opérande = $"_s + F_ValeurEnHexa2(m.ValeurOperande) +
                   u"  ("_s + decimal(m.ValeurOperande) + u")"_s + suiteMessage() +
                   u"Mettre le signe  <  devant l'opérande et relancer l'assemblage."_s);
            return;
        }
    }
    // The postbyte, a blank, the offset: laid out on the stack, the field keeps 7.
    char16_t operande[16];
    const QStringView postbyte =
        QStringView(m.PostByteIndexe).first(std::min<qsizetype>(m.PostByteIndexe.size(), 8));
    const QStringView offset = deplacement;
    std::copy(postbyte.utf16(), postbyte.utf16() + postbyte.size(), operande);
    operande[postbyte.size()] = u' ';
    std::copy(offset.utf16(), offset.utf16() + offset.size(), operande + postbyte.size() + 1);
    l.OperandeHexa = QStringView(operande, postbyte.size() + 1 + offset.size());
    f_.SD_InsertionCodesHexaDansFichierObjet(l.OperandeHexa.texte(), 0);
}

// ---- the listing ----

void Passe3::ecrireSortieDeLigne(GroupeMnemonique Groupe) {
    EnregLigneEnCours& l = f_.LigneEnCours;
    const ZonesLigne& z = f_.Zones;
    if (messageEnCours())
        S_EcritureBlocErreur(listing_, l.NumLigne, z);
    else if (Groupe != GroupeMnemonique::Donnees)
        S_EcritureLigne(listing_, l, !f_.Options.SansNumeroLigneDansListing, z);
    l.ExtensionOperandeHexa = QStringView();
}

void Passe3::finDuFichier() {
    if (texte::sansBlancs(dernierMnemonique_) == u"END"_s) return;
    f_.afficherMessage(u"A358 : Pour Info : absence de directive END à la fin de ce programme !"_s,
                       platform::StyleInformation);
    listing_.writeLine(u"|"_s);
    listing_.writeLine(
        u"| >>>>>>>>>>>>> A358 : Abscence de directive END à la fin de ce programme !"_s);
}

void frm_Affich_Assembleur::SC_Lecture03duFicAAssembler(QByteArrayView FicVenantDeLect02) {
    Passe3(*this, FicVenantDeLect02).executer();
}

} // namespace olbrask
