#pragma once

#include <QPixmap>
#include <QString>

namespace olbrask {

// One of the program's own pictures ("asm", "hexa", "retour" ...), drawn at size × size.
QPixmap icone(const QString& nom, int taille = 32);

} // namespace olbrask
