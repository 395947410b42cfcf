#include "TailleDonneesFCC.h"

#include "MessagesPasse.h"
#include "asm_encoding/Erreur.h"
#include "asm_encoding/NombreDecimal.h"
#include "asm_encoding/TableSymboles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"
#include "shell/NotationHexa.h"

#include <QStringList>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int maxDonnees = 10;

bool estDelimiteurChaine(QChar c) {
    return c == u'"' || c == u'|';
}

class TailleFCC {
public:
    TailleFCC(const QString& operande, const QString& adresse)
        : operande_(operande), adresse_(adresse) {}

    std::optional<int> calculer() {
        if (operande_.startsWith(u','))
            return erreur(u"A207"_s, u" L'opérande ne peut pas débuter par une virgule !"_s);
        if (operande_.endsWith(u','))
            return erreur(u"A208"_s,
                          u" L'opérande ne peut pas avoir une virgule"_s + suiteMessage() +
                              u"à la fin ! Voir si il n'y aurait pas un caractère ESPACE "_s
                              u"dans l'opérande."_s);
        if (operande_.isEmpty()) return erreur(u"A215"_s, u" L'opérande est à blanc !"_s);
        if (!decouper()) return std::nullopt;
        int total = 0;
        bool erreurDeConversion = false;
        for (int k = 1; k <= static_cast<int>(donnees_.size()); ++k) {
            const QString donnee = texte::sansBlancs(donnees_[k - 1]).toString();
            const std::optional<int> octets = octetsDe(donnee, k, erreurDeConversion);
            if (!octets) return std::nullopt;
            total += *octets;
        }
        if (erreurDeConversion) return std::nullopt;
        return total;
    }

private:
    std::optional<int> erreur(const QString& code, const QString& texte) {
        encodage::enregistrerErreur(adresse_, u"err "_s + code + u" : FCC : à l'adresse $"_s +
                                                  adresse_ + texte);
        return std::nullopt;
    }

    QString tropDeDonnees() const {
        return u" Le nombre de données (séparées"_s + suiteMessage() +
               u"par des virgules) ne doit pas dépasser "_s + QString::number(maxDonnees) +
               u" valeurs."_s;
    }

    // Strings open and close at a double quote or a bar; commas outside them part
    // the items, an empty item included.
    bool decouper() {
        bool dansChaine = false;
        QString courante;
        for (QChar c : operande_) {
            if (estDelimiteurChaine(c)) dansChaine = !dansChaine;
            if (c == u',' && !dansChaine) {
                if (static_cast<int>(donnees_.size()) == maxDonnees) {
                    erreur(u"A206"_s, tropDeDonnees());
                    return false;
                }
                donnees_.append(courante);
                courante.clear();
                continue;
            }
            courante += c;
        }
        if (courante.isEmpty()) return true;
        if (static_cast<int>(donnees_.size()) == maxDonnees) {
            erreur(u"A222"_s, tropDeDonnees());
            return false;
        }
        donnees_.append(courante);
        return true;
    }

    QString position(int k) const { return QString::number(k); }

    std::optional<int> octetsDe(const QString& d, int k, bool& erreurDeConversion) {
        if (d.isEmpty())
            return erreur(u"A221"_s, u" La donnée en position n°"_s + position(k) + suiteMessage() +
                                         u"est vide, vérifier si il n'y aurait pas deux virgules "_s
                                         u"côte à côte !"_s);
        const QChar premier = d[0];
        if (estDelimiteurChaine(premier)) return chaine(d);
        if (premier == u'/')
            return erreur(u"A223"_s,
                          u" Le caractère  /  n'est pas autorisé comme"_s + suiteMessage() +
                              u"délimiteur d'une chaîne de caractère, seul sont autorisé "_s
                              u"les caractères \"  ou  |"_s);
        if (premier == u'\'') return caractere(d);
        if (premier == u'$') return hexa(d, erreurDeConversion);
        if (premier == u'@') return octal(d, k);
        if (premier == u'%') return binaire(d, k);
        if (const auto valeur = encodage::F_LireDecimal(d, false)) return decimal(*valeur, k);
        return constante(d, k);
    }

    std::optional<int> chaine(const QString& d) {
        if (d.size() == 2)
            return erreur(u"A210"_s, u" L'opérande (débutant par  \" ou |)"_s + suiteMessage() +
                                         u"contient que deux caractères en tout !"_s);
        if (d.back() != d.front())
            return erreur(u"A209"_s,
                          u" Pour une chaîne de caractère, les"_s + suiteMessage() +
                              u"délimiteurs doivent être identiques (sont autorisé  \"  "_s
                              u"ou  | )."_s);
        return d.size() > 2 ? static_cast<int>(d.size()) - 2 : 0;
    }

