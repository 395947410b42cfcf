#pragma once

#include <QRect>

namespace olbrask::platform {

// Geometry is given in twips; 15 twips make one pixel.
constexpr int twips(int value) {
    return (value + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

} // namespace olbrask::platform
