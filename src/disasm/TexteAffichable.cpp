#include "TexteAffichable.h"

#include "platform/Cp1252.h"
#include "shell/NotationHexa.h"
#include "shell/OctetEnCaractere.h"

namespace olbrask {

namespace {

bool estControle(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// The control characters of the code page: the bytes below 0x20, 0x7F, and the five
// bytes it leaves undefined, read as the control characters of their value.
bool estControle(char octet) {
    const auto o = static_cast<unsigned char>(octet);
    return o < 0x20 || o == 0x7F || o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D;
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
