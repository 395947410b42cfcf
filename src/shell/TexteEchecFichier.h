#pragma once

#include "platform/FileError.h"

#include <QString>

namespace olbrask {

// "Code : Erreur n° " and the number, the description, "Fichier concerné : " and the
// file: the form of A150 (a pass's file that cannot be opened or read) and of D065 (a
// file of the disassembly that cannot be read or written whole).
QString F_TexteEchecFichier(const QString& Code, const platform::FileError& Erreur,
                            const QString& Chemin);
// "Code : " and the description, then what stands before the number and the number: the
// form of a drive or directory that cannot be read (A053, D060, T001, ...) and of the
// assembler's outputs that cannot be opened.
QString F_TexteEchecAcces(const QString& Code, const platform::FileError& Erreur,
                          const QString& TexteNumero);

} // namespace olbrask
