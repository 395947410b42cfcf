#include "GroupesMnemoniques.h"

#include "m6809/FichesMnemoniques.h"
#include "platform/Texte.h"

namespace olbrask {

namespace {

GroupeMnemonique groupeDe(m6809::Groupe Groupe) {
    switch (Groupe) {
    case m6809::Groupe::Branchement:
        return GroupeMnemonique::Branchement;
    case m6809::Groupe::PaireRegistres:
        return GroupeMnemonique::PaireRegistres;
    case m6809::Groupe::ListeRegistresS:
        return GroupeMnemonique::ListeRegistresS;
    case m6809::Groupe::ListeRegistresU:
        return GroupeMnemonique::ListeRegistresU;
    case m6809::Groupe::Inherent:
        return GroupeMnemonique::Inherent;
    case m6809::Groupe::CodeCondition:
        return GroupeMnemonique::CodeCondition;
    case m6809::Groupe::AvecOperande:
        return GroupeMnemonique::AvecOperande;
    }
    return GroupeMnemonique::Aucun;
}

} // namespace

GroupeMnemonique F_GroupeMnemonique(const QString& Mnemonique,
                                    const m6809::FicheMnemonique* Fiche) {
    if (Fiche) return groupeDe(Fiche->groupe);
    if (F_EstDirectiveDonnees(Mnemonique)) return GroupeMnemonique::Donnees;
    if (texte::egal(Mnemonique, u"EQU")) return GroupeMnemonique::EQU;
    if (texte::egal(Mnemonique, u"ORG")) return GroupeMnemonique::ORG;
    if (texte::egal(Mnemonique, u"SETDP")) return GroupeMnemonique::SETDP;
    return GroupeMnemonique::Aucun;
}

} // namespace olbrask
