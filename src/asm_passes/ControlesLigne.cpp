#include "ControlesLigne.h"

#include "DecoupageLigne.h"
#include "GroupesMnemoniques.h"
#include "MessagesPasse.h"
#include "asm_encoding/Erreur.h"
#include "asm_encoding/S_EvaluationOperande.h"
#include "asm_encoding/TableSymboles.h"
#include "m6809/Directives.h"
#include "m6809/FichesMnemoniques.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView prefixesSeuls[] = {u"$", u"@", u"%", u"#", u">", u"<"};
constexpr QStringView prefixesHexaSeuls[] = {u"#$", u">$", u"<$"};
constexpr QStringView caracteresEtiquette = u"0123456789abcdefghijklmnopqrstuvwxyz"
                                            u"ABCDEFGHIJKLMNOPQRSTUVWXYZéèà._|:=";

bool caractereEtiquette(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
        return true;
    return caracteresEtiquette.contains(c);
}

template <typename Liste>
bool parmi(QStringView texte, const Liste& liste) {
    for (QStringView element : liste)
        if (texte::egal(texte, element)) return true;
    return false;
}

// The instructions whose operand is a list of register names.
bool listeDeRegistres(m6809::Groupe groupe) {
    return groupe == m6809::Groupe::PaireRegistres || groupe == m6809::Groupe::ListeRegistresS ||
           groupe == m6809::Groupe::ListeRegistresU;
}

bool estDeplacementAccumulateur(QStringView operande) {
    // "a,X" to "d,S", bare or between brackets.
    const bool crochets =
        operande.size() == 5 && operande.front() == u'[' && operande.back() == u']';
    const QStringView forme = crochets ? operande.sliced(1, 3) : operande;
    return forme.size() == 3 && texte::contient(u"abd", forme[0].unicode()) && forme[1] == u',' &&
           texte::contient(u"XYUS", forme[2].unicode());
}

bool erreur(const QString& message) {
    encodage::enregistrerErreur(u"    "_s, message);
    return false;
}

class Controles {
public:
    Controles(ZonesLigne& z, const QString& numLigne, const DispositionZones& d,
              std::optional<int> ligneDansFichier, const m6809::FicheMnemonique* fiche)
        : z_(z), numLigne_(numLigne), ligneDansFichier_(ligneDansFichier),
          O_(static_cast<std::int16_t>(d.TailleZoneOperande)), fiche_(fiche) {}

    void executer() {
        (void)(mnemonique() && operandePresent() && formeOperande() && registres() &&
               prefixeSeul() && etiquette() && entreeDansLesTables());
    }

private:
    // The operand zone is the trimmed operand padded: in capitals, it stays so.
    void operandeEnMajuscules() {
        texte::majusculesSurPlace(z_.TxOperande);
        S_CompleteEspacesADroiteDans(z_.ZoneOperande, z_.TxOperande, O_, true);
        texte::assignerTexte(z_.TxOperande, texte::sansBlancs(z_.ZoneOperande));
    }

    bool mnemonique() {
        const QString& m = z_.TxMnemonique;
        if (m.isEmpty() || fiche_ != nullptr) return true;
        const m6809::Directive* directive = m6809::F_Directive(m);
        if (directive && directive->traitee) return true;
        if (directive) // known, not processed
            return erreur(
                u"err A127 : Les directives d'assemblage BSZ, FAIL, FILL, NAM, OPT, PAGE, "_s
                u"REG, "_s +
                suiteMessage() +
                u"SET, SPC, TTL et ZMB ne sont pas gérées pour l'instant par le OLBRASK."_s);
        return erreur(
            u"err A116 : \""_s + m +
            u"\" ne correspond ni à un mnémonique et ni à une directive d'assemblage."_s +
            suiteMessage() +
            u"Dans le cas d'une ligne avec Etiquette, revoir la position de son premier "_s
            u"caractère."_s);
    }

    bool operandePresent() {
        const QString& m = z_.TxMnemonique;
        const bool inherent = fiche_ != nullptr && fiche_->a(m6809::Mode::Inherent);
        if (m.isEmpty() || texte::egal(m, u"END") || inherent || !z_.TxOperande.isEmpty())
            return true;
        return erreur(u"err A106 : Pour le mnémonique "_s + m +
                      u" l'opérande n'est pas facultative !"_s);
    }

