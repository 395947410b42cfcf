#pragma once

#include <QString>

namespace olbrask {

// The last line of the errors that should never show: whom to tell.
QString F_LigneContact();

// An item cut short by the end of the input or by a tag: its last bytes are missing.
QString F_MessageFinDeFichier();

} // namespace olbrask
