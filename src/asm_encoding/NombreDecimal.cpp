#include "NombreDecimal.h"

#include "platform/Texte.h"
#include "shell/NotationHexa.h"

namespace olbrask::encodage {

namespace {

constexpr std::int64_t Plafond = std::int64_t{1} << 62;

} // namespace

std::optional<std::int64_t> F_LireDecimal(QStringView texte, bool avecFraction) {
    texte = texte::sansBlancs(texte);
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == u'+' || texte[i] == u'-')) negatif = texte[i++] == u'-';

    std::int64_t entier = 0;
    int chiffres = 0;
    for (; i < texte.size() && texte::estChiffre(texte[i]); ++i, ++chiffres)
        entier = entier >= Plafond / 10 ? Plafond : entier * 10 + (texte[i].unicode() - u'0');

    bool arrondiHaut = false;
    if (avecFraction && i < texte.size() && texte[i] == u'.') {
        ++i;
        int premier = -1;
        bool resteNonNul = false;
        for (; i < texte.size() && texte::estChiffre(texte[i]); ++i, ++chiffres) {
            const int c = texte[i].unicode() - u'0';
            if (premier < 0)
                premier = c;
            else if (c != 0)
                resteNonNul = true;
        }
        arrondiHaut = premier > 5 || (premier == 5 && (resteNonNul || entier % 2 != 0));
    }
    if (chiffres == 0 || i != texte.size()) return std::nullopt;
    if (arrondiHaut && entier < Plafond) ++entier;
    return negatif ? -entier : entier;
}

QString F_HexaDeuxOuQuatreChiffres(std::int64_t valeur) {
    // The range of every caller: the digits straight from the value.
    if (valeur >= 0 && valeur <= 0xFFFF) {
        const auto v = static_cast<std::int32_t>(valeur);
        return QStringView(valeur > 255 ? hexa4(v) : hexa2(v)).toString();
    }
    const QString hexa = QString::number(valeur, 16).toUpper();
    return valeur > 255 ? F_NormaliseHexa4(hexa) : F_NormaliseHexa2(hexa);
}

} // namespace olbrask::encodage
