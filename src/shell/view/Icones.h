#pragma once

#include <QString>

namespace olbrask {

// The resource path of one of the shell's own pictures ("asm", "hexa", "retour" ...).
QString icone(const QString& nom);

} // namespace olbrask
