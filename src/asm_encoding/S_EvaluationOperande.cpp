#include "S_EvaluationOperande.h"

#include "CatalogueFormats.h"
#include "Erreur.h"
#include "JetonsCaracteres.h"
#include "S_CalculValeurOperande.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using format::Position;

namespace {

// The texts after the common head of the checks' messages.
struct TexteControle {
    QStringView code;
    QStringView texte;
};
constexpr std::array<TexteControle, 15> TextesControles{{
    {u"S1204", u", dans l'opérande, il ne peut pas y avoir deux signes  /"},
    {u"S1205", u", dans l'opérande, il ne pas y avoir deux signes  ("},
    {u"S1206", u", dans l'opérande, il ne pas y avoir deux signes  )"},
    {u"S1207", u", dans l'opérande, une parenthèse fermée  )  ne peut pas "
               u"se trouver en avant dernière position."},
    {u"S1208", u", dans l'opérande, une parenthèse ouverte  (  à été trouvée "
               u"sans parenthèse fermée  )"},
    {u"S1209", u", dans l'opérande, une parenthèse fermée  )  à été trouvée "
               u"sans parenthèse ouverte  ("},
    {u"S1210", u", dans l'opérande, la parenthèse fermée  )  est avant la parenthèse ouverte  ( "},
    {u"S1211", u", dans l'opérande, on trouve un signe  +  en tout début !"},
    {u"S1212", u", dans l'opérande, on trouve un signe  +  à la fin !"},
    {u"S1213", u", dans l'opérande, on trouve des signes du style ++, --, +-  ou  -+ "},
    {u"S1214", u", dans l'opérande, on trouve deux signes  *  côte à côte."},
    {u"S1215", u", dans l'opérande, on trouve un signe  -  à la fin !"},
    {u"S1216", u", dans l'opérande, devant l'adresse courante symbole  * , on ne doit "
               u"pas trouver un signe  - "},
    {u"S1222", u", dans l'opérande, le nombre d'opérateurs mathématiques est supérieur à 4"},
    {u"S1223", u", dans l'opérande il y a une donnée sous la forme $-xxxx, "
               u"et xxxx n'est pas en Hexadécimal"},
}};

// The operand prepared for the checks, as a view of the caller's text; a copy of its own
// is made only when quoted characters are replaced.
class Normalisation {
public:
    Normalisation(QStringView operande, const QString& adresse, QStringView mnemonique)
        : adresse_(adresse), mnemo_(texte::sansBlancs(mnemonique)),
          op_(texte::sansBlancs(operande)) {}

    // Steps 2 to 10: prefixes, sign, quoted characters. False after a recorded error.
    bool normaliser() {
        if (op_.isEmpty()) return echecBlanc();
        if (op_.startsWith(u'[') && op_.endsWith(u']')) op_ = op_.sliced(1, L() - 2);
        for (QChar prefixe : {u'#', u'>', u'<'})
            if (op_.startsWith(prefixe)) op_ = op_.sliced(1);
        if (op_.startsWith(u'-')) {
            signe_ = -1;
            op_ = op_.sliced(1);
        }
        // Emptied by the prefixes alone ("#", "[]", "-"): as blank as an empty operand.
        if (op_.isEmpty()) return echecBlanc();
        if (op_ == QStringView(u"\0", 1)) op_ = encodage::jetonDuCaractereNul();
        // Without an apostrophe there is no quoted character to protect.
        if (!texte::contient(op_, u'\'')) return true;
        texte_ = op_.toString();
        remplacerPremier(u"','", u"{Virgule}");
        remplacerPremier(u"'''", u"{SimplCot}");
        remplacerPremier(u"''", u"{SimplCot}");
        const bool bon = traiterApostrophe();
        op_ = texte_;
        return bon;
    }

    // No operator is left: every check passes and the catalogue's first fitting row is
    // "AAA", with the whole operand as its term.
    bool termeUnique() const {
        // The operators "(", ")", "*", "+", "-" and "/" hold the codes from "(" to "/"
        // but for "," and ".": one bit each from "(" on.
        constexpr unsigned operateurs = 0b1010'1111;
        for (QChar c : op_)
            if (const unsigned d = c.unicode() - u'('; d < 8 && ((operateurs >> d) & 1u))
                return false;
        return true;
    }

    void calculerTermeUnique() const { S_CalculValeurTerme(op_, adresse_, mnemo_, signe_); }

    QStringView operande() const { return op_; }
    std::int16_t signe() const { return signe_; }

    QString tete(QStringView code) const {
        return encodage::enteteErreurMnemonique(code, adresse_, mnemo_);
    }

    bool echec(const QString& message) const {
        encodage::enregistrerErreur(adresse_, message);
        return false;
    }

    const QString& adresse() const { return adresse_; }
    QStringView mnemonique() const { return mnemo_; }

private:
    qsizetype L() const { return op_.size(); }

