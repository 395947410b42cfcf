#include "Decoration.h"

#include "ControlWidgets.h"
#include "platform/Couleurs.h"

#include <QFrame>
#include <QLabel>

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

QLabel* fixedText(QWidget* parent, const QString& text, QRect place, Rgb colour,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourOf(colour));
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}

QFrame* frameBehind(QWidget* parent, QRect place, Rgb colour) {
    auto* frame = new QFrame(parent);
    frame->setGeometry(place);
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(u"QFrame { border: 1px solid %1; }"_s.arg(colourOf(colour).name()));
    frame->lower();
    return frame;
}

void greyButton(QWidget& button) {
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, colourOf(couleurs::GrisClair));
    palette.setColor(QPalette::ButtonText, Qt::black);
    button.setPalette(palette);
}

} // namespace olbrask::platform
