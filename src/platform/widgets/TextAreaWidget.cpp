#include "TextAreaWidget.h"

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

TextAreaWidget::TextAreaWidget(TextBox& state, QWidget* parent)
    : QPlainTextEdit(parent), state_(state) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    refresh();
}

void TextAreaWidget::refresh() {
    // Redrawn after every handler: only a new text is laid out again.
    if (shown_ != state_.Text) {
        shown_ = state_.Text;
        QString lines = shown_;
        lines.replace(u"\r\n"_s, u"\n"_s);
        if (lines.endsWith(u'\n')) lines.chop(1); // the end of the last line opens no line
        setPlainText(lines);
    }
    setEnabled(state_.Enabled);
    setVisible(state_.Visible);
}

} // namespace olbrask::platform
