#include "Polices.h"

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

int pointsEnPixels(double points) {
    return static_cast<int>(points * 96 / 72 + 0.5);
}

QFont policeFixe(double points, bool gras) {
    QFont font(u"Courier New"_s);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pointsEnPixels(points));
    font.setBold(gras);
    return font;
}

QFont policeSansSerif(double points, bool gras) {
    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(pointsEnPixels(points));
    font.setBold(gras);
    return font;
}

QFont policeTitre(double points, bool gras) {
    QFont font(u"ISOCPEUR"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsEnPixels(points));
    font.setBold(gras);
    return font;
}

} // namespace olbrask::platform
