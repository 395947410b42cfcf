#pragma once

#include "platform/FileError.h"

#include <QString>

namespace olbrask {

// "Code : Erreur n° " and the number, the description, "Fichier concerné : " and the
// file: the form of A150 (a pass's file that cannot be opened or read) and of D065 (a
// file of the disassembly that cannot be read or written whole).
QString F_TexteEchecFichier(const QString& Code, const platform::FileError& Erreur,
                            const QString& Chemin);

} // namespace olbrask
