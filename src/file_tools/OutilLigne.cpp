#include "OutilLigne.h"

#include "shell/OctetEnCaractere.h"

namespace olbrask {

ConversionLigne convertirLigne(QStringView Ligne) {
    ConversionLigne resultat;
    resultat.SansEspaces.reserve(Ligne.size());
    QString groupe;
    bool secondDeLaSuite = false;
    for (QChar c : Ligne) {
        if (c == u' ') {
            secondDeLaSuite = false;
            continue;
        }
        resultat.SansEspaces.append(c);
        groupe.append(c);
        if (!secondDeLaSuite) {
            secondDeLaSuite = true;
            continue;
        }
        // A group of three is no byte: it is left out without an error, so that typing
        // never fills the error table.
        if (groupe.size() == 2) resultat.Caracteres += F_OctetHexaEnCaractere(groupe, QString());
        groupe.clear();
        secondDeLaSuite = false;
    }
    return resultat;
}

} // namespace olbrask
