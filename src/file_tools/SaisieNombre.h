#pragma once

#include <QString>
#include <cmath>

namespace olbrask {

// A number box as the jobs read it: empty once its blanks are taken off, not a
// number, or a number (rounding is left to the caller: most refuse a fraction).
struct SaisieNombre {
    enum class Etat { Vide, NonNumerique, Nombre };
    Etat etat = Etat::Vide;
    double valeur = 0;

    bool estNombre() const { return etat == Etat::Nombre; }
    // The number rounded to a whole one, a half to the even neighbour: what the checks
    // compare with 0 and with each other.
    double arrondi() const { return std::nearbyint(valeur); }
    // A whole number from Mini to Maxi.
    bool entierEntre(int Mini, int Maxi) const;
    // The whole number, for a box that passed entierEntre.
    int entier() const { return static_cast<int>(valeur); }
};

SaisieNombre lireSaisieNombre(const QString& Texte);

} // namespace olbrask
