#include "NotationBinaire.h"

#include "ModuleCommun.h"
#include "NotationHexa.h"
#include "NotationOutils.h"
#include "NotationSignee.h"
#include "platform/Texte.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace notation;

namespace {

void retirePrefixe(QString& texte, char16_t prefixe) {
    if (texte.startsWith(prefixe)) texte.remove(0, 1);
}

bool chiffresDansLaBase(const QString& texte, char16_t dernierChiffre) {
    if (texte.isEmpty()) return false;
    for (QChar c : texte)
        if (c < u'0' || c > dernierChiffre) return false;
    return true;
}

// Each character from the right weighs base to the power of its rank; a character
// that is not a decimal digit counts 0.
std::int32_t valeurChiffres(QStringView texte, int base, qsizetype rangs) {
    std::int32_t valeur = 0;
    std::int32_t poids = 1;
    const QStringView comptes = texte.right(rangs);
    for (qsizetype i = comptes.size() - 1; i >= 0; --i, poids *= base) {
        const QChar c = comptes[i];
        if (c >= u'0' && c <= u'9') valeur += (c.unicode() - u'0') * poids;
    }
    return valeur;
}

void completeZeros(QString& texte, qsizetype n) {
    if (texte.size() != n) texte = texte.rightJustified(n, u'0');
}

// The 4 bits of a hexadecimal digit, most significant first.
QString quatreBits(QChar chiffre) {
    static const char16_t* const bits[16] = {u"0000", u"0001", u"0010", u"0011", u"0100", u"0101",
                                             u"0110", u"0111", u"1000", u"1001", u"1010", u"1011",
                                             u"1100", u"1101", u"1110", u"1111"};
    return QString::fromUtf16(bits[poidsChiffreHexa(chiffre)], 4);
}

// The error channel: the message becomes current and goes into the error table.
void enregistreErreur(const QString& Adresse, QString message) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = std::move(message);
    S_AjoutErreur(m.NumLigneEnCours, Adresse, m.MessageErreurEnCours);
}

} // namespace

bool F_EstBinaire(QString& Texte) {
    Texte = texte::texteSansBlancs(Texte);
    retirePrefixe(Texte, u'%');
    return chiffresDansLaBase(Texte, u'1');
}

bool F_EstOctal(QString& Texte) {
    Texte = texte::texteSansBlancs(Texte);
    retirePrefixe(Texte, u'@');
    return chiffresDansLaBase(Texte, u'7');
}

QString F_BinaireEnDecimal(QString& Texte) {
    retirePrefixe(Texte, u'%');
    return QString::number(valeurChiffres(Texte, 2, 16));
}

QString F_OctalEnDecimal(QString& Texte) {
    Texte = texte::texteSansBlancs(Texte);
    retirePrefixe(Texte, u'@');
    return QString::number(valeurChiffres(Texte, 8, 6));
}

QString F_Binaire8EnHexa2(QString& Texte) {
    completeZeros(Texte, 8);
    return F_ValeurEnHexa2(valeurChiffres(Texte, 2, 8));
}

QString F_Binaire16EnHexa4(QString& Texte) {
    completeZeros(Texte, 16);
    return F_ValeurEnHexa4(valeurChiffres(Texte, 2, 16));
}

QString F_ComplementBinaire8(const QString& Texte) {
    const QString bits = texte::sansBlancs(Texte).toString().rightJustified(8, u'0');
    QString complement(bits.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bits.size(); ++i)
        complement[i] = bits[i] == u'0' ? u'1' : u'0';
    return complement;
}

QString F_MotHexaEnBinaireGroupe(const QString& Texte) {
    // The last 4 characters, so that a "$" in front is left out as well.
    const QString mot = F_NormaliseHexa4(Texte).right(4).rightJustified(4, u'0');
    QString groupes;
    groupes.reserve(19);
    for (qsizetype i = 0; i < 4; ++i) {
        if (i > 0) groupes += u'_';
        groupes += quatreBits(mot[i]);
    }
    return groupes;
}

QString F_OctetHexaEnBinaire(const QString& Texte, const QString& Adresse) {
    const QStringView octet = texte::sansBlancs(Texte);
    if (octet.size() != 2) {
        enregistreErreur(
            Adresse,
            u"err F4201 à l'adresse $"_s + Adresse +
                u" : L'octet HEXA à convertir en BINAIRE, doit être sur 2 caractères HEXA !"_s);
        return QString();
    }
    return quatreBits(octet[0]) + quatreBits(octet[1]);
}

std::int16_t F_OctetHexaEnDecimalSigne(const QString& Texte, const QString& Adresse) {
    const QStringView octet = texte::sansBlancs(Texte);
    if (octet.isEmpty() || octet.size() > 2) {
        enregistreErreur(
            Adresse, u"err F4301 à l'adresse $"_s + Adresse +
                         u" : L'octet à convertir en décimal, doit être sur 2 caractères HEXA !"_s +
                         commun().CRLF + u"|          La donnée à traiter est "_s +
                         texte::majuscules(octet));
        return 0;
    }
    std::int32_t valeur = 0;
    for (QChar c : octet)
        valeur = valeur * 16 + poidsChiffreHexa(c);
    return static_cast<std::int16_t>(octetSigne(valeur));
}

std::int16_t F_CodeCaractereApostrophe(const QString& Constante, const QString& Adresse) {
    commun().MessageErreurEnCours.clear();
    const QString debut = u"err "_s;
    const QString milieu = u" à l'adresse $"_s + Adresse + u" : "_s;
    if (!Constante.startsWith(u'\'')) {
        enregistreErreur(Adresse,
                         debut + u"F6101"_s + milieu +
                             u"On essaye de passer en paramètre une valeur ASCII alors que le "_s
                             u"premier caractère n'est pas le signe apostrophe   '   ($27)"_s);
        return 0;
    }
    QStringView forme = Constante;
    if (forme.endsWith(u'\'')) {
        if (forme.size() != 3) {
            enregistreErreur(
                Adresse,
                debut + u"F6102"_s + milieu +
                    u"Pour une déclaration de caractères ASCII entre deux apostrophes  '  ($27)"_s
                    u" il doit y avoir qu'un seul caractère."_s);
            return 0;
        }
        forme.chop(1);
    }
    if (forme.size() != 2) {
        enregistreErreur(
            Adresse, debut + u"F6103"_s + milieu +
                         u"Pour les caractères ASCII déclarés par une apostrophe  '  ($27) "_s
                         u" il doit y avoir qu'un seul caractère après l'apostrophe '  ($27)"_s);
        return 0;
    }
    const char16_t code = forme[1].unicode();
    if (code < 33 || code > 126) {
        enregistreErreur(Adresse,
                         debut + u"F6104"_s + milieu +
                             u"Le caractère ASCII visualisable doit être compris "_s
                             u"dans la plage [033....126] = [$21....$7E] = [\"!\"....\"~\"]."_s);
        return 0;
    }
    return static_cast<std::int16_t>(code);
}

bool F_MotIsole(const QString& Texte, const QString& Mot, std::int16_t Position) {
    const auto caractereDeMot = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    };
    const qsizetype avant = qsizetype(Position) - 2;
    if (avant >= 0 && avant < Texte.size() && caractereDeMot(Texte[avant])) return false;
    const qsizetype apres = qsizetype(Position) - 1 + Mot.size();
    if (apres >= 0 && apres < Texte.size() && caractereDeMot(Texte[apres])) return false;
    return true;
}

} // namespace olbrask
