#include "Passe1Desassemblage.h"

#include "DecodageInstruction.h"
#include "FormesLigne.h"
#include "frm_Affich_Desassembleur.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

Passe1Desassemblage::Passe1Desassemblage(frm_Affich_Désassembleur& f, platform::TextWriter& Listing,
                                         std::int32_t AdresseDeDepart)
    : f_(f), listing_(Listing), lecteur_(f.TexteEntree, f.DerniersCarLus), cadence_([this] {
          montrerProgression();
          if (f_.Redessiner) f_.Redessiner();
      }),
      adresse_(AdresseDeDepart & 0xFFFF) {}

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
    const qint64 longueur = lecteur_.longueur();
    for (lecteur_.PositionLecture = 1; lecteur_.PositionLecture <= longueur;
         lecteur_.PositionLecture += 2) {
        debutItem();
        f_.SE_CumulDernierCarLue(lecteur_.paireEnCours());
        cadence_.parLigne();
        const FinItem fin = instruction();
        if (fin == FinItem::ArretFatal) {
            arretFatal();
            return false;
        }
        if (fin == FinItem::Imprimer) imprimerLigne();
        etapeErreur();
    }
    montrerProgression();
    return true;
}

void Passe1Desassemblage::debutItem() {
    LigneDesassemblage& l = f_.LigneEnCours;
    l.blanchirDe(Champ::MnemoniqueHexa, Champ::Operande);
    l.poser(Champ::AdresseHexa, hexa4(adresse_));
    ModuleCommun& m = commun();
    texte::viderTexte(m.CodeOpInconnu);
    texte::viderTexte(m.PostByteInconnu);
    texte::viderTexte(f_.Commentaire);
    lecteur_.NbOctetsLigne = 0;
}

FinItem Passe1Desassemblage::instruction() {
    numeroSuivant();
    afficherProgression();
    texte::assignerTexte(commun().NumLigneEnCours, f_.LigneEnCours.champ(Champ::NumLigne));
    DecodageInstruction decodage(f_, lecteur_, adresse_);
    if (!decodage.executer()) return FinItem::SansLigne;
    return FinItem::Imprimer;
}

void Passe1Desassemblage::imprimerLigne() {
    QString& commentaire = f_.Commentaire;
    if (!texte::aUnNonBlanc(commentaire)) {
        texte::viderTexte(commentaire);
        commentaire += u';';
    } else if (!commentaire.startsWith(u';')) {
        commentaire.prepend(u';');
    }
    formes::ligneCode(listing_, f_.LigneEnCours, commentaire);
    texte::viderTexte(commentaire);
}

void Passe1Desassemblage::etapeErreur() {
    ModuleCommun& m = commun();
    if (texte::aUnNonBlanc(m.MessageErreurEnCours)) {
        LigneDesassemblage& l = f_.LigneEnCours;
        if (!m.CodeOpInconnu.isEmpty()) l.poser(Champ::MnemoniqueHexa, m.CodeOpInconnu);
        if (!m.PostByteInconnu.isEmpty()) l.poser(Champ::OperandeHexa, m.PostByteInconnu);
        formes::ligneErreur(listing_, l, m.MessageErreurEnCours);
        m.MessageErreurEnCours.clear();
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

} // namespace olbrask
