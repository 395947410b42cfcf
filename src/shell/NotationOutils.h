#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Small pieces shared by the notation functions; not for other callers.
namespace olbrask::notation {

// Removes the first character when it is c.
inline bool retireEnTete(QStringView& texte, char16_t c) {
    if (texte.isEmpty() || texte.front() != c) return false;
    texte = texte.sliced(1);
    return true;
}

// The value of a hexadecimal digit of either case; -1 for any other character.
inline int valeurChiffreHexa(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

inline bool estChiffreHexa(QChar c) {
    return valeurChiffreHexa(c) >= 0;
}

// Other characters count 0: the callers pass hexadecimal digits only.
inline int poidsChiffreHexa(QChar c) {
    const int v = valeurChiffreHexa(c);
    return v < 0 ? 0 : v;
}

inline QChar chiffreHexa(unsigned valeur) {
    return QChar(u"0123456789ABCDEF"[valeur & 0xF]);
}

// The low 4 × digits bits of the value as upper-case digits with leading zeros.
inline QString chiffresHexa(std::uint32_t valeur, int chiffres) {
    QString resultat(chiffres, Qt::Uninitialized);
    QChar* sortie = resultat.data();
    for (int i = chiffres - 1; i >= 0; --i)
        *sortie++ = chiffreHexa(valeur >> (4 * i));
    return resultat;
}

} // namespace olbrask::notation
