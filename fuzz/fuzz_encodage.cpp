// Feeds any text to the operand evaluator and the encoders, as operand, mnemonic and
// address, and stops on a crash, a sanitizer report or a broken outcome: every call
// must end in its result or in its recorded error, never in both or neither.

#include "asm_encoding/Encodage.h"
#include "asm_encoding/S_CalculValeurOperande.h"
#include "m6809/FichesMnemoniques.h"
#include "m6809/ModesAdressage.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

void exiger(bool condition) {
    if (!condition) std::abort();
}

bool estHexa(const QString& texte) {
    for (QChar c : texte)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
    return true;
}

void preparer() {
    static platform::RecordingUserInterface silence;
    platform::setUi(&silence);
    reinitialiserModuleCommun();
    S_InitialisationVariables();
    TableSymboles& t = symboles();
    t.vider();
    ModuleCommun& m = commun();
    m.TabConstantesValeur[t.ajouterConstante(u"K"_s, u"00001"_s)] = u"0010"_s;
    m.TabConstantesValeur[t.ajouterConstante(u"ABIME"_s, u"00002"_s)] = u"7"_s;
    m.TabEtiquettesAdresse[t.ajouterEtiquette(u"LAB"_s, u"00003"_s)] = u"1234"_s;
    t.ajouterEtiquette(u"LOIN"_s, u"00050"_s);
    m.TabEtiquettesAdresse[t.ajouterEtiquette(u"X1"_s, u"00004"_s)] = u"00"_s;
    t.fixerLigneEnCours(u"00010"_s);
    m.NumLigneEnCours = u"00010"_s;
    m.PageDirecte = u"00"_s;
    m.AdresseOrg = u"0800"_s;
}

void avantAppel() {
    ModuleCommun& m = commun();
    m.NbErreurs = 0;
    m.MessageErreurEnCours.clear();
}

// A value and no error, or one error and no value.
void verifierEvaluation() {
    const ModuleCommun& m = commun();
    if (m.NbErreurs == 0) {
        exiger(m.MessageErreurEnCours.isEmpty());
        exiger(m.ValeurOperandeHexa.size() == 4 && estHexa(m.ValeurOperandeHexa));
    } else {
        exiger(m.NbErreurs == 1 && !m.MessageErreurEnCours.isEmpty());
        exiger(m.ValeurOperande == 0 && m.ValeurOperandeHexa.isEmpty());
    }
}

struct Issue {
    std::int32_t valeur;
    QString hexa, message;
    int erreurs;
    bool operator==(const Issue&) const = default;
};

Issue issue() {
    const ModuleCommun& m = commun();
    return {m.ValeurOperande, m.ValeurOperandeHexa, m.MessageErreurEnCours, m.NbErreurs};
}

// The evaluation in full, analysis then terms and formula, whatever way the evaluator
// itself takes.
Issue evaluationComplete(const QString& operande, const QString& mnemonique,
                         const QString& adresse) {
    ModuleCommun& m = commun();
    avantAppel();
    m.ValeurOperande = 0;
    m.ValeurOperandeHexa.clear();
    const AnalyseOperande a = F_AnalyseOperande(operande, adresse, mnemonique);
    if (!a.erreur)
        S_CalculValeurOperande(a.termes[0], a.termes[1], a.termes[2], a.termes[3], a.format,
                               adresse, texte::texteSansBlancs(mnemonique), a.operande, a.signe);
    return issue();
}

void essayer(const QString& operande, const QString& mnemonique, const QString& adresse) {
    ModuleCommun& m = commun();

    avantAppel();
    S_EvaluationOperande(operande, adresse, mnemonique);
    verifierEvaluation();
    const Issue evaluation = issue();
    exiger(evaluationComplete(operande, mnemonique, adresse) == evaluation);

    avantAppel();
    S_DeterminationModeAdressage(adresse, mnemonique, operande,
                                 m6809::F_FicheMnemonique(texte::sansBlancs(mnemonique)));
    exiger(m.NbErreurs <= 1);
    exiger((m.NbErreurs == 0) != m.ModeAdressage.isEmpty());

    for (std::size_t i = 0; i < m6809::NbModesDesInstructions; ++i) {
        const QString& mode = m6809::F_NomDuMode(static_cast<m6809::Mode>(i));
        avantAppel();
        S_RechercheCodeOperation(mnemonique, mode, adresse);
        exiger(m.NbErreurs <= 1 && (m.NbErreurs == 0) != m.CodeOperation.isEmpty());
    }

    avantAppel();
    S_CalculPostByteIndexe(operande, mnemonique, adresse);
    exiger(m.NbErreurs <= 1);
    if (m.NbErreurs == 0) {
        exiger(m.PostByteIndexe.size() == 2 && estHexa(m.PostByteIndexe));
        exiger(m.TailleDeplacementIndexe >= 0 && m.TailleDeplacementIndexe <= 2);
    }

    for (const QString& directive : {u"FCB"_s, u"FDB"_s}) {
        for (const QString& passe : {u"SB"_s, u"SC"_s}) {
            avantAppel();
            S_CodesHexaDonneesFCB_FDB(adresse, directive, operande, passe);
            exiger(m.NbErreurs <= 2 && m.NbDonneesFCB_FDB >= 0 && m.NbDonneesFCB_FDB <= 10);
            exiger(m.CodesHexaDonnees.size() % 2 == 0);
            if (m.NbErreurs == 0) exiger(m.MessageErreurEnCours.isEmpty());
        }
    }

    avantAppel();
    QString texteFCC = operande;
    S_CodesHexaDonneesFCC(texteFCC, adresse);
    exiger(m.NbErreurs <= 1 && m.CodesHexaDonnees.size() % 2 == 0);

    avantAppel();
    const QString masque = F_MasqueCodeCondition(operande, adresse, mnemonique);
    exiger(masque.isEmpty() == (m.NbErreurs == 1) && (masque.isEmpty() || masque.size() == 2));

    avantAppel();
    S_VerifNomEtiquetteNonReserve(operande);
    exiger(m.NbErreurs <= 1);
    F_ReferenceEnAvant(operande);
    F_ReferenceEnAvantOuNonPlacee(operande);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepare = (preparer(), true);
    (void)prepare;
    if (size == 0) return 0;
    // The first byte chooses how the rest reads: Latin-1 (every byte a character, NUL and
    // bytes above 127 included) or UTF-8 (any character, broken sequences too).
    const auto* texte = reinterpret_cast<const char*>(data + 1);
    const auto longueur = static_cast<qsizetype>(size - 1);
    const QString entree =
        data[0] & 1 ? QString::fromUtf8(texte, longueur) : QString::fromLatin1(texte, longueur);
    // Lines: operand, then mnemonic and address when given.
    const QStringList lignes = entree.split(u'\n');
    const QString operande = lignes.value(0);
    const QString mnemonique = lignes.size() > 1 ? lignes[1] : u"LDA"_s;
    const QString adresse = lignes.size() > 2 ? lignes[2] : u"1000"_s;
    essayer(operande, mnemonique, adresse);
    return 0;
}
