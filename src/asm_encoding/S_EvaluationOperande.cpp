#include "S_EvaluationOperande.h"

#include "CatalogueFormats.h"
#include "Erreur.h"
#include "JetonsCaracteres.h"
#include "S_CalculValeurOperande.h"
#include "TableSymboles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <algorithm>
#include <optional>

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

class Evaluation {
public:
    Evaluation(QStringView operande, const QString& adresse, const QString& mnemonique)
        : adresse_(adresse), mnemo_(texte::texteSansBlancs(mnemonique)) {
        a_.operande = texte::sansBlancs(operande).toString();
    }

    AnalyseOperande analyser() {
        if (normaliser() && controler()) chercherFormat();
        return a_;
    }

private:
    QString& op() { return a_.operande; }
    qsizetype L() const { return a_.operande.size(); }
    qsizetype p(Position q) const { return p_[q]; }

    QString tete(QStringView code) const {
        return u"err "_s + code.toString() + u" à l'adresse $"_s + adresse_ +
               u" : Pour le mnémonique "_s + mnemo_;
    }

    bool echec(const QString& message) {
        encodage::enregistrerErreur(adresse_, message);
        a_.erreur = true;
        return false;
    }

    bool echecControle(QStringView code) {
        const auto t = std::find_if(TextesControles.begin(), TextesControles.end(),
                                    [&](const TexteControle& c) { return c.code == code; });
        return echec(tete(code) + t->texte.toString());
    }

    bool echecBlanc() {
        return echec(tete(u"S1201") + u", l'opérande ne doit pas être à blanc !"_s);
    }

    // Steps 2 to 10: prefixes, sign, quoted characters.
    bool normaliser() {
        if (op().isEmpty()) return echecBlanc();
        if (op().startsWith(u'[') && op().endsWith(u']')) op() = op().mid(1, L() - 2);
        for (QChar prefixe : {u'#', u'>', u'<'})
            if (op().startsWith(prefixe)) op().remove(0, 1);
        if (op().startsWith(u'-')) {
            a_.signe = -1;
            op().remove(0, 1);
        }
        // Emptied by the prefixes alone ("#", "[]", "-"): as blank as an empty operand.
        if (op().isEmpty()) return echecBlanc();
        if (op() == QStringView(u"\0", 1)) op() = encodage::jetonDuCaractereNul().toString();
        // Without an apostrophe there is no quoted character to protect.
        if (!texte::contient(op(), u'\'')) return true;
        remplacerPremier(u"','", u"{Virgule}");
        remplacerPremier(u"'''", u"{SimplCot}");
        remplacerPremier(u"''", u"{SimplCot}");
        return traiterApostrophe();
    }

    void remplacerPremier(QStringView motif, QStringView jeton) {
        const qsizetype i = op().indexOf(motif);
        if (i >= 0) op().replace(i, motif.size(), jeton.toString());
    }

    bool traiterApostrophe() {
        const qsizetype q = texte::position(op(), u"'");
        if (q == 0) return true;
        if (q == L())
            return echec(u"err S1202 à l'adresse $"_s + adresse_ + u" : Mnémonique = "_s + mnemo_ +
                         u", dans l'opérande un caractère  '  ($27)  se trouve à "
                         u"la fin de l'opérande sans rien derrière !"_s +
                         commun().CRLF + u"|"_s + texte::blancs(37) +
                         u"Pour la déclaration du caractère SPACE utiliser le format  ' '"_s);
        const qsizetype n = L() > 2 && texte::caractere(op(), q + 2) == u'\'' ? 2 : 1;
        if (const QStringView jeton = encodage::jetonDuCaractere(texte::caractere(op(), q + 1));
            !jeton.isEmpty())
            op().replace(q - 1, std::min(n + 1, L() - q + 1), jeton.toString());
        else if (n == 2)
            op().remove(q + 1, 1);
        return true;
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
        const QString& t = a_.operande;
        for (qsizetype i = 1; i < t.size(); ++i)
            if ((t[i] == u'+' || t[i] == u'-') && (t[i - 1] == u'+' || t[i - 1] == u'-'))
                return true;
        return false;
    }

