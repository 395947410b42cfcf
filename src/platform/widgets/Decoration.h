#pragma once

#include "platform/Controls.h"

#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace olbrask::platform {

// The fixed parts of a window's drawing, apart from its controls.

// A text in its colour on the window's own ground.
QLabel* fixedText(QWidget* parent, const QString& text, QRect place, Rgb colour, const QFont& font);
// A thin frame drawn behind a group of controls.
QFrame* frameBehind(QWidget* parent, QRect place, Rgb colour);
// A button in the toolkit's light grey, with black text.
void greyButton(QWidget& button);

} // namespace olbrask::platform
