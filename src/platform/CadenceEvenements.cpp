#include "CadenceEvenements.h"

#include "UserInterface.h"

namespace olbrask {

void CadenceEvenements::parLigne() {
    if (aRedessiner()) maintenant();
}

bool CadenceEvenements::aRedessiner() {
    // The clock is read every few steps only: a step takes far less than the interval.
    return ++pas_ % pasParLecture == 0 && enRetard();
}

void CadenceEvenements::maintenant() {
    if (redessiner_) redessiner_();
    platform::ui().processEvents();
    derniere_ = Horloge::now();
}

} // namespace olbrask
