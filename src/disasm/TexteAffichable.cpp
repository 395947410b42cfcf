#include "TexteAffichable.h"

#include "platform/Cp1252.h"
#include "shell/NotationHexa.h"
#include "shell/OctetEnCaractere.h"

namespace olbrask {

namespace {

bool estControle(QChar c) {
    const char16_t u = c.unicode();
    // 00 to 1F, and DEL to 9F: each code fits the two digits F_TexteAffichable asks for.
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// The bytes whose characters are control characters: those below 0x20, 0x7F, and the
// bytes the code page leaves undefined.
bool estControle(char octet) {
    return estControle(QChar(platform::cp1252Char(static_cast<unsigned char>(octet))));
}

} // namespace

bool F_EstAffichable(QByteArrayView Octets) {
    for (char o : Octets)
        if (estControle(o)) return false;
    return true;
}

QString F_TexteAffichable(QByteArrayView Octets) {
    return F_TexteAffichable(platform::decodeCp1252(Octets));
}

bool F_EstAffichable(QStringView Texte) {
    for (QChar c : Texte)
        if (estControle(c)) return false;
    return true;
}

QString F_TexteAffichable(QStringView Texte) {
    if (F_EstAffichable(Texte)) return Texte.toString();
    QString affichable;
    affichable.reserve(Texte.size());
    for (QChar c : Texte)
        affichable += estControle(c)
                          ? F_OctetHexaEnCaractere(F_ValeurEnHexa2(c.unicode()), QString())
                          : QString(c);
    return affichable;
}

} // namespace olbrask
