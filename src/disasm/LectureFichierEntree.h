#pragma once

#include "platform/FileError.h"

#include <QString>

namespace olbrask {

// The input file as one text, a character for each byte; a file far larger than any input
// the check accepts is refused unread, as too large for memory.
platform::FileError F_LectureFichierEntree(const QString& Chemin, QString& Texte);

} // namespace olbrask
