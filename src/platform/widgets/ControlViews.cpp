#include "ControlViews.h"

#include <QMouseEvent>
#include <QPainter>

namespace olbrask::platform {

QColor toQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

namespace {

bool sameLabel(const Label& a, const Label& b) {
    return a.Caption == b.Caption && a.Visible == b.Visible && a.BackColor == b.BackColor &&
           a.ForeColor == b.ForeColor;
}

} // namespace

// ---- LabelView ----

LabelView::LabelView(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
}

void LabelView::apply(const Label& state) {
    if (shown_ && sameLabel(*shown_, state)) return;
    if (!shown_ || shown_->Caption != state.Caption) setText(state.Caption);
    if (!shown_ || shown_->BackColor != state.BackColor || shown_->ForeColor != state.ForeColor) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, toQColor(state.BackColor));
        colours.setColor(QPalette::WindowText, toQColor(state.ForeColor));
        setPalette(colours);
    }
    if (!shown_ || shown_->Visible != state.Visible) setVisible(state.Visible);
    shown_ = state;
}

void LabelView::mouseMoveEvent(QMouseEvent* event) {
    if (MouseMove) MouseMove(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

// ---- LineView ----

LineView::LineView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineView::apply(const Line& state) {
    if (state.BorderColor != shown_.BorderColor) {
        shown_.BorderColor = state.BorderColor;
        update();
    }
    if (isHidden() == state.Visible) setVisible(state.Visible);
}

void LineView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), toQColor(shown_.BorderColor));
}

// ---- ShapeView ----

ShapeView::ShapeView(QWidget* parent) : QWidget(parent) {}

void ShapeView::apply(const Shape& state) {
    if (state.FillColor != shown_.FillColor) {
        shown_.FillColor = state.FillColor;
        update();
    }
    if (isHidden() == state.Visible) setVisible(state.Visible);
}

void ShapeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(toQColor(shown_.FillColor));
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// ---- ImageView ----

ImageView::ImageView(QWidget* parent, const QPixmap& picture) : QLabel(parent) {
    setPixmap(picture);
    setCursor(Qt::PointingHandCursor);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && Click) Click();
}

// ---- Buttons ----

void apply(QPushButton& view, const CommandButton& state) {
    if (view.text() != state.Caption) view.setText(state.Caption);
    if (view.isEnabled() != state.Enabled) view.setEnabled(state.Enabled);
    if (view.isHidden() == state.Visible) view.setVisible(state.Visible);
}

void apply(QRadioButton& view, const OptionButton& state) {
    if (view.text() != state.Caption) view.setText(state.Caption);
    if (view.isChecked() != state.Value) view.setChecked(state.Value);
    if (view.isEnabled() != state.Enabled) view.setEnabled(state.Enabled);
}

// ---- TextBoxView ----

TextBoxView::TextBoxView(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { edited(text); });
}

void TextBoxView::apply(const TextBox& state) {
    maxLength_ = state.MaxLength;
    if (text() != state.Text) setText(state.Text);
    accepted_ = state.Text;
    if (isEnabled() != state.Enabled) setEnabled(state.Enabled);
    if (isHidden() == state.Visible) setVisible(state.Visible);
}

void TextBoxView::edited(const QString& text) {
    if (maxLength_ > 0 && text.size() > maxLength_ && text.size() > accepted_.size()) {
        // What the typing or the paste added beyond the maximum is refused.
        const int cursor = cursorPosition() - int(text.size() - accepted_.size());
        setText(accepted_);
        setCursorPosition(qMax(0, cursor));
        return;
    }
    accepted_ = text;
    if (Change) Change(text);
}

} // namespace olbrask::platform
