#include "S_RechercheCodeOperation.h"

#include "Erreur.h"
#include "TableCodesOperation.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

void S_RechercheCodeOperation(const QString& mnemonique, const QString& mode,
                              const QString& adresse) {
    S_RechercheCodeOperation(mnemonique, mode, adresse,
                             m6809::F_FicheMnemonique(texte::sansBlancs(mnemonique)));
}

void S_RechercheCodeOperation(const QString& mnemonique, const QString& mode,
                              const QString& adresse, const m6809::FicheMnemonique* fiche) {
    ModuleCommun& m = commun();
    const QStringView mnemo = texte::sansBlancs(mnemonique);
    const QStringView nomMode = texte::sansBlancs(mode);
    const CodeOperationTrouve* trouve = F_CodeOperationDansTable(fiche, nomMode);
    if (trouve) {
        texte::partagerTexte(m.CodeOperation, trouve->code);
        texte::partagerTexte(m.CodeLongueurInstr, trouve->longueur);
        return;
    }
    // A line whose lookup fails never keeps an earlier opcode.
    m.CodeOperation.clear();
    m.CodeLongueurInstr.clear();
    if (mnemo.isEmpty()) {
        encodage::enregistrerErreur(adresse, encodage::enteteErreur(u"S0201", adresse) +
                                                 u" : Le champ mnémonique est vide ! "_s);
    } else {
        encodage::enregistrerErreur(adresse, encodage::enteteErreur(u"S0202", adresse) +
                                                 u" : Le mnémonique "_s + mnemo.toString() +
                                                 u" n'existe pas en adressage "_s +
                                                 nomMode.toString() + u"."_s);
    }
}

} // namespace olbrask
