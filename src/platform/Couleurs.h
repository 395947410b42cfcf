#pragma once

#include "Controls.h"

// The colours the windows name, one value for each name.
namespace olbrask::couleurs {

constexpr platform::Rgb Noir = platform::rgb(0, 0, 0);
constexpr platform::Rgb Blanc = platform::rgb(255, 255, 255);
constexpr platform::Rgb Gris = platform::rgb(128, 128, 128);
constexpr platform::Rgb GrisClair = platform::rgb(192, 192, 192);
constexpr platform::Rgb Rouge = platform::rgb(255, 0, 0);      // a lamp lit
constexpr platform::Rgb RougeSombre = platform::rgb(64, 0, 0); // a lamp off
constexpr platform::Rgb Orange = platform::rgb(255, 128, 0);
constexpr platform::Rgb Jaune = platform::rgb(255, 255, 0);
constexpr platform::Rgb JauneClair = platform::rgb(255, 255, 128);
constexpr platform::Rgb JaunePale = platform::rgb(255, 255, 192);
constexpr platform::Rgb Vert = platform::rgb(0, 192, 0);
constexpr platform::Rgb Cyan = platform::rgb(0, 255, 255);
constexpr platform::Rgb Sarcelle = platform::rgb(0, 128, 128);
constexpr platform::Rgb SarcelleSombre = platform::rgb(0, 64, 64); // the displays' ground
constexpr platform::Rgb Pourpre = platform::rgb(128, 0, 128);

} // namespace olbrask::couleurs
