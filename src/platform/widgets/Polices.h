#pragma once

#include <QFont>

namespace olbrask::platform {

// Sizes in points as the windows give them, drawn at 96 pixels an inch like their
// twips, whatever the screen's resolution.
int pointsEnPixels(double points);

// "Courier New", or the host's fixed-pitch font when it lacks it.
QFont policeFixe(double points, bool gras = false);
// "MS Sans Serif", or a narrow sans-serif font when the host lacks it.
QFont policeSansSerif(double points, bool gras = false);
// "ISOCPEUR", the titles' font, or the host's sans-serif font when it lacks it.
QFont policeTitre(double points, bool gras = false);

} // namespace olbrask::platform
