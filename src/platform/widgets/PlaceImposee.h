#pragma once

#include <QPoint>

namespace olbrask::platform {

// A window whose own rules give its place on the screen (its top left corner, say):
// whoever places windows puts it there.
class PlaceImposee {
public:
    virtual ~PlaceImposee() = default;
    // The place of the window's frame, in screen coordinates.
    virtual QPoint placeImposee() const = 0;
};

} // namespace olbrask::platform
