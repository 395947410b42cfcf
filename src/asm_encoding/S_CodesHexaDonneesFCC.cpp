#include "S_CodesHexaDonneesFCC.h"

#include "Erreur.h"
#include "NombreDecimal.h"
#include "TableSymboles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"
#include "shell/NotationHexa.h"

#include <vector>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

bool estDelimiteur(QChar c) {
    return c == u'"' || c == u'|';
}

// Commas end the items outside strings; both delimiters open and close a string.
std::vector<QString> decouper(const QString& operande) {
    std::vector<QString> items;
    QString courant;
    bool dansChaine = false;
    for (QChar c : operande) {
        if (estDelimiteur(c)) dansChaine = !dansChaine;
        if (c == u',' && !dansChaine) {
            items.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    if (!courant.isEmpty()) items.push_back(courant);
    return items;
}

QString octet(QChar c) {
    return F_ValeurEnHexa2(texte::codeCaractere(c));
}

// A hexadecimal item, sized by its length as pass 2 counted it: 1 byte for 2 or 3
// characters, 2 bytes for 4 or 5. A "-" after the "$" gives the two's complement.
QString hexadecimal(const QString& item) {
    const qsizetype L = item.size();
    const int octets = (L == 2 || L == 3) ? 1 : (L == 4 || L == 5) ? 2 : 0;
    if (octets == 0) return QString();
    if (item.size() >= 2 && item[1] == u'-') {
        const std::int32_t v = F_HexaEnValeur(item, QString());
        return octets == 1 ? F_ValeurEnHexa2(v) : F_ValeurEnHexa4(v);
    }
    return octets == 1 ? F_NormaliseHexa2(item).right(2) : F_NormaliseHexa4(item).right(4);
}

class Donnees {
public:
    explicit Donnees(const QString& adresse) : adresse_(texte::texteSansBlancs(adresse)) {}

    // The bytes of one item; false after an error.
    bool ajouter(const QString& item) {
        QString& donnees = commun().CodesHexaDonnees;
        const qsizetype L = item.size();
        if (L > 0 && estDelimiteur(item[0])) {
            for (qsizetype i = 1; i < L - 1; ++i)
                donnees += octet(item[i]);
        } else if (item.startsWith(u'\'')) {
            if (L == 2 || (L == 3 && item[2] == u'\'')) donnees += octet(item[1]);
        } else if (item.startsWith(u'$')) {
            donnees += hexadecimal(item);
        } else if (item.startsWith(u'@')) {
            QString chiffresOctaux = item;
            donnees +=
                encodage::F_HexaDeuxOuQuatreChiffres(F_OctalEnDecimal(chiffresOctaux).toLongLong());
        } else if (item.startsWith(u'%')) {
            QString bits = item;
            donnees += encodage::F_HexaDeuxOuQuatreChiffres(F_BinaireEnDecimal(bits).toLongLong());
        } else if (const auto v = encodage::F_LireDecimal(item, false)) {
            return decimal(*v, item);
        } else {
            return constante(item);
        }
        return true;
    }

private:
    bool decimal(std::int64_t v, const QString& item) {
        QString& donnees = commun().CodesHexaDonnees;
        if (v < -32768)
            return echec(u"S0501", u" : FCC : La donnée négative "_s + item +
                                       u" est inférieure - 32 768 !"_s);
        if (v > 65535)
            return echec(u"S0502", u" : FCC : La donnée "_s + item +
                                       u" détectée comme valeur numérique est supérieure à "
                                       u"65 535 !"_s);
        const auto n = static_cast<std::int32_t>(v);
        donnees += v < -128 ? F_ValeurEnHexa4(n)
                   : v < 0  ? F_ValeurEnHexa2(n)
                            : encodage::F_HexaDeuxOuQuatreChiffres(v);
        return true;
    }

    bool constante(const QString& item) {
        const ModuleCommun& m = commun();
        const int i = symboles().premiereConstante(item);
        if (i == 0)
            return echec(u"S0504", u" : FCC : Le nom "_s + item +
                                       u" n'a pas été trouvé ni dans le tableau des constantes, "
                                       u"ni dans le tableau des étiquettes."_s);
        const QString& v = m.TabConstantesValeur[i];
        if (v.size() != 4)
            return echec(u"S0503", u" : FCC : La valeur Hexa de la constante "_s + item +
                                       u"|          n'est pas sur 4 chiffres."_s + m.CRLF +
                                       u"|          Il y a un problème dans le OLBRASK, "_s);
        commun().CodesHexaDonnees += v.startsWith(u"00") ? v.right(2) : v;
        return true;
    }

    bool echec(QStringView code, const QString& suite) {
        encodage::enregistrerErreur(adresse_, encodage::enteteErreur(code, adresse_) + suite);
        return false;
    }

    const QString adresse_;
};

} // namespace

void S_CodesHexaDonneesFCC(QString& operande, const QString& adresse) {
    operande = texte::texteSansBlancs(operande);
    commun().CodesHexaDonnees.clear();
    Donnees donnees(adresse);
    for (const QString& item : decouper(operande))
        if (!donnees.ajouter(texte::texteSansBlancs(item))) return;
}

} // namespace olbrask
