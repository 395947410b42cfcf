#pragma once

#include <QFont>
#include <QString>

namespace olbrask::platform {

// Sizes in points as the windows give them, drawn at 96 pixels an inch like their
// twips, whatever the screen's resolution.
inline int pixelsDePoints(double points) {
    return static_cast<int>(points * 96 / 72 + 0.5);
}

inline QFont policeCourier(double points, bool gras = false) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixelsDePoints(points));
    font.setBold(gras);
    return font;
}

inline QFont policeSansSerif(double points, bool gras = false) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(pixelsDePoints(points));
    font.setBold(gras);
    return font;
}

} // namespace olbrask::platform
