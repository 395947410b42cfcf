#include "Fonts.h"

namespace olbrask::platform {

QFont fontInPoints(const QString& family, double points, bool bold, QFont::StyleHint hint) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(static_cast<int>(points * 96 / 72 + 0.5));
    font.setBold(bold);
    return font;
}

QFont courierNew(double points, bool bold) {
    return fontInPoints(QStringLiteral("Courier New"), points, bold, QFont::TypeWriter);
}

} // namespace olbrask::platform
