#pragma once

#include <QFont>
#include <QString>

namespace olbrask::platform {

// A font of the windows' tables, its size in points drawn at 96 pixels an inch like
// their twips, whatever the screen's resolution. The hint finds a near font on a
// host that lacks the family.
QFont fontInPoints(const QString& family, double points, bool bold = false,
                   QFont::StyleHint hint = QFont::AnyStyle);
// "Courier New", or the host's nearest fixed-pitch font.
QFont courierNew(double points, bool bold = false);

} // namespace olbrask::platform
