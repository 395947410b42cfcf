#include "ControlWidgets.h"

#include "AfterFocusChange.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

void tabOrder(const std::vector<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // A control drawn by several widgets takes the focus through the one it names.
        while (widget->focusProxy())
            widget = widget->focusProxy();
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QColor colourOf(Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

void applyColours(QWidget& widget, Rgb fore, Rgb back) {
    // Windows redraw every control after each handler: only a change costs anything.
    if (widget.autoFillBackground() && widget.palette().color(QPalette::Window) == colourOf(back) &&
        widget.palette().color(QPalette::WindowText) == colourOf(fore))
        return;
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colourOf(fore));
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, colourOf(back));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// ---- LabelWidget ----

LabelWidget::LabelWidget(Label& state, QWidget* parent) : QLabel(parent), state_(state) {
    refresh();
}

void LabelWidget::refresh() {
    if (text() != state_.Caption) setText(state_.Caption);
    applyColours(*this, state_.ForeColor, state_.BackColor);
    setVisible(state_.Visible);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (Clicked && event->button() == Qt::LeftButton) Clicked();
}

void LabelWidget::setMouseMove(std::function<void(QPoint)> handler) {
    mouseMove_ = std::move(handler);
    setMouseTracking(static_cast<bool>(mouseMove_));
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    if (mouseMove_) mouseMove_(event->position().toPoint());
}

// ---- TextBoxWidget ----

TextBoxWidget::TextBoxWidget(TextBox& state, QWidget* parent) : QLineEdit(parent), state_(state) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { edited(text); });
    refresh();
}

void TextBoxWidget::refresh() {
    if (text() != state_.Text) setText(state_.Text);
    setEnabled(state_.Enabled);
    setVisible(state_.Visible);
    if (focusRequests_ != state_.DemandesFocus) {
        focusRequests_ = state_.DemandesFocus;
        setFocus(Qt::OtherFocusReason);
        setSelection(state_.SelStart, state_.SelLength);
    }
}

void TextBoxWidget::edited(const QString& text) {
    const int limit = state_.MaxLength > 0 ? state_.MaxLength : 32767;
    if (text.size() > limit && text.size() > state_.Text.size()) {
        // What the typing or the paste added beyond the maximum is refused.
        const int cursor = cursorPosition() - int(text.size() - state_.Text.size());
        setText(state_.Text);
        setCursorPosition(qMax(0, cursor));
        return;
    }
    state_.Text = text;
    if (Change) Change();
}

void TextBoxWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (LostFocus) afterFocusChange(*this, event->reason(), LostFocus);
}

void TextBoxWidget::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (Clicked && event->button() == Qt::LeftButton) Clicked();
}

// ---- CheckBoxWidget ----

CheckBoxWidget::CheckBoxWidget(CheckBox& state, Rgb back, QWidget* parent)
    : QWidget(parent), state_(state), back_(back), box_(new QCheckBox(this)),
      caption_(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(box_, 0, Qt::AlignVCenter);
    layout->addWidget(caption_, 1);
    caption_->setWordWrap(true);
    setFocusProxy(box_);
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) { toggledByUser(checked); });
    refresh();
}

void CheckBoxWidget::toggledByUser(bool checked) {
    state_.Value = checked ? 1 : 0;
    if (Clicked) Clicked();
}

void CheckBoxWidget::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled()) toggledByUser(state_.Value == 0);
}

void CheckBoxWidget::setCaptionFont(const QFont& font) {
    caption_->setFont(font);
}

// Three blanks or more stand for a line break; the two after a first word stay.
static QString captionShown(const QString& caption) {
    static const QRegularExpression run(u" {3,}"_s);
    return QString(caption).replace(run, u" "_s);
}

void CheckBoxWidget::refresh() {
    if (shownCaption_ != state_.Caption) {
        shownCaption_ = state_.Caption;
        caption_->setText(captionShown(state_.Caption));
    }
    box_->setChecked(state_.Value != 0);
    setEnabled(state_.Enabled);
    applyColours(*this, state_.ForeColor, back_);
    applyColours(*caption_, state_.ForeColor, back_);
    // The box itself stays white with a black mark, as the toolkit draws it.
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Window, colourOf(back_));
    box_->setPalette(palette);
}

