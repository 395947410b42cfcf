#include "frm_Affich_Assembleur.h"
#include "platform/UserInterface.h"

namespace olbrask {

// Pass 3 starts here with the pass-2 file, which pass 2 has closed after lighting
// its lamp. Until pass 3 is built, the run ends with pass 2's own result: the
// intermediate files stay beside the source and the pointer becomes normal again.
void frm_Affich_Assembleur::SC_Lecture03duFicAAssembler(const QString& ChemNomFicVenantDeLect02) {
    Q_UNUSED(ChemNomFicVenantDeLect02);
    platform::ui().setHourglass(false);
}

} // namespace olbrask
