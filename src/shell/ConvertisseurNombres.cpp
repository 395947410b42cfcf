#include "ConvertisseurNombres.h"

#include "ModuleCommun.h"
#include "NombreSaisi.h"
#include "NotationBinaire.h"
#include "NotationHexa.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"

#include <cmath>
#include <optional>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

LectureSaisie lectureHexa(const QString& s) {
    const QString& crlf = commun().CRLF;
    if (s.size() > 4)
        return {u"P002 : [A] Conversion HEXA --> DECIMAL"_s + crlf +
                    u"La saisie ne doit pas dépasser 4 caractères HEXA !"_s,
                0,
                {}};
    const QString chiffres = s.rightJustified(4, u'0');
    for (QChar c : chiffres)
        if (hexa::chiffreMajuscule(c) < 0)
            return {u"P003 : La saisie n'est pas en HEXADECIMAL"_s, 0, {}};
    ModuleCommun& m = commun();
    m.MessageErreurEnCours.clear();
    const std::int32_t valeur = F_HexaEnValeur(chiffres, QString());
    if (!m.MessageErreurEnCours.isEmpty()) {
        const QString message = u"P004 : "_s + m.MessageErreurEnCours;
        m.MessageErreurEnCours.clear();
        return {message, 0, {}};
    }
    return {{}, valeur, {}};
}

LectureSaisie lectureOctal(const QString& s) {
    const std::optional<double> nombre = lireNombreSaisi(s);
    if (!nombre) return {u"P005 : La saisie n'est pas numérique"_s, 0, {}};
    if (*nombre > 177777)
        return {u"P006 : La saisie ne peut pas être supérieur à 177 777 !"_s, 0, {}};
    for (QChar c : s)
        if (c < u'0' || c > u'7')
            return {u"P007 : La saisie n'est pas en OCTAL,"_s + commun().CRLF +
                        u"Un des chiffres est suppérieur à 7"_s,
                    0,
                    {}};
    QString chiffres = s;
    return {{}, F_OctalEnDecimal(chiffres).toInt(), s};
}

LectureSaisie lectureBinaire(const QString& s) {
    for (QChar c : s)
        if (c != u'0' && c != u'1')
            return {u"P008 : Seul les chiffres 0 et 1 sont autorisés !"_s, 0, {}};
    QString chiffres = s;
    return {{}, F_BinaireEnDecimal(chiffres).toInt(), {}};
}

LectureSaisie lectureDecimal(const QString& s) {
    const QString nonNumerique = u"P009 : La saisie n'est pas numérique !"_s;
    const std::optional<double> nombre = lireNombreSaisi(s);
    if (!nombre) return {nonNumerique, 0, {}};
    if (*nombre > 65535) return {u"P010 : La saisie ne peut pas être supérieur à 65535 !"_s, 0, {}};
    // Below 0 no display, lamp or memory cell has a meaning.
    if (*nombre < 0) return {nonNumerique, 0, {}};
    // The default rounding takes a half to the even integer.
    return {{}, static_cast<std::int32_t>(std::nearbyint(*nombre)), {}};
}

// The text cut before its last 3 characters by one blank, then two blanks.
QString enMilliers(const QString& texte) {
    if (texte.size() < 4) return texte + u"  "_s;
    return texte.left(texte.size() - 3) + u' ' + texte.right(3) + u"  "_s;
}

} // namespace

LectureSaisie lectureSaisieConvertisseur(BaseSaisie Base, const QString& s) {
    if (s.isEmpty()) return {u"P001 : Veuillez saisir une valeur !"_s, 0, {}};
    switch (Base) {
    case BaseSaisie::Hexa:
        return lectureHexa(s);
    case BaseSaisie::Octal:
        return lectureOctal(s);
    case BaseSaisie::Binaire:
        return lectureBinaire(s);
    case BaseSaisie::Decimal:
        return lectureDecimal(s);
    }
    return {};
}

AffichagesConversion affichagesConversion(std::int32_t Valeur, const QString& TexteOctal) {
    AffichagesConversion a;
    const QString hexa = QString::number(Valeur, 16).toUpper();
    const QString h = hexa.rightJustified(4, u'0');
    a.Hexa = h.left(2) + u' ' + h.right(2) + u"  "_s;
    const bool huitBits = hexa.size() <= 2;
    a.NbBits = huitBits ? u"8 Bits"_s : u"16 Bits"_s;
    a.HexaSigne = huitBits ? F_NormaliseHexa2(hexa) : F_NormaliseHexa4(hexa);
    const std::int32_t moitie = huitBits ? 128 : 32768;
    const bool negatif = Valeur >= moitie;
    a.Signe = negatif ? u"Négatif"_s : u"Positif"_s;
    a.DecimalSigne = QString::number(negatif ? Valeur - 2 * moitie : Valeur);
    a.Octal = enMilliers(TexteOctal.isEmpty() ? QString::number(Valeur, 8) : TexteOctal);
    const QString bits = QString::number(Valeur, 2).rightJustified(16, u'0');
    a.Binaire =
        bits.mid(0, 4) + u' ' + bits.mid(4, 4) + u' ' + bits.mid(8, 4) + u' ' + bits.mid(12, 4);
    a.Decimal = enMilliers(QString::number(Valeur));
    a.MarqueAdresse = a.Hexa.trimmed();
    a.Case = Valeur / 1024;
    for (int i = 0; i < 4; ++i)
        a.Chiffres[static_cast<std::size_t>(i)] = h[i];
    return a;
}

std::uint8_t segmentsAllumes(QChar Chiffre) {
    // One row per digit 0 to F: the segments a to g of the display.
    static constexpr std::uint8_t a = 1, b = 2, c = 4, d = 8, e = 16, f = 32, g = 64;
    static constexpr std::uint8_t segments[16] = {
        a | b | c | d | e | f,     // 0
        b | c,                     // 1
        a | b | d | e | g,         // 2
        a | b | c | d | g,         // 3
        b | c | f | g,             // 4
        a | c | d | f | g,         // 5
        a | c | d | e | f | g,     // 6
        a | b | c,                 // 7
        a | b | c | d | e | f | g, // 8
        a | b | c | d | f | g,     // 9
        a | b | c | e | f | g,     // A
        c | d | e | f | g,         // B
        a | d | e | f,             // C
        b | c | d | e | g,         // D
        a | d | e | f | g,         // E
        a | e | f | g,             // F
    };
    const int valeur = hexa::chiffre(Chiffre);
    return valeur < 0 ? 0 : segments[valeur];
}

} // namespace olbrask
