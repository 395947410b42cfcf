#include "NotationHexa.h"

#include "ModuleCommun.h"
#include "NotationOutils.h"
#include "NotationSignee.h"
#include "platform/Texte.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using namespace notation;

namespace {

// True for n upper-case hexadecimal digits and nothing else: the text is its own form.
bool dejaNormal(const QString& Texte, qsizetype n) {
    if (Texte.size() != n) return false;
    for (QChar c : Texte)
        if (hexa::chiffreMajuscule(c) < 0) return false;
    return true;
}

// Laid out on the stack, then made a text at once; most texts, the evaluator's four
// digits, come back as they are, without new room.
QString normaliseHexa(const QString& Texte, qsizetype n) {
    if (dejaNormal(Texte, n)) return Texte;
    QStringView reste = texte::sansBlancs(Texte);
    const bool dollar = retireEnTete(reste, u'$');
    QChar resultat[5];
    QChar* sortie = resultat;
    if (dollar) *sortie++ = u'$';
    for (qsizetype i = reste.size(); i < n; ++i)
        *sortie++ = u'0';
    for (QChar c : reste.right(n))
        *sortie++ = texte::majuscule(c);
    return QString(resultat, sortie - resultat);
}

bool tousChiffresHexa(QStringView reste, bool blancsPermis) {
    for (QChar c : reste)
        if (hexa::chiffre(c) < 0 && !(blancsPermis && c == u' ')) return false;
    return true;
}

// Digits read left to right, each character weighing 16 times its right neighbour.
std::int32_t valeurHexa(QStringView chiffres) {
    std::int32_t valeur = 0;
    for (QChar c : chiffres)
        valeur = valeur * 16 + poidsChiffreHexa(c);
    return valeur;
}

// Prepared, one "$" removed, then one "-" taken as the sign.
QStringView sansDollarNiSigne(QStringView Texte, int& signe) {
    QStringView reste = texte::sansBlancs(Texte);
    retireEnTete(reste, u'$');
    signe = retireEnTete(reste, u'-') ? -1 : 1;
    return reste;
}

} // namespace

QString F_NormaliseHexa2(const QString& Texte) {
    return normaliseHexa(Texte, 2);
}

QString F_NormaliseHexa4(const QString& Texte) {
    if (texte::sansBlancs(Texte).isEmpty()) return QString();
    return normaliseHexa(Texte, 4);
}

QString F_ValeurEnHexa2(std::int32_t Valeur) {
    return chiffresHexa(static_cast<std::uint32_t>(Valeur), 2);
}

QString F_ValeurEnHexa4(std::int32_t Valeur) {
    return chiffresHexa(static_cast<std::uint32_t>(Valeur), 4);
}

QString F_ValeurEnHexa8(std::int32_t Valeur) {
    return chiffresHexa(static_cast<std::uint32_t>(Valeur), 8);
}

bool F_EstHexa(QStringView Texte) {
    return F_LectureHexa(Texte).hexa;
}

LectureHexa F_LectureHexa(QStringView Texte) {
    int signe = 1;
    const QStringView reste = sansDollarNiSigne(Texte, signe);
    LectureHexa lue{true, reste.size(), 0};
    for (QChar c : reste) {
        const int v = hexa::chiffre(c);
        if (v < 0) return {false, 0, 0};
        if (lue.chiffres <= 4) lue.valeur = lue.valeur * 16 + v;
    }
    lue.valeur *= signe;
    return lue;
}

bool F_EstHexaOuEspace(const QString& Texte) {
    QStringView reste = texte::sansBlancs(Texte);
    retireEnTete(reste, u'$');
    return tousChiffresHexa(reste, true);
}

std::int32_t F_HexaEnValeur(QStringView Texte, const QString& Adresse) {
    // The addresses of the passes: four digits, nothing to prepare.
    if (const int mot = hexa::mot(Texte); mot >= 0) return mot;
    int signe = 1;
    const QStringView reste = sansDollarNiSigne(Texte, signe);
    if (reste.size() > 4) {
        ModuleCommun& m = commun();
        m.MessageErreurEnCours = u"err F4101 à l'adresse $"_s + Adresse +
                                 u" : La valeur Hexa passé en paramètre est supérieure à FFFF !"_s;
        S_AjoutErreur(m.NumLigneEnCours, QString(), m.MessageErreurEnCours);
        return 0;
    }
    return signe * valeurHexa(reste);
}

std::int16_t F_OctetHexaEnValeurSignee(const QString& Texte) {
    int signe = 1;
    const QStringView reste = sansDollarNiSigne(Texte, signe);
    return static_cast<std::int16_t>(signe * valeurHexa(reste.right(2)));
}

std::int16_t F_MotHexaEnDecimalSigne(const QString& Texte) {
    QStringView reste = texte::sansBlancs(Texte);
    retireEnTete(reste, u'$');
    // Fewer than 4 characters are padded on the left, which leaves the value as it is.
    const std::int32_t mot = valeurHexa(reste.left(4));
    return static_cast<std::int16_t>(motSigne(mot));
}

QString F_SupprimeEspacesEtTirets(const QString& Texte) {
    QString resultat;
    const QStringView reste = texte::sansBlancs(Texte);
    resultat.reserve(reste.size());
    for (QChar c : reste)
        if (c != u' ' && c != u'-') resultat += c;
    return resultat;
}

QString F_Hexa5BitsSigne(std::int16_t& Valeur) {
    if (Valeur >= -16 && Valeur <= -1) Valeur = static_cast<std::int16_t>(Valeur + 32);
    return QString::number(static_cast<std::uint16_t>(Valeur), 16).toUpper();
}

QString F_CompleteZerosAGauche(const QString& Texte, std::int16_t Largeur) {
    return Texte.rightJustified(Largeur, u'0');
}

} // namespace olbrask