    bool echecBlanc() {
        return echec(tete(u"S1201") + u", l'opérande ne doit pas être à blanc !"_s);
    }

    // Steps 7 to 10 work on the operand's own copy.
    void remplacerPremier(QStringView motif, QStringView jeton) {
        const qsizetype i = texte_.indexOf(motif);
        if (i >= 0) texte_.replace(i, motif.size(), jeton.toString());
    }

    bool traiterApostrophe() {
        QString& t = texte_;
        const qsizetype q = texte::position(t, u"'");
        if (q == 0) return true;
        const qsizetype L = t.size();
        if (q == L)
            return echec(encodage::enteteErreur(u"S1202", adresse_) + u" : Mnémonique = "_s +
                         mnemo_.toString() +
                         u", dans l'opérande un caractère  '  ($27)  se trouve à "
                         u"la fin de l'opérande sans rien derrière !"_s +
                         commun().CRLF + u"|"_s + texte::blancs(37) +
                         u"Pour la déclaration du caractère SPACE utiliser le format  ' '"_s);
        const qsizetype n = L > 2 && texte::caractere(t, q + 2) == u'\'' ? 2 : 1;
        if (const QStringView jeton = encodage::jetonDuCaractere(texte::caractere(t, q + 1));
            !jeton.isEmpty())
            t.replace(q - 1, std::min(n + 1, L - q + 1), jeton.toString());
        else if (n == 2)
            t.remove(q + 1, 1);
        return true;
    }

    const QString& adresse_;
    const QStringView mnemo_;
    QStringView op_; // the operand as the normalisation leaves it
    QString texte_;  // its own copy, once quoted characters are replaced
    std::int16_t signe_ = 1;
};

// Steps 11 to 25 on the normalised operand.
class Analyse {
public:
    explicit Analyse(const Normalisation& n)
        : n_(n), adresse_(n.adresse()), mnemo_(n.mnemonique()), op_(n.operande()) {
        a_.operande = op_.toString();
        a_.signe = n.signe();
    }

    AnalyseOperande analyser() {
        if (controler()) chercherFormat();
        return a_;
    }

private:
    QStringView op() const { return op_; }
    qsizetype L() const { return op_.size(); }
    qsizetype p(Position q) const { return p_[q]; }
    QString tete(QStringView code) const { return n_.tete(code); }

    bool echec(const QString& message) {
        a_.erreur = true;
        return n_.echec(message);
    }

    bool echecControle(QStringView code) {
        const auto t = std::find_if(TextesControles.begin(), TextesControles.end(),
                                    [&](const TexteControle& c) { return c.code == code; });
        return echec(tete(code) + t->texte.toString());
    }

    // Steps 11 to 18.
    bool controler() {
        p_ = format::F_Positions(op());
        const auto apres = [&](QStringView c, qsizetype de) {
            return de != 0 && texte::position(op(), c, de + 1) != 0;
        };
        if (apres(u"/", p(Position::D1))) return echecControle(u"S1204");
        if (apres(u"(", p(Position::PO))) return echecControle(u"S1205");
        if (apres(u")", p(Position::PF))) return echecControle(u"S1206");
        if (p(Position::PF) != 0 && p(Position::PF) == L() - 1) return echecControle(u"S1207");
        if (p(Position::PO) != 0 && p(Position::PF) == 0) return echecControle(u"S1208");
        if (p(Position::PO) == 0 && p(Position::PF) != 0) return echecControle(u"S1209");
        if (p(Position::PF) < p(Position::PO)) return echecControle(u"S1210");
        if (p(Position::P1) == 1 || p(Position::P2) == 1) return echecControle(u"S1211");
        if (p(Position::P1) == L() || p(Position::P2) == L()) return echecControle(u"S1212");
        if (deuxSignesCoteACote()) return echecControle(u"S1213");
        if (texte::contient(op(), u"**")) return echecControle(u"S1214");
        if (p(Position::M1) == L() || p(Position::M2) == L()) return echecControle(u"S1215");
        if (p(Position::E1) == 1 && a_.signe == -1) return echecControle(u"S1216");
        return true;
    }

    // "++", "--", "+-" or "-+" somewhere in the operand.
    bool deuxSignesCoteACote() const {
        const QStringView t = op_;
        for (qsizetype i = 1; i < t.size(); ++i)
            if ((t[i] == u'+' || t[i] == u'-') && (t[i - 1] == u'+' || t[i - 1] == u'-'))
                return true;
        return false;
    }

    bool essayer(int groupe) {
        const format::LigneFormat* ligne =
            format::F_PremierFormat(groupe, op(), p_, adresse_, a_.termes);
        if (ligne) a_.format = ligne->nom.toString();
        return ligne != nullptr;
    }

