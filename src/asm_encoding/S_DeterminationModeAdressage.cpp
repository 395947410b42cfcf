#include "S_DeterminationModeAdressage.h"

#include "Erreur.h"
#include "ReferenceEnAvant.h"
#include "S_EvaluationOperande.h"
#include "m6809/Directives.h"
#include "m6809/FichesMnemoniques.h"
#include "m6809/ModesAdressage.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

bool estDirective(QStringView mnemo) {
    const m6809::Directive* d = m6809::F_Directive(mnemo);
    return d && d->nommeeParLeMode;
}

QString messagePrefixe(QStringView code, QStringView adresse, QStringView mnemo,
                       QStringView adressage) {
    return encodage::enteteErreur(code, adresse) + u" : Le mnémonique "_s + mnemo.toString() +
           u" n'est pas dans la liste des adressages "_s + adressage.toString();
}

void erreurDePrefixe(QStringView code, QStringView adr, QStringView mnemo, QStringView adressage) {
    encodage::enregistrerErreur(adr.toString(), messagePrefixe(code, adr, mnemo, adressage));
}

} // namespace

void S_DeterminationModeAdressage(const QString& adresse, const QString& mnemonique,
                                  const QString& operande, const m6809::FicheMnemonique* fiche) {
    ModuleCommun& m = commun();
    m.ModeAdressage.clear();
    const QStringView adr = texte::sansBlancs(adresse);
    const QStringView mnemo = texte::sansBlancs(mnemonique);
    const QStringView op = texte::sansBlancs(operande);
    const bool aDirect = fiche && fiche->a(m6809::Mode::Direct);
    const bool aImmediat = fiche && fiche->a(m6809::Mode::Immediat);

    if (texte::commencePar(mnemo, u'B') && !texte::commencePar(mnemo, u"BIT")) {
        texte::partagerTexte(m.ModeAdressage, mode::RelatifCourt);
    } else if (texte::commencePar(mnemo, u"LB")) {
        texte::partagerTexte(m.ModeAdressage, mode::RelatifLong);
    } else if (!fiche && estDirective(mnemo)) { // no directive is a mnemonic of the table
        texte::partagerTexte(m.ModeAdressage, mode::DirectiveAssemblage);
    } else if (fiche && fiche->a(m6809::Mode::Inherent)) {
        texte::partagerTexte(m.ModeAdressage, mode::Inherent);
    } else if (fiche && fiche->toujoursImmediat()) {
        // Their byte is a register postbyte or a mask, whatever the operand looks like.
        texte::partagerTexte(m.ModeAdressage, mode::Immediat);
    } else if (const qsizetype p = texte::indexDe(op, u',') + 1; // from 1, 0 for none
               p == 1 || (p > 1 && texte::caractere(op, p - 1) != u'\'')) {
        // A comma written as a quoted character does not separate an index register.
        texte::partagerTexte(m.ModeAdressage, mode::Indexe);
    } else if (p == 0 && texte::commencePar(op, u'[') && texte::finitPar(op, u']')) {
        texte::partagerTexte(m.ModeAdressage, mode::IndexeIndirectEtendu);
    } else if (texte::commencePar(op, u'<')) {
        if (aDirect)
            texte::partagerTexte(m.ModeAdressage, mode::Direct);
        else
            erreurDePrefixe(u"S1302", adr, mnemo, u"Direct (symbole <).");
    } else if (texte::commencePar(op, u'>')) {
        if (aDirect)
            texte::partagerTexte(m.ModeAdressage, mode::Etendu);
        else
            erreurDePrefixe(u"S1303", adr, mnemo, u"Etendu (symbole >).");
    } else if (texte::commencePar(op, u'#')) {
        if (aImmediat)
            texte::partagerTexte(m.ModeAdressage, mode::Immediat);
        else
            erreurDePrefixe(u"S1301", adr, mnemo, u"immédiat (symbole #).");
    } else if (F_ReferenceEnAvantOuNonPlacee(op)) {
        // Sized the same in pass 2 and pass 3, whatever the label's value turns out to be.
        texte::partagerTexte(m.ModeAdressage, mode::Etendu);
    } else {
        // The evaluator trims the operand and the mnemonic itself, not the address: the
        // address is trimmed here, in a text of its own only when it has blanks to lose.
        QString adresseNette;
        if (adr.size() != adresse.size()) adresseNette = adr.toString();
        S_EvaluationOperande(op, adr.size() != adresse.size() ? adresseNette : adresse, mnemonique);
        if (!m.MessageErreurEnCours.isEmpty()) return; // the evaluator recorded its error
        // The evaluator leaves 4 upper-case digits, which the normalisation keeps as they are.
        const QString& valeur = m.ValeurOperandeHexa;
        const bool pageDirecte = valeur.size() == 4
                                     ? texte::egal(QStringView(valeur).first(2), m.PageDirecte)
                                     : F_NormaliseHexa4(valeur).left(2) == m.PageDirecte;
        texte::partagerTexte(m.ModeAdressage, pageDirecte ? mode::Direct : mode::Etendu);
    }
}

} // namespace olbrask
