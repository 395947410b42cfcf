#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>

namespace olbrask {

// The input file as its bytes, each byte one character of the code page; a file far larger
// than any input the check accepts is refused unread, as too large for memory.
platform::FileError F_LectureFichierEntree(const QString& Chemin, QByteArray& Texte);

} // namespace olbrask
