#include "CadenceEvenements.h"

#include "platform/UserInterface.h"

namespace olbrask {

void CadenceEvenements::parLigne() {
    if (enRetard()) maintenant();
}

void CadenceEvenements::maintenant() {
    if (redessiner_) redessiner_();
    platform::ui().processEvents();
    derniere_ = Horloge::now();
}

} // namespace olbrask
