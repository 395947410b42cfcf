#include "SaisieNombre.h"

#include "platform/Texte.h"
#include "shell/NombreSaisi.h"

#include <cmath>

namespace olbrask {

bool SaisieNombre::entierEntre(int Mini, int Maxi) const {
    return estNombre() && std::floor(valeur) == valeur && valeur >= Mini && valeur <= Maxi;
}

SaisieNombre lireSaisieNombre(const QString& Texte) {
    const QString net = texte::texteSansBlancs(Texte);
    if (net.isEmpty()) return {};
    const std::optional<double> nombre = lireNombreSaisi(net);
    if (!nombre) return {SaisieNombre::Etat::NonNumerique, 0};
    return {SaisieNombre::Etat::Nombre, *nombre};
}

} // namespace olbrask
