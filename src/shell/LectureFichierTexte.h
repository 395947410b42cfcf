#pragma once

#include <QString>

namespace olbrask {

// The whole text file, each line followed by CR LF; what cannot be read adds nothing.
QString F_LectureFichierTexte(const QString& Chemin);

} // namespace olbrask
