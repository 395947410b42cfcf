#include "Passe1Desassemblage.h"

#include "DecodageInstruction.h"
#include "DonneesFCB.h"
#include "ErreursDesassemblage.h"
#include "EtapeBranchement.h"
#include "FormesLigne.h"
#include "MessagesDesassemblage.h"
#include "PaireHexa.h"
#include "frm_Affich_Désassembleur.h"
#include "platform/Texte.h"
#include "platform/TexteOctets.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "shell/NumeroLigne.h"

#include <utility>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

Passe1Desassemblage::Passe1Desassemblage(frm_Affich_Désassembleur& f, ListingDesassemblage& Listing,
                                         std::int32_t AdresseDeDepart)
    : f_(f), listing_(Listing), lecteur_(f.TexteEntree, f.DerniersCarLus), cadence_([this] {
          montrerProgression();
          if (f_.Redessiner) f_.Redessiner();
      }),
      zones_(*this), octetsFF_(*this), balises_(*this), adresse_(AdresseDeDepart & 0xFFFF) {}

void Passe1Desassemblage::numeroSuivant() {
    ++f_.CompteurLignesDesass;
    f_.LigneEnCours.poserNumero(f_.CompteurLignesDesass);
}

// The label is written when the window is drawn: the text of every line would cost
// more than the line itself.
void Passe1Desassemblage::afficherProgression() {
    ligneAffichee_ = f_.CompteurLignesDesass;
}

void Passe1Desassemblage::montrerProgression() {
    if (ligneAffichee_ > 0)
        f_.lbl_Affich_Ligne_Traitée.Caption =
            u"Désassemblage de la ligne n°"_s + numeroSurCinqChiffres(ligneAffichee_);
}

bool Passe1Desassemblage::executer() {
    // The listing starts at the start address, where it assembles back; an input of
    // unprogrammed memory alone writes nothing.
    if (!OctetsFF::remplissageSeul(lecteur_, adresse_)) {
        f_.SF_InsertionLigneORG(u'$' + f_.AdresseDeDepart);
        ouverture_ = {adresse_, f_.CompteurLignesDesass, listing_.octets().size()};
    }
    const qint64 longueur = lecteur_.longueur();
    for (lecteur_.PositionLecture = 1; lecteur_.PositionLecture <= longueur;
         lecteur_.PositionLecture += 2) {
        debutItem();
        f_.SE_CumulDernierCarLue(lecteur_.paireEnCours());
        cadence_.parLigne();
        const FinItem fin = item();
        if (fin == FinItem::ArretFatal) {
            arretFatal();
            return false;
        }
        if (fin == FinItem::Imprimer) imprimerLigne();
        etapeErreur();
    }
    finDeEntree();
    montrerProgression();
    return true;
}

void Passe1Desassemblage::numeroEnCours() {
    const QByteArrayView numero = f_.LigneEnCours.champ(Champ::NumLigne);
    QString& cible = commun().NumLigneEnCours;
    texte::fixerLongueur(cible, numero.size());
    QChar* chiffres = cible.data();
    for (qsizetype i = 0; i < numero.size(); ++i)
        chiffres[i] = QChar(static_cast<char16_t>(numero[i]));
}

void Passe1Desassemblage::blanchirItem() {
    LigneDesassemblage& l = f_.LigneEnCours;
    l.blanchirDe(Champ::MnemoniqueHexa, Champ::Operande);
    l.poser(Champ::AdresseHexa, hexaOctets4(adresse_));
}

void Passe1Desassemblage::debutItem() {
    blanchirItem();
    ModuleCommun& m = commun();
    texte::viderTexte(m.CodeOpInconnu);
    texte::viderTexte(m.PostByteInconnu);
    f_.Commentaire.vider();
    if (texte::aUnNonBlanc(balises_.CommentaireEnAttente)) {
        // Taken over, not copied: a comment may be long.
        std::swap(f_.Commentaire, balises_.CommentaireEnAttente);
        balises_.CommentaireEnAttente.vider();
    }
    lecteur_.NbOctetsLigne = 0;
    debutItem_ = lecteur_.PositionLecture;
    imprime_ = false;
}

