#pragma once

// Every notation function in one include: hexadecimal, binary and octal texts,
// signed bytes, character constants, date-time stamps and display characters.
#include "Horodatage.h"
#include "NotationBinaire.h"
#include "NotationHexa.h"
#include "OctetEnCaractere.h"
