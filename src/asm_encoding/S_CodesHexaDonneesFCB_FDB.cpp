#include "S_CodesHexaDonneesFCB_FDB.h"

#include "Erreur.h"
#include "NombreDecimal.h"
#include "S_EvaluationOperande.h"
#include "TableSymboles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"
#include "shell/NotationHexa.h"

#include <optional>
#include <vector>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int MaxDonnees = 10;

// The value of one item as 2 or 4 hexadecimal digits, with the kind word and the item
// as the messages show them (an octal or binary item without its "@" or "%").
struct ValeurDonnee {
    QString v;
    QString genre;
    QString item;
};

class Donnees {
public:
    Donnees(const QString& adresse, const QString& mnemonique, const QString& operande,
            const QString& mode)
        : adresse_(texte::texteSansBlancs(adresse)), mnemo_(texte::texteSansBlancs(mnemonique)),
          operande_(texte::texteSansBlancs(operande)), fcb_(texte::egal(mnemo_, u"FCB")),
          recherche_(texte::egal(texte::sansBlancs(mode), u"SC")) {}

    void coder() {
        ModuleCommun& m = commun();
        m.NbDonneesFCB_FDB = 0;
        m.CodesHexaDonnees.clear();
        std::vector<QStringView> items;
        if (!decouper(items)) return;
        m.NbDonneesFCB_FDB = static_cast<std::int16_t>(items.size());
        for (QStringView item : items) {
            const auto valeur = convertir(texte::sansBlancs(item).toString());
            if (!valeur || !ajouter(*valeur)) return;
        }
    }

private:
    // Items end at commas, but "'" followed by "," is the comma character: each item is
    // the text between its commas, an empty one standing for $00.
    bool decouper(std::vector<QStringView>& items) {
        if (operande_.endsWith(u',')) {
            echec(u"S0701", u" : FCB ou FDB : Le dernier caractère de l'opérande ne doit pas "
                            u"être une virgule."_s);
            return false;
        }
        if (operande_.startsWith(u',')) {
            echec(u"S0702", u" : FCB ou FDB : Le premier caractère de l'opérande ne doit pas "
                            u"être une virgule."_s);
            return false;
        }
        const QString tropDeDonnees =
            u" : FCB ou FDB : Le nombre maxi de données sur une ligne est supérieur à 10"_s;
        const QStringView operande = operande_;
        qsizetype debut = 0;
        for (qsizetype i = 0; i < operande.size(); ++i) {
            const QChar c = operande[i];
            if (c == u'\'' && i + 1 < operande.size() && operande[i + 1] == u',') {
                ++i;
            } else if (c == u',') {
                if (items.size() == MaxDonnees) {
                    echec(u"S0703", tropDeDonnees);
                    return false;
                }
                items.push_back(i == debut ? QStringView(u"$00")
                                           : operande.sliced(debut, i - debut));
                debut = i + 1;
            }
        }
        if (debut < operande.size()) {
            if (items.size() == MaxDonnees) {
                echec(u"S0704", tropDeDonnees);
                return false;
            }
            items.push_back(operande.sliced(debut));
        }
        return true;
    }

    std::optional<ValeurDonnee> convertir(QString item) {
        const qsizetype L = item.size();
        if (const auto v = encodage::F_LireDecimal(item, false)) return decimal(*v, item);
        const bool caractereCite = L == 3 && item[0] == u'\'' && item[2] == u'\'';
        if (L >= 3 && !caractereCite && aUnOperateur(item)) return expression(item);
        if (item.startsWith(u'*')) {
            if (L == 1) return ValeurDonnee{adresse_, QString(), item};
            return echecItem(u"S0720", item,
                             u" commençant par * ne peut pas représenter l'adresse "
                             u"courante car il y a des caractères après."_s);
        }
        if (item.startsWith(u'\'')) return caractere(item);
        if (item.startsWith(u'$')) return hexadecimal(item);
        if (item.startsWith(u'@')) return octal(item);
        if (item.startsWith(u'%')) return binaire(item);
        return nom(item);
    }