// In the order of the tests: the zones of the vectors (for a byte, in a data tag too),
// the $FF bytes, the tags, and else an instruction.
FinItem Passe1Desassemblage::item() {
    if (balises_.horsCommentaire() && paire::estOctet(lecteur_.paireEnCours()) &&
        ZonesSpeciales::estZone(adresse_)) {
        // A data tag ends where the zones begin, and what is counted as $FF before them is
        // framed: the zones' lines then stand at their addresses.
        if (balises_.dansBalise() && balises_.couper() == FinItem::ArretFatal)
            return FinItem::ArretFatal;
        octetsFF_.encadrerEnAttente();
        return zones_.item();
    }
    FinItem fin = FinItem::SansLigne;
    if (octetsFF_.traiter(fin, balises_.dansBalise())) return fin;
    if (balises_.traiter(fin)) return fin;
    return instruction();
}

FinItem Passe1Desassemblage::instruction() {
    ModuleCommun& m = commun();
    LigneDesassemblage& l = f_.LigneEnCours;
    numeroSuivant();
    afficherProgression();
    numeroEnCours();
    DecodageInstruction decodage(f_, lecteur_, adresse_);
    if (!decodage.executer()) return FinItem::SansLigne;
    f_.SG_CalculValeurRegistres(adresse_, decodage.ligne(), decodage.octetsOperande());
    if (!m.MessageErreurEnCours.isEmpty()) return FinItem::SansLigne;
    noterBranchement(f_, adresse_);
    if (!m.MessageErreurEnCours.isEmpty()) return FinItem::SansLigne;
    if (!decodage.repriseParAssembleur()) {
        // Its bytes go as data; the instruction stays named in the comment.
        TexteListing nommee;
        nommee << QByteArrayView("; ") << l.contenu(Champ::Mnemonique) << ' '
               << l.contenu(Champ::Operande)
               << QByteArrayView("  (en FCB : l'assembleur ne reprend pas cette forme)")
               << QByteArrayView(f_.Commentaire);
        f_.Commentaire = std::move(nommee);
        l.poser(Champ::Mnemonique, u"FCB");
        l.poser(Champ::Operande, F_OperandeFCB(chiffresDeLItem()));
    }
    return FinItem::Imprimer;
}

void Passe1Desassemblage::imprimerLigne() {
    LigneDesassemblage& l = f_.LigneEnCours;
    // A blank comment is printed as ";" alone, any other after a ";" when it has none.
    const QByteArrayView commentaire = f_.Commentaire;
    if (!texte::aUnNonBlanc(commentaire))
        formes::ligneCode(listing_, l, ";");
    else if (!texte::commencePar(commentaire, ';'))
        formes::ligneCode(listing_, l, ";", commentaire);
    else
        formes::ligneCode(listing_, l, commentaire);
    noterLigne(adresse_);
    imprime_ = true;
    const QByteArrayView mnemonique = l.contenu(Champ::Mnemonique);
    if (texte::egal(mnemonique, "RTS") || texte::egal(mnemonique, "RTI")) ++f_.NbLignesRetour;
    if (texte::finitPar(l.contenu(Champ::Operande), "<<")) zones_.indication();
    f_.Commentaire.vider();
}

void Passe1Desassemblage::etapeErreur() {
    ModuleCommun& m = commun();
    if (texte::aUnNonBlanc(m.MessageErreurEnCours)) {
        LigneDesassemblage& l = f_.LigneEnCours;
        if (!m.CodeOpInconnu.isEmpty()) l.poser(Champ::MnemoniqueHexa, m.CodeOpInconnu);
        if (!m.PostByteInconnu.isEmpty()) l.poser(Champ::OperandeHexa, m.PostByteInconnu);
        formes::ligneErreur(listing_, l, m.MessageErreurEnCours);
        m.MessageErreurEnCours.clear();
        // The bytes of an item that has no line of its own are still in the listing.
        if (!imprime_ && lecteur_.NbOctetsLigne > 0)
            ecrireOctets(adresse_, chiffresDeLItem(), u"; Octets de l'élément en erreur ci-dessus");
    }
    adresse_ = (adresse_ + lecteur_.NbOctetsLigne) & 0xFFFF;
    lecteur_.NbOctetsLigne = 0;
}

void Passe1Desassemblage::arretFatal() {
    const ModuleCommun& m = commun();
    montrerProgression();
    f_.afficherMessage(m.MessageErreurEnCours, platform::StyleCritique);
    listing_.writeLine({u"|--->", m.MessageErreurEnCours});
}

void Passe1Desassemblage::finDeEntree() {
    blanchirItem();
    if (octetsFF_.finDeEntree())
        erreurEnFin(u"|err D020 : Le fichier se termine par un Block d'octets à $FF, encadré "_s
                    u"ci-dessus, que rien ne suit !"_s,
                    adresse_, QByteArrayView());
    balises_.finDeEntree();
}

