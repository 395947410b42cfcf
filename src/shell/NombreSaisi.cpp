#include "NombreSaisi.h"

#include "platform/Texte.h"

#include <QLocale>
#include <cmath>

namespace olbrask {

std::optional<double> lireNombreSaisi(const QString& s) {
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype chiffres = 0;
    bool separateur = false;
    for (; i < s.size(); ++i) {
        if (texte::estChiffre(s[i])) {
            ++chiffres;
        } else if ((s[i] == u'.' || s[i] == u',') && !separateur) {
            separateur = true;
        } else {
            return std::nullopt;
        }
    }
    if (chiffres == 0) return std::nullopt;
    QString texte = s;
    texte.replace(u',', u'.');
    bool lu = false;
    const double nombre = QLocale::c().toDouble(texte, &lu);
    if (lu) return nombre;
    return texte.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL; // beyond a double's range
}

} // namespace olbrask