    bool formeOperande() {
        const QString& m = z_.TxMnemonique;
        if (F_EstDirectiveDonnees(m)) return true;
        const qsizetype virgule = texte::indexDe(z_.TxOperande, u',');
        if (virgule >= 0) {
            // The part from the comma on in capitals.
            QChar* t = z_.TxOperande.data();
            for (qsizetype i = virgule; i < z_.TxOperande.size(); ++i)
                t[i] = texte::majuscule(t[i]);
            S_CompleteEspacesADroiteDans(z_.ZoneOperande, z_.TxOperande, O_, true);
            texte::assignerTexte(z_.TxOperande, texte::sansBlancs(z_.ZoneOperande));
        }
        const QString& t = z_.TxOperande;
        if (virgule >= 0 && texte::contient(t, u",,"))
            return erreur(u"err A102 : Dans l'opérande, on détecte 2 virgules côte à côte !"_s);
        return crochets() && prefixeHexa();
    }

    bool crochets() {
        const QString& t = z_.TxOperande;
        const bool ouvert = texte::contient(t, u'[') && !texte::contient(t, u"'[");
        const bool ferme = texte::contient(t, u']') && !texte::contient(t, u"']");
        if (ouvert && !t.startsWith(u'['))
            return erreur(u"err A107 : Présence d'un crochet ouvert  [  dans l'opérande, "_s
                          u"il doit être placé au tout début de l'opérande."_s);
        if (ferme && !t.endsWith(u']'))
            return erreur(u"err A108 : Présence d'un crochet fermé ] dans l'opérande, "_s
                          u"il doit être placé à la fin de l'opérande."_s);
        if (ouvert && !ferme)
            return erreur(u"err A105 : Présence d'un crochet [  sans son crochet ]"_s);
        if (!ouvert && ferme)
            return erreur(u"err A109 : Pas de crochet [ alors qu'il y a un crochet ]"_s);
        if (texte::egal(t, u"[,]") || texte::egal(t, u"[]"))
            return erreur(
                u"err A111 : Entre crochet [ et crochet ] il n'y a pas de valeur à calculer !"_s);
        return true;
    }

    bool prefixeHexa() {
        const QString& t = z_.TxOperande;
        if (!texte::commencePar(t, u'$')) return true;
        const qsizetype virgule = texte::indexDe(t, u',');
        if (virgule >= 0) {
            if (!F_EstHexa(QStringView(t).left(virgule)))
                return erreur(
                    u"err A124 : Un $ est au début de l'opérande, mais la valeur n'est pas en HEXA !"_s);
            operandeEnMajuscules();
        } else if (t.size() == 5) {
            if (!F_EstHexa(QStringView(t).right(4)))
                return erreur(u"err A112 : L'opérande est au format $xxxx mais pas en HEXA !"_s);
            operandeEnMajuscules();
        }
        return true;
    }

    bool registres() {
        const m6809::Groupe groupe = fiche_ ? fiche_->groupe : m6809::Groupe::AvecOperande;
        if (groupe == m6809::Groupe::CodeCondition) {
            if (texte::contient(z_.ZoneOperande, u','))
                return erreur(
                    u"err A123 : ANDCC ou ORCC : Dans l'opérande il ne doit pas y avoir de virgule !"_s);
            texte::majusculesSurPlace(z_.TxOperande);
            texte::majusculesSurPlace(z_.ZoneOperande);
        } else if (listeDeRegistres(groupe)) {
            texte::majusculesSurPlace(z_.TxOperande);
            texte::majusculesSurPlace(z_.ZoneOperande);
        }
        if (estDeplacementAccumulateur(z_.TxOperande)) operandeEnMajuscules();
        return true;
    }

    bool prefixeSeul() {
        // Each form is one or two characters long.
        if (z_.TxOperande.size() > 2) return true;
        if (parmi(z_.TxOperande, prefixesSeuls))
            return erreur(
                u"err A103 : Il n'y a pas d'opérande derrière le symbole $, @, %, #, >, ou <"_s);
        if (parmi(z_.TxOperande, prefixesHexaSeuls))
            return erreur(
                u"err A104 : Il n'y a pas d'opérande derrière les symboles #$, >$ ou <$"_s);
        return true;
    }

