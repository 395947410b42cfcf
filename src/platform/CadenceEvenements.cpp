#include "CadenceEvenements.h"

#include "UserInterface.h"

namespace olbrask {

void CadenceEvenements::parLigne() {
    // The clock is read every few lines only: a line takes far less than the interval.
    if (++lignes_ % lignesParLecture != 0) return;
    if (enRetard()) maintenant();
}

void CadenceEvenements::maintenant() {
    if (redessiner_) redessiner_();
    platform::ui().processEvents();
    derniere_ = Horloge::now();
}

} // namespace olbrask
