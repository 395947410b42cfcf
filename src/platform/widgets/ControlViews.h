#pragma once

#include "platform/Controls.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <optional>

// The toolkit's drawing of the control states of Controls.h. Each view redraws only
// when its state changed, so a handler's refresh of a whole window stays cheap.
namespace olbrask::platform {

QColor toQColor(Rgb colour);

class LabelView : public QLabel {
public:
    explicit LabelView(QWidget* parent);
    void apply(const Label& state);

    // Set: the pointer moving over the label raises it, with the position in the label.
    std::function<void(QPoint)> MouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::optional<Label> shown_;
};

// A line drawn as a filled bar the size of the widget.
class LineView : public QWidget {
public:
    explicit LineView(QWidget* parent);
    void apply(const Line& state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Line shown_; // the colour drawn
};

// A round lamp.
class ShapeView : public QWidget {
public:
    explicit ShapeView(QWidget* parent);
    void apply(const Shape& state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shown_; // the colour drawn
};

// A picture that can be clicked.
class ImageView : public QLabel {
public:
    ImageView(QWidget* parent, const QPixmap& picture);
    std::function<void()> Click;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

void apply(QPushButton& view, const CommandButton& state);
void apply(QRadioButton& view, const OptionButton& state);

// A text box whose maximum length refuses typing beyond it but, unlike the toolkit's
// own, keeps a longer text that was already there.
class TextBoxView : public QLineEdit {
public:
    explicit TextBoxView(QWidget* parent);
    void apply(const TextBox& state);

    // The user changed the text.
    std::function<void(const QString&)> Change;

private:
    void edited(const QString& text);

    int maxLength_ = 0;
    QString accepted_;
};

} // namespace olbrask::platform