    QString suiteAdresseFinale(QStringView texte) const {
        const QString& crlf = commun().CRLF;
        return u", dans l'opérande, l'adresse courante est placée à la fin "_s + crlf +
               u"|          et avec une opération de multiplication, "_s + texte.toString();
    }

    // Steps 19 to 25.
    void chercherFormat() {
        const QString& crlf = commun().CRLF;
        const QChar deuxieme = texte::caractere(op(), 2);
        const QChar troisieme = texte::caractere(op(), 3);
        const bool signe2 = deuxieme == u'+' || deuxieme == u'-';
        const bool signe3 = troisieme == u'+' || troisieme == u'-';

        if (p(Position::E1) == 1 && p(Position::PFE) == 0 && p(Position::PFD) == 0) {
            static constexpr std::array<QStringView, 4> Exemptes{u"FCB", u"FDB", u"FCC", u"EQU"};
            const bool exempte =
                std::find(Exemptes.begin(), Exemptes.end(), mnemo_) != Exemptes.end();
            if (!exempte && !signe2 && op() != u"*"_s)
                return void(echec(tete(u"S1217") +
                                  u", dans l'opérande, l'adresse courante  *  est mise en 1ière "
                                  u"position."_s +
                                  crlf +
                                  u"|          En 2ième position on doit trouver le signe  +  "
                                  u"ou le signe  -"_s));
            if (essayer(1)) return;
        }
        if (p(Position::PO) == 1 && p(Position::E1) == 2) {
            if (!signe3)
                return void(echec(tete(u"S1218") +
                                  u", dans l'opérande, l'adresse courante  *  est mise en 2ième "
                                  u"position."_s +
                                  crlf +
                                  u"|          En 3ième position on doit trouver le signe  +  "
                                  u"ou le signe  -"_s));
            if (essayer(2)) return;
        }
        if (p(Position::E2) != 0 && p(Position::E2) == L()) {
            if (p(Position::P2) != 0 || p(Position::M2) != 0)
                return void(echec(tete(u"S1219") +
                                  suiteAdresseFinale(u"il ne peut pas y avoir 2 signes + ou 2 "
                                                     u"signes -")));
            if (p(Position::P1) != 0 && p(Position::M1) != 0)
                return void(echec(tete(u"S1220") +
                                  suiteAdresseFinale(u"il ne peut pas y avoir en même temps un "
                                                     u"signe + et un signe -")));
            const QChar avant = texte::caractere(op(), L() - 1);
            if (avant != u'+' && avant != u'-')
                return void(echec(tete(u"S1221") +
                                  suiteAdresseFinale(u"devant l'adresse courante on doit trouver "
                                                     u"un signe + ou un signe -")));
            if (essayer(3)) return;
        }
        if (p(Position::E2) == 0 && p(Position::E1) == L() && essayer(4)) return;

        const std::array<Position, 7> operateurs{Position::P1, Position::P2, Position::M1,
                                                 Position::M2, Position::E1, Position::E2,
                                                 Position::D1};
        const auto presents = std::count_if(operateurs.begin(), operateurs.end(),
                                            [&](Position q) { return p(q) != 0; });
        if (presents > 4) return void(echecControle(u"S1222"));

        if (L() >= 3 && op().startsWith(u"$-")) {
            p_[Position::M1] = p_[Position::M2];
            p_[Position::M2] = 0;
            if (!F_EstHexa(op().mid(2))) return void(echecControle(u"S1223"));
        }
        essayer(5);
    }

    const Normalisation& n_;
    const QString& adresse_;
    const QStringView mnemo_;
    const QStringView op_;
    AnalyseOperande a_;
    format::Positions p_;
};

} // namespace

AnalyseOperande F_AnalyseOperande(QStringView operande, const QString& adresse,
                                  const QString& mnemonique) {
    Normalisation n(operande, adresse, mnemonique);
    if (n.normaliser()) return Analyse(n).analyser();
    AnalyseOperande a;
    a.operande = n.operande().toString();
    a.signe = n.signe();
    a.erreur = true;
    return a;
}

void S_EvaluationOperande(QStringView operande, const QString& adresse, const QString& mnemonique) {
    Normalisation n(operande, adresse, mnemonique);
    const bool normalise = n.normaliser();
    // The most frequent operands: converted as their own single term, which sets both
    // results whatever the outcome.
    if (normalise && n.termeUnique()) return n.calculerTermeUnique();
    ModuleCommun& m = commun();
    m.ValeurOperande = 0;
    texte::viderTexte(m.ValeurOperandeHexa);
    if (!normalise) return;
    const AnalyseOperande a = Analyse(n).analyser();
    if (a.erreur) return;
    S_CalculValeurOperande(a.termes[0], a.termes[1], a.termes[2], a.termes[3], a.format, adresse,
                           texte::texteSansBlancs(mnemonique), a.operande, a.signe);
}

} // namespace olbrask