// ---- ButtonWidget ----

ButtonWidget::ButtonWidget(CommandButton& state, QWidget* parent)
    : QPushButton(parent), state_(state) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Clicked) Clicked();
    });
    refresh();
}

// The caption broken at its blanks into as many lines as the room needs.
static QString captionOnLines(const QString& caption, const QFontMetrics& metrics, int room) {
    QString lines;
    QString line;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines += line + u'\n';
            line = word;
        } else {
            line = longer;
        }
    }
    return lines + line;
}

void ButtonWidget::refresh() {
    // A caption too wide for the button goes on two lines, as the toolkit's own
    // buttons wrap theirs, or on more when two are not enough.
    QString shown = state_.Caption;
    const int room = width() - 8;
    if (fontMetrics().horizontalAdvance(shown) > room) {
        const qsizetype middle = shown.size() / 2;
        qsizetype best = -1;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i] == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle))) best = i;
        if (best >= 0) shown[best] = u'\n';
        for (const QString& half : shown.split(u'\n'))
            if (fontMetrics().horizontalAdvance(half) > room)
                shown = captionOnLines(state_.Caption, fontMetrics(), room);
    }
    if (text() != shown) setText(shown);
    setEnabled(state_.Enabled);
    setVisible(state_.Visible);
    if (isDefault() != state_.Default) setDefault(state_.Default);
    if (state_.Default && !watching_) {
        watching_ = true;
        window()->installEventFilter(this);
    }
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QPushButton::keyPressEvent(event);
    if (isEnabled()) click();
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QPen trait(palette().color(QPalette::Highlight), 2);
    trait.setJoinStyle(Qt::MiterJoin);
    painter.setPen(trait);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
}

bool ButtonWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !state_.Default) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // A button with the focus is the one Enter presses, as the toolkit's dialogs do.
    auto* focused = qobject_cast<QPushButton*>(window()->focusWidget());
    QPushButton* pressed = focused ? focused : this;
    if (!pressed->isEnabled() || !pressed->isVisible()) return QObject::eventFilter(watched, event);
    pressed->click();
    return true;
}

// ---- OptionButtonWidget ----

OptionButtonWidget::OptionButtonWidget(OptionButton& state, QWidget* parent)
    : QRadioButton(parent), state_(state) {
    connect(this, &QRadioButton::clicked, this, [this] {
        if (Clicked) Clicked();
    });
    refresh();
}

void OptionButtonWidget::refresh() {
    if (text() != state_.Caption) setText(state_.Caption);
    if (isChecked() != state_.Value) setChecked(state_.Value);
    setEnabled(state_.Enabled);
}

// ---- LineWidget ----

LineWidget::LineWidget(Line& state, QWidget* parent)
    : QWidget(parent), state_(state), drawn_(state.BorderColor) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    refresh();
}

void LineWidget::refresh() {
    if (drawn_ != state_.BorderColor) {
        drawn_ = state_.BorderColor;
        update();
    }
    setVisible(state_.Visible);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), colourOf(drawn_));
}

// ---- ShapeWidget ----

ShapeWidget::ShapeWidget(Shape& state, QWidget* parent)
    : QWidget(parent), state_(state), drawn_(state.FillColor) {
    refresh();
}

void ShapeWidget::refresh() {
    setVisible(state_.Visible);
    if (drawn_ != state_.FillColor) {
        drawn_ = state_.FillColor;
        update();
    }
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(colourOf(drawn_));
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---- ImageWidget ----

ImageWidget::ImageWidget(Image& state, const QString& resource, QWidget* parent)
    : QLabel(parent), state_(state), resource_(resource) {
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    refresh();
}

void ImageWidget::refresh() {
    setVisible(state_.Visible);
    setEnabled(state_.Enabled);
}

void ImageWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    setPixmap(QIcon(resource_).pixmap(size()));
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (Clicked && isEnabled() && event->button() == Qt::LeftButton) Clicked();
}

} // namespace olbrask::platform
