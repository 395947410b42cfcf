#include "EncodageTest.h"
#include "asm_encoding/S_CalculValeurOperande.h"
#include "asm_encoding/S_EvaluationOperande.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Resultat {
    std::int32_t valeur;
    QString hexa;
    QString message;
    int erreurs;
    bool operator==(const Resultat&) const = default;
};

Resultat apres(int erreursAvant) {
    const ModuleCommun& m = commun();
    return {m.ValeurOperande, m.ValeurOperandeHexa, m.MessageErreurEnCours,
            m.NbErreurs - erreursAvant};
}

// The evaluation in full: analysis of the operand, then its terms and formula.
Resultat evaluationComplete(const QString& operande) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours.clear();
    m.ValeurOperande = 0;
    m.ValeurOperandeHexa.clear();
    const int avant = m.NbErreurs;
    const AnalyseOperande a = F_AnalyseOperande(operande, u"1234"_s, u"LDA"_s);
    if (!a.erreur)
        S_CalculValeurOperande(a.termes[0], a.termes[1], a.termes[2], a.termes[3], a.format,
                               u"1234"_s, u"LDA"_s, a.operande, a.signe);
    return apres(avant);
}

Resultat evaluation(const QString& operande) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours.clear();
    const int avant = m.NbErreurs;
    S_EvaluationOperande(operande, u"1234"_s, u"LDA"_s);
    return apres(avant);
}

} // namespace

using EvaluationDirecte = test::EncodageTest;

// The evaluator takes an operand left without an operator by a shorter way; whatever
// the operand, the result must be the one of the whole evaluation.
TEST_F(EvaluationDirecte, GivesWhatTheWholeEvaluationGives) {
    ajouterConstante(u"TAILLE"_s, u"0010"_s);
    ajouterConstante(u"X2"_s, u"FFFF"_s);
    ajouterEtiquette(u"DEBUT"_s, u"C000"_s);
    ajouterEtiquette(u"plus_loin"_s, u""_s);
    ajouterEtiquette(u"a.b"_s, u"0042"_s);
    ajouterEtiquette(u"TAILLE"_s, u"9999"_s); // a constant wins over a label
    ajouterEtiquette(u"étiq"_s, u"0007"_s);
    const QString operandes[] = {
        u"5"_s,           u"0"_s,          u"65535"_s,
        u"65536"_s,       u"70000"_s,      u"123456789"_s,
        u"1234567890"_s,  u"2147483648"_s, u"007"_s,
        u"1.5"_s,         u"2.5"_s,        u"5X"_s,
        u"$F"_s,          u"$ff"_s,        u"$1234"_s,
        u"$12345"_s,      u"$"_s,          u"$G1"_s,
        u"$-1"_s,         u"#$10"_s,       u"#-5"_s,
        u"-5"_s,          u"-$FFFF"_s,     u"<$20"_s,
        u">$0020"_s,      u"[$C100]"_s,    u"[,X]"_s,
        u"TAILLE"_s,      u"-TAILLE"_s,    u"X2"_s,
        u"DEBUT"_s,       u"#DEBUT"_s,     u"plus_loin"_s,
        u"a.b"_s,         u"étiq"_s,       u"INCONNU"_s,
        u"A"_s,           u"PCR"_s,        u"x"_s,
        u"DEBUT+1"_s,     u"*"_s,          u"'A"_s,
        u"%101"_s,        u"@17"_s,        u""_s,
        u"#"_s,           u"-"_s,          u"  DEBUT  "_s,
        u"#<5"_s,         u"<#5"_s,        u"--5"_s,
        u"[TAILLE]"_s,    u"_X"_s,         u".5"_s,
        u"[ ]"_s,         u"'+"_s,         u"'A'"_s,
        u"''"_s,          u"'"_s,          u"$'a"_s,
        u"-$'a"_s,        u"%2"_s,         u"@8"_s,
        u"{Tab}"_s,       u"{Space}"_s,    QString(QChar(0)),
        u"-2147483648"_s, u"2147483647"_s, u"$-FFFF"_s,
        u"TAILLE X2"_s,
    };
    for (const QString& op : operandes) {
        const Resultat complet = evaluationComplete(op);
        const Resultat direct = evaluation(op);
        EXPECT_EQ(direct.valeur, complet.valeur) << qPrintable(op);
        EXPECT_EQ(direct.hexa.toStdString(), complet.hexa.toStdString()) << qPrintable(op);
        EXPECT_EQ(direct.message.toStdString(), complet.message.toStdString()) << qPrintable(op);
        EXPECT_EQ(direct.erreurs, complet.erreurs) << qPrintable(op);
    }
}