bool Passe1Desassemblage::lireOctetSuivant(bool Tracer) {
    const QByteArrayView p = lecteur_.lire(Tracer);
    if (paire::estOctet(p)) {
        ++lecteur_.NbOctetsLigne;
        return true;
    }
    if (!p.isEmpty()) lecteur_.rendre();
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = F_MessageFinDeFichier();
    const LigneDesassemblage& l = f_.LigneEnCours;
    noterErreur(l, m.MessageErreurEnCours);
    return false;
}

bool Passe1Desassemblage::lireOctetDeZone() {
    while (balises_.passerBalise()) {
    }
    return lireOctetSuivant(false);
}

bool Passe1Desassemblage::ouvertureSeule() const {
    return ouverture_.adresse == adresse_ && ouverture_.numero == f_.CompteurLignesDesass &&
           ouverture_.octets == listing_.octets().size();
}

void Passe1Desassemblage::noterLigne(std::int32_t Adresse) {
    f_.AdressesDesLignes.ajouter(Adresse);
}

// The tag characters an item of the zones passes over between its bytes are not among
// them.
QByteArray Passe1Desassemblage::chiffresDeLItem() const {
    QByteArray chiffres;
    chiffres.reserve(2 * lecteur_.NbOctetsLigne);
    for (qint64 p = debutItem_; chiffres.size() < 2 * lecteur_.NbOctetsLigne; p += 2)
        if (const QByteArrayView paire = lecteur_.paireA(p); paire::estOctet(paire))
            paire::ajouterEnMajuscules(chiffres, paire);
    return chiffres;
}

void Passe1Desassemblage::ligneCommentaireVide() {
    numeroSuivant();
    formes::ligneCommentaireVide(listing_, f_.LigneEnCours.champ(Champ::NumLigne));
}

void Passe1Desassemblage::ligneCadre(const QString& SuiteDuPointVirgule) {
    numeroSuivant();
    formes::texteColonneEtiquette(listing_, f_.LigneEnCours.champ(Champ::NumLigne),
                                  u';' + SuiteDuPointVirgule);
}

void Passe1Desassemblage::texteCadre(const QString& Texte) {
    numeroSuivant();
    formes::texteColonneEtiquette(listing_, f_.LigneEnCours.champ(Champ::NumLigne),
                                  Texte.leftJustified(LongueurLigneDesassemblage) + u'#');
}

void Passe1Desassemblage::ecrireOctets(std::int32_t Adresse, QByteArrayView Chiffres,
                                       QStringView Commentaire) {
    LigneDesassemblage& l = f_.LigneEnCours;
    std::int32_t adresse = Adresse;
    for (qsizetype i = 0; i < Chiffres.size(); i += 2 * OctetsParLigneFCB) {
        const QByteArrayView morceau = Chiffres.sliced(i).first(
            std::min<qsizetype>(2 * OctetsParLigneFCB, Chiffres.size() - i));
        numeroSuivant();
        l.blanchirDe(Champ::MnemoniqueHexa, Champ::Operande);
        l.poser(Champ::AdresseHexa, hexaOctets4(adresse));
        l.poser(Champ::MnemoniqueHexa, morceau.first(2));
        l.poser(Champ::OperandeHexa, morceau.sliced(2));
        l.poser(Champ::Mnemonique, "FCB");
        l.poser(Champ::Operande, F_OperandeFCB(morceau));
        formes::ligneCode(listing_, l, i == 0 ? Commentaire : QStringView(u";"));
        noterLigne(adresse);
        adresse += static_cast<std::int32_t>(morceau.size() / 2);
    }
}

void Passe1Desassemblage::erreurEnFin(const QString& Message, std::int32_t Adresse,
                                      QByteArrayView Chiffres) {
    ModuleCommun& m = commun();
    LigneDesassemblage& l = f_.LigneEnCours;
    l.blanchirDe(Champ::MnemoniqueHexa, Champ::Operande);
    l.poser(Champ::AdresseHexa, hexaOctets4(Adresse));
    m.MessageErreurEnCours = Message;
    noterErreur(l, Message);
    formes::ligneErreur(listing_, l, Message);
    m.MessageErreurEnCours.clear();
    if (!Chiffres.isEmpty())
        ecrireOctets(Adresse, Chiffres, u"; Octets de l'élément en erreur ci-dessus");
}

} // namespace olbrask
