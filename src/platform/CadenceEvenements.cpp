#include "CadenceEvenements.h"

#include "UserInterface.h"

namespace olbrask {

void CadenceEvenements::maintenant() {
    if (redessiner_) redessiner_();
    platform::ui().processEvents();
    derniere_ = Horloge::now();
}

} // namespace olbrask