    bool etiquette() {
        const QString& e = z_.TxEtiquette;
        if (e.isEmpty()) return true;
        if (estTexteNumerique(e))
            return erreur(
                u"err A128 : La zone étiquette ne doit pas être entièrement numérique."_s);
        if (e[0] >= u'0' && e[0] <= u'9')
            return erreur(
                u"err A114 : Le premier caractère de la zone étiquette ne doit pas être numérique."_s);
        for (QChar c : e)
            if (!caractereEtiquette(c))
                return erreur(
                    u"err A115 : Un des caractères du champ Etiquette n'est pas admis."_s +
                    suiteMessage() +
                    u"Seul sont autorisé 0...à...9   a...à...z    A...à...Z   é è à . _ | : = "_s);
        return true;
    }

    // The messages are made only when the name is found: most lines find nothing.
    template <typename DebutEtiquettes, typename DebutConstantes>
    bool dejaDansLesTables(DebutEtiquettes debutEtiquettes, DebutConstantes debutConstantes) {
        const ModuleCommun& m = commun();
        if (const int i = symboles().premiereEtiquette(z_.TxEtiquette))
            return !erreur(debutEtiquettes() + m.TabEtiquettesNumLigne[i]);
        if (const int i = symboles().premiereConstante(z_.TxEtiquette))
            return !erreur(debutConstantes() + m.TabConstantesNumLigne[i]);
        return false;
    }

    static QString tablePleine(const QString& table) {
        return u"err A101 : Le tableau des "_s + table +
               u" est plein : il ne peut pas contenir "_s
               u"plus de "_s +
               QString::number(MaxSymboles) + u" noms."_s;
    }

    bool entreeDansLesTables() {
        const QString& e = z_.TxEtiquette;
        const auto numero = [&] { return texte::sansBlancs(numLigne_).toString(); };
        if (texte::egal(z_.TxMnemonique, u"EQU")) {
            if (e.isEmpty())
                return erreur(u"err A117 : Lors de la déclaration d'une constante par EQU, "_s
                              u"la zone étiquette ne doit pas être à blanc."_s);
            const auto dejaLa = [&](const QString& code, const QString& table) {
                return u"err "_s + code + u" : Le nom symbolique  "_s + e + u"  est déjà"_s +
                       suiteMessage() + u"dans le tableau des "_s + table + u" à la ligne "_s;
            };
            if (dejaDansLesTables([&] { return dejaLa(u"A118"_s, u"étiquettes"_s); },
                                  [&] { return dejaLa(u"A119"_s, u"constantes"_s); }))
                return false;
            const int n = symboles().ajouterConstante(e, numero(), ligneDansFichier_);
            if (n == 0) return erreur(tablePleine(u"constantes"_s));
            S_EvaluationOperande(z_.ZoneOperande, u"    "_s, z_.ZoneMnemonique.Mnemonique);
            if (messageEnCours()) return false;
            commun().TabConstantesValeur[n] = commun().ValeurOperandeHexa.right(4);
            return true;
        }
        if (e.isEmpty()) return true;
        if (dejaDansLesTables(
                [&] {
                    return u"err A120 : L'étiquette  \""_s + e + u"\"  est en double à la ligne "_s;
                },
                [&] {
                    return u"err A121 : Cette étiquette  "_s + e + u"  est identique au"_s +
                           suiteMessage() + u"nom de la constante à la ligne "_s;
                }))
            return false;
        if (symboles().ajouterEtiquette(e, numero(), ligneDansFichier_) == 0)
            return erreur(tablePleine(u"étiquettes"_s));
        return true;
    }

    ZonesLigne& z_;
    const QString& numLigne_;
    std::optional<int> ligneDansFichier_;
    std::int16_t O_;
    // The card of the mnemonic, which the checks do not change.
    const m6809::FicheMnemonique* fiche_;
};

} // namespace

bool estTexteNumerique(QStringView Texte) {
    const QStringView t = texte::sansBlancs(Texte);
    qsizetype i = 0;
    const auto chiffres = [&] {
        const qsizetype debut = i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - debut;
    };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype mantisse = chiffres();
    if (i < t.size() && t[i] == u'.') {
        ++i;
        mantisse += chiffres();
    }
    if (mantisse == 0) return false;
    if (i < t.size() && QStringView(u"EeDd").contains(t[i])) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
        if (chiffres() == 0) return false;
    }
    return i == t.size();
}

void S_ControlesLigne(ZonesLigne& Zones, const QString& NumLigne,
                      const DispositionZones& Disposition, std::optional<int> LigneDansFichier,
                      const m6809::FicheMnemonique* Fiche) {
    Controles(Zones, NumLigne, Disposition, LigneDansFichier, Fiche).executer();
}

} // namespace olbrask
