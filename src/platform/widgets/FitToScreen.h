#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace olbrask::platform {

// The frame the window manager draws around a window: the real one once the window is
// framed, else that of a window already framed, else a usual title bar and borders.
QMargins frameOf(const QWidget& window);

// The part of its screen a window may cover: the screen less its panels.
QRect availableArea(const QWidget& window);

// Fits a window of fixed size, frame included, into zone (screen coordinates): where the
// zone is smaller the window keeps its layout and its content scrolls, every control
// within reach; where it is large enough nothing changes. The window is fitted again
// once its real frame is known. Its place is its caller's.
void fitInto(QWidget& window, const QRect& zone);

// The size of the window with its frame.
QSize framedSize(const QWidget& window);

// The size the window was built at, before any fitting.
QSize designSize(const QWidget& window);

} // namespace olbrask::platform