    std::optional<ValeurDonnee> decimal(std::int64_t v, const QString& item) {
        if (v < 0) {
            if (v < -32768)
                return echec(u"S0714", u" : FCB ou FDB : La donnée négative "_s + item +
                                           u" est inférieure - 32 768 !"_s);
            const auto n = static_cast<std::int32_t>(v);
            const QString hexa = !fcb_ || v < -128 ? F_ValeurEnHexa4(n) : F_ValeurEnHexa2(n);
            return ValeurDonnee{hexa, u"\"Numérique Négatif\" "_s, item};
        }
        if (v > 65535)
            return echec(u"S0715",
                         u" : FCB ou FDB : La donnée "_s + item +
                             u" détectée comme valeur numérique est supérieure à 65 535 !"_s);
        return ValeurDonnee{encodage::F_HexaDeuxOuQuatreChiffres(v), u"\"Numérique Positif\" "_s,
                            item};
    }

    std::optional<ValeurDonnee> expression(const QString& item) {
        ModuleCommun& m = commun();
        S_EvaluationOperande(item, adresse_, mnemo_);
        if (m.ValeurOperandeHexa.isEmpty()) {
            const QString& crlf = m.CRLF;
            QString tete;
            if (!m.MessageErreurEnCours.isEmpty())
                tete =
                    crlf + m.MessageErreurEnCours + crlf + u"|"_s + crlf +
                    u"|====>  Résoudre la première erreur avant de s'occuper de la deuxième !"_s +
                    crlf + u"|"_s + QString(150, u'#') + crlf;
            encodage::enregistrerErreur(
                adresse_, tete + encodage::enteteErreur(u"S0721", adresse_) +
                              u" : FCB ou FDB : Revoir la formule de "
                              u"l'expression "_s +
                              item +
                              u" en fonction de la documentation Assembleur du OLBRASK, "
                              u"section H"_s);
            return std::nullopt;
        }
        QString v = m.ValeurOperandeHexa.right(4);
        if (v.startsWith(u"00")) v = v.right(2);
        return ValeurDonnee{v, QString(), item};
    }

    std::optional<ValeurDonnee> caractere(const QString& item) {
        const qsizetype L = item.size();
        if (L == 1)
            return echecItem(u"S0705", item,
                             u" commençant par ' n'est pas suivi d'un caractère  "
                             u"(format 'x)"_s);
        if (L == 3 && item[2] != u'\'')
            return echecItem(u"S0706", item,
                             u" commençant par ' doit se terminer par ' (format 'x')"_s);
        if (L > 3)
            return echecItem(u"S0707", item, u" n'est pas au bon format ! (choisir 'x ou 'x' )"_s);
        return ValeurDonnee{F_ValeurEnHexa2(texte::codeCaractere(item[1])), u"\"Caractère\" "_s,
                            item};
    }

    std::optional<ValeurDonnee> hexadecimal(const QString& item) {
        if (!F_EstHexa(item))
            return echecItem(u"S0708", item, u" commençant par un $ n'est pas en Hexa !"_s);
        F_HexaEnValeur(item, adresse_); // records F4101 for more than four digits
        const qsizetype L = item.size();
        // "$-" has a sign and no digit: as "$" alone, no value.
        const bool sansChiffre = texte::egal(item, u"$-");
        QString v;
        if (!sansChiffre && (L == 2 || L == 3)) v = F_NormaliseHexa2(item).right(2);
        if (!sansChiffre && (L == 4 || L == 5)) v = F_NormaliseHexa4(item).right(4);
        if (v.isEmpty())
            return echecItem(u"S0709", item,
                             u" commençant par un $ n'est pas au bon format, "
                             u"choisir $x, $xx, $xxx ou $xxxx"_s);
        return ValeurDonnee{v, u"\"Hexadécinale\" "_s, item};
    }

    std::optional<ValeurDonnee> octal(QString item) {
        if (!F_EstOctal(item))
            return echecItem(u"S0710", item,
                             u" commençant par un @, la valeur doit être en Octal !"_s);
        const std::int64_t v = F_OctalEnDecimal(item).toLongLong();
        if (v > 65535)
            return echec(u"S0711",
                         u" : FCB ou FDB : La donnée en Octal ("_s + item +
                             u") est supérieure à @0017 7777 (soit > à 65 535 ou $FFFF) !"_s);
        return ValeurDonnee{encodage::F_HexaDeuxOuQuatreChiffres(v), u"\"Octal\" @"_s, item};
    }

