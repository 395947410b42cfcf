#pragma once

#include "platform/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <vector>

namespace olbrask::platform {

// Every window of the program: a title bar with its close box, and a fixed size.
inline constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// The Tab key goes through the widgets in this order.
void tabOrder(const std::vector<QWidget*>& widgets);

QColor colourOf(Rgb colour);
// Gives a widget its colours: text on background.
void applyColours(QWidget& widget, Rgb fore, Rgb back);

// Each widget draws one control state of Controls.h and tells its window of the
// user's action through its function; the window runs the handler (guarded) and
// then redraws every control with refresh().

class LabelWidget : public QLabel {
public:
    LabelWidget(Label& state, QWidget* parent);
    void refresh();
    std::function<void()> Clicked;
    // Set: the pointer moving over the label tells its position in the label.
    void setMouseMove(std::function<void(QPoint)> handler);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<void(QPoint)> mouseMove_;
    Label& state_;
};

// Its maximum length refuses typing beyond it but, unlike the toolkit's own, keeps a
// longer text that a handler put there.
class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget(TextBox& state, QWidget* parent);
    void refresh();
    // Runs once the focus change is over, before the input that comes with it.
    std::function<void()> LostFocus;
    // The user changed the text (typing, pasting, cutting).
    std::function<void()> Change;
    std::function<void()> Clicked;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void edited(const QString& text);

    TextBox& state_;
    int focusRequests_ = 0; // the requests already given
};

// A check box whose caption wraps over several lines; a click on the caption
// toggles it too. A run of blanks in the caption, which only broke its line in a box of
// another width, shows as one blank: the caption wraps where the box needs it.
class CheckBoxWidget : public QWidget {
public:
    CheckBoxWidget(CheckBox& state, Rgb back, QWidget* parent);
    void refresh();
    void setCaptionFont(const QFont& font);
    std::function<void()> Clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void toggledByUser(bool checked);

    CheckBox& state_;
    Rgb back_;
    QCheckBox* box_;
    QLabel* caption_;
    QString shownCaption_; // the state's caption as last drawn
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(CommandButton& state, QWidget* parent);
    void refresh();
    std::function<void()> Clicked;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        refresh();
    }
    // Enter clicks the button that has the focus, in every window.
    void keyPressEvent(QKeyEvent* event) override;
    // The focus shows as a frame inside the button's edge.
    void paintEvent(QPaintEvent* event) override;
    // Enter that no other control of the window took, for the default button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommandButton& state_;
    bool watching_ = false;
};

// One button of a group of option buttons (the group is the parent widget).
class OptionButtonWidget : public QRadioButton {
public:
    OptionButtonWidget(OptionButton& state, QWidget* parent);
    void refresh();
    // The user chose this button.
    std::function<void()> Clicked;

private:
    OptionButton& state_;
};

// A line drawn as a bar that fills the widget; the pointer goes through it.
class LineWidget : public QWidget {
public:
    LineWidget(Line& state, QWidget* parent);
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Line& state_;
    Rgb drawn_;
};

// A round shape used as a lamp.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(Shape& state, QWidget* parent);
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape& state_;
    Rgb drawn_;
};

// A picture from the resources that answers a click.
class ImageWidget : public QLabel {
public:
    ImageWidget(Image& state, const QString& resource, QWidget* parent);
    void refresh();
    std::function<void()> Clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Image& state_;
    QString resource_;
};

} // namespace olbrask::platform
