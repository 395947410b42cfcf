#pragma once

#include <QString>

namespace olbrask {

// The display character of a byte of 2 hexadecimal digits ("¯" for a byte that has
// none). Another length records F4001 and gives ""; a character that is not a
// hexadecimal digit gives "" without error.
QString F_OctetHexaEnCaractere(const QString& Texte, const QString& Adresse);

} // namespace olbrask