    bool essayer(int groupe) {
        const format::LigneFormat* ligne =
            format::F_PremierFormat(groupe, op(), p_, adresse_, a_.termes);
        if (ligne)
            a_.format = QStringView(ligne->nom.data(), static_cast<qsizetype>(ligne->nom.size()))
                            .toString();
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

    const QString& adresse_;
    const QString mnemo_;
    AnalyseOperande a_;
    format::Positions p_;
};

bool estLettre(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_' || u == u'.';
}

bool estChiffre(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The value of a lone term that the whole evaluation would give without any error: a
// decimal number of digits, "$" and 1 to 4 hexadecimal digits, or a name held in the
// tables. Nothing for any other term, which the whole evaluation then takes.
std::optional<std::int32_t> valeurTermeSimple(QStringView t) {
    if (t.isEmpty()) return std::nullopt;
    if (estChiffre(t.front())) {
        if (t.size() > 9) return std::nullopt;
        std::int32_t v = 0;
        for (QChar c : t) {
            if (!estChiffre(c)) return std::nullopt;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    }
    if (t.front() == u'$') {
        if (t.size() < 2 || t.size() > 5) return std::nullopt;
        std::int32_t v = 0;
        for (QChar c : t.sliced(1)) {
            const char16_t u = c.unicode();
            const int chiffre = estChiffre(c)              ? u - u'0'
                                : (u >= u'A' && u <= u'F') ? u - u'A' + 10
                                : (u >= u'a' && u <= u'f') ? u - u'a' + 10
                                                           : -1;
            if (chiffre < 0) return std::nullopt;
            v = v * 16 + chiffre;
        }
        return v;
    }
    if (!estLettre(t.front())) return std::nullopt;
    for (QChar c : t)
        if (!estLettre(c) && !estChiffre(c)) return std::nullopt;
    static constexpr std::array<QStringView, 11> Registres{u"PC", u"Y", u"X", u"S",  u"U",  u"DP",
                                                           u"A",  u"B", u"D", u"CC", u"PCR"};
    for (QStringView r : Registres)
        if (t == r) return std::nullopt;
    const ModuleCommun& m = commun();
    TableSymboles& table = symboles();
    const QString* stocke = nullptr;
    if (const int i = table.premiereConstante(t))
        stocke = &m.TabConstantesValeur[i];
    else if (const int i = table.premiereEtiquette(t))
        stocke = &m.TabEtiquettesAdresse[i];
    if (!stocke) return std::nullopt;
    // A stored value is 4 hexadecimal digits, or empty for a label not placed yet.
    const QStringView valeur = *stocke;
    if (valeur.size() > 4) return std::nullopt;
    std::int32_t v = 0;
    for (QChar c : valeur) {
        if (!estChiffre(c) && !(c >= u'A' && c <= u'F')) return std::nullopt;
        v = v * 16 + (estChiffre(c) ? c.unicode() - u'0' : c.unicode() - u'A' + 10);
    }
    return v;
}

// The evaluation of the most frequent operands, a lone number or name behind the
// prefixes the normalisation drops, done straight: same value, same text.
bool evaluationDirecte(QStringView operande) {
    QStringView op = texte::sansBlancs(operande);
    if (op.startsWith(u'[') && op.endsWith(u']')) op = op.sliced(1, op.size() - 2);
    for (QChar prefixe : {u'#', u'>', u'<'})
        if (op.startsWith(prefixe)) op = op.sliced(1);
    int signe = 1;
    if (op.startsWith(u'-')) {
        signe = -1;
        op = op.sliced(1);
    }
    const std::optional<std::int32_t> valeur = valeurTermeSimple(op);
    if (!valeur) return false;
    std::int64_t v = std::int64_t{signe} * *valeur;
    if (v > 65535) v -= 65536;
    ModuleCommun& m = commun();
    m.ValeurOperande = static_cast<std::int32_t>(v);
    texte::assignerTexte(m.ValeurOperandeHexa, hexa4(m.ValeurOperande));
    return true;
}

} // namespace

AnalyseOperande F_AnalyseOperande(QStringView operande, const QString& adresse,
                                  const QString& mnemonique) {
    return Evaluation(operande, adresse, mnemonique).analyser();
}

void S_EvaluationOperande(QStringView operande, const QString& adresse, const QString& mnemonique) {
    // The straight evaluation sets both results when it applies.
    if (evaluationDirecte(operande)) return;
    ModuleCommun& m = commun();
    m.ValeurOperande = 0;
    texte::viderTexte(m.ValeurOperandeHexa);
    const AnalyseOperande a = F_AnalyseOperande(operande, adresse, mnemonique);
    if (a.erreur) return;
    S_CalculValeurOperande(a.termes[0], a.termes[1], a.termes[2], a.termes[3], a.format, adresse,
                           texte::texteSansBlancs(mnemonique), a.operande, a.signe);
}

} // namespace olbrask