    std::optional<ValeurDonnee> binaire(QString item) {
        if (!F_EstBinaire(item))
            return echecItem(u"S0712", item,
                             u" commençant par un %, la valeur doit être en Binaire."_s);
        if (item.size() > 16)
            return echec(
                u"S0713",
                u" : FCB ou FDB : La donnée Binaire %"_s + item +
                    u" est supérieur à 16 bits (%1111 1111 1111 1111 ou 65 535 ou $FFFF)."_s);
        return ValeurDonnee{
            encodage::F_HexaDeuxOuQuatreChiffres(F_BinaireEnDecimal(item).toLongLong()),
            u"\"Binaire\" %"_s, item};
    }

    // Constants first, then labels; pass 2 ("SB") gives every name 00.
    std::optional<ValeurDonnee> nom(const QString& item) {
        if (!recherche_) return ValeurDonnee{u"00"_s, QString(), item};
        const ModuleCommun& m = commun();
        TableSymboles& table = symboles();
        if (const int i = table.premiereConstante(item)) {
            QString v = m.TabConstantesValeur[i];
            if (v.size() != 4) {
                const QString& crlf = m.CRLF;
                return echec(u"S0717", u" : FCB ou FDB : La valeur Hexa de la constante "_s + item +
                                           u"|          n'est pas sur 4 chiffres."_s + crlf +
                                           u"|          Il y a un problème dans le OLBRASK, "_s);
            }
            if (v.startsWith(u"00")) v = v.right(2);
            return ValeurDonnee{v, u"\"Valeur d'une Constante\" "_s, item};
        }
        if (const int i = table.premiereEtiquette(item); i && !m.TabEtiquettesAdresse[i].isEmpty())
            return ValeurDonnee{m.TabEtiquettesAdresse[i], u"\"Adresse d'une Etiquette\" "_s, item};
        return echec(
            u"S0716",
            u" : FCB ou FDB : Le nom "_s + item +
                u" n'a pas été trouvé ni dans le tableau des constantes, ni dans le tableau "
                u"des étiquettes."_s);
    }

    bool ajouter(const ValeurDonnee& valeur) {
        const QString& item = valeur.item;
        QString& donnees = commun().CodesHexaDonnees;
        const QString& v = valeur.v;
        if (v.size() == 2) {
            donnees += fcb_ ? v : u"00"_s + v;
            return true;
        }
        if (v.size() == 4) {
            if (!fcb_) {
                donnees += v;
                return true;
            }
            if (v.startsWith(u"00")) {
                donnees += v.right(2);
                return true;
            }
            echec(u"S0718", u" : FCB : La donnée de type "_s + valeur.genre + item +
                                u" a une valeur trop grande pour FCB !"_s + commun().CRLF +
                                u"|                      La valeur Hexa de la donnée = $"_s + v +
                                u" (donc > à $FF)"_s);
            return false;
        }
        echec(u"S0719", u" : FCB ou FDB : La valeur en HEXA $ "_s + item +
                            u" doit être sur 2 ou 4 caractères."_s);
        return false;
    }

    std::nullopt_t echecItem(QStringView code, const QString& item, const QString& suite) {
        return echec(code, u" : FCB ou FDB : La donnée "_s + item + suite);
    }

    // The message is the code's head and the rest of the text.
    std::nullopt_t echec(QStringView code, const QString& suite) {
        encodage::enregistrerErreur(adresse_, encodage::enteteErreur(code, adresse_) + suite);
        return std::nullopt;
    }

    static bool aUnOperateur(const QString& item) {
        for (QChar c : item)
            if (texte::contient(u"+-*/()", c.unicode())) return true;
        return false;
    }

    const QString adresse_;
    const QString mnemo_;
    const QString operande_;
    const bool fcb_;
    const bool recherche_;
};

} // namespace

void S_CodesHexaDonneesFCB_FDB(const QString& adresse, const QString& mnemonique,
                               const QString& operande, const QString& mode) {
    Donnees(adresse, mnemonique, operande, mode).coder();
}

} // namespace olbrask