    std::optional<int> caractere(const QString& d) {
        if (d.size() == 2) {
            if (d == u"''"_s)
                return erreur(u"A205"_s,
                              u" Il y a deux apostrophes  '  côte à côte sans aucune donnée !"_s);
            return 1;
        }
        if (d.size() == 3) {
            if (d[2] != u'\'')
                return erreur(u"A213"_s,
                              u" La donnée "_s + d + suiteMessage() +
                                  u"sur 3 caractères commence par une apostrophe ', elle "_s
                                  u"doit se terminer par une apostrophe  '  (exemple  'r')"_s);
            return 1;
        }
        if (d.size() >= 4 && d.endsWith(u'\''))
            return erreur(u"A211"_s,
                          u" La donnée "_s + d + suiteMessage() +
                              u"L'apostrophe  '  n'est pas un délimiteur d'une chaîne "_s
                              u"de caractère, seul sont autorisé les caractères \"  ou  |"_s);
        return 0;
    }

    std::optional<int> hexa(const QString& d, bool& erreurDeConversion) {
        if (!F_EstHexa(d))
            return erreur(u"A212"_s, u" Pour une donnée commençant par  $ ,"_s + suiteMessage() +
                                         u"la valeur doit être en Hexa !"_s);
        QStringView chiffres = QStringView(d).sliced(1);
        if (chiffres.startsWith(u'-')) chiffres = chiffres.sliced(1);
        if (chiffres.size() > 4) {
            // The conversion records F4101, with an empty address; the next items are
            // still looked at.
            F_HexaEnValeur(d, QString());
            erreurDeConversion = true;
            return 0;
        }
        if (d.size() == 2 || d.size() == 3) return 1;
        if (d.size() == 4 || d.size() == 5) return 2;
        return 0;
    }

    std::optional<int> octal(const QString& d, int k) {
        QString texte = d;
        if (!F_EstOctal(texte))
            return erreur(u"A216"_s, u" Pour une donnée commençant par un @,"_s + suiteMessage() +
                                         u"la valeur doit être en Octal !"_s);
        texte = d;
        const qint64 valeur = F_OctalEnDecimal(texte).toLongLong();
        if (valeur > 65535)
            return erreur(u"A217"_s, u" La donnée Octal en position n°"_s + position(k) +
                                         suiteMessage() +
                                         u"est supérieure à @0017 7777 (soit 65 535 ou $FFFF) !"_s);
        return valeur <= 255 ? 1 : 2;
    }

    std::optional<int> binaire(const QString& d, int k) {
        QString texte = d;
        if (!F_EstBinaire(texte))
            return erreur(u"A219"_s, u" Pour une donnée commençant par un %,"_s + suiteMessage() +
                                         u"la valeur doit être en Binaire !"_s);
        if (texte.size() >= 17)
            return erreur(u"A220"_s,
                          u" La donnée Binaire en position n°"_s + position(k) + suiteMessage() +
                              u"est supérieur à 16 bits (%1111 1111 1111 1111 ou 65 535 "_s
                              u"ou $FFFF) !"_s);
        texte = d;
        return F_BinaireEnDecimal(texte).toLongLong() <= 255 ? 1 : 2;
    }

    std::optional<int> decimal(std::int64_t valeur, int k) {
        if (valeur > 65535)
            return erreur(u"A214"_s, u" La donnée en position n°"_s + position(k) + suiteMessage() +
                                         u"est supérieure à 65 535 !"_s);
        if (valeur >= 0) return valeur <= 255 ? 1 : 2;
        return valeur >= -128 ? 1 : 2;
    }

    // A name counts only as a constant: the last one of that name.
    std::optional<int> constante(const QString& d, int k) {
        const std::vector<int> entrees = symboles().constantes(d);
        if (entrees.empty())
            return erreur(u"A204"_s, u" La valeur de la donnée en position n°"_s + position(k) +
                                         suiteMessage() + u"(concernant la variable "_s + d +
                                         u") n'a pas été trouvée !"_s);
        return commun().TabConstantesValeur[entrees.back()].startsWith(u"00"_s) ? 1 : 2;
    }

    const QString& operande_;
    const QString& adresse_;
    QStringList donnees_;
};

} // namespace

std::optional<int> F_TailleDonneesFCC(const QString& TxOperande, const QString& AdresseHexa) {
    return TailleFCC(TxOperande, AdresseHexa).calculer();
}

} // namespace olbrask
