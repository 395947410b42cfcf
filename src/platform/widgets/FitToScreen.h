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
// once its real frame is known. Its place is its caller's. The mouse wheel scrolls the
// content only over what does not scroll itself: a list at its end leaves it still.
void fitInto(QWidget& window, const QRect& zone);

// The size of the window with its frame.
QSize framedSize(const QWidget& window);

// The size the window was built at, before any fitting.
QSize designSize(const QWidget& window);
// A window laid out anew at another size: its next fitting takes that one.
void setDesignSize(QWidget& window, QSize design);

// The width a window of that height may take in the zone without scrolling across: the
// zone less the frame and, when the window must scroll down, less the scroll bar.
int widthWithoutScrollingAcross(const QWidget& window, const QRect& zone, int height);

// Scrolls the window, when it scrolls, so that the widget and a margin around it show.
void bringIntoView(QWidget& widget);

} // namespace olbrask::platform
