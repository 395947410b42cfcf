#include "MultiLineTextBoxWidget.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

MultiLineTextBoxWidget::MultiLineTextBoxWidget(TextBox& state, QWidget* parent)
    : QPlainTextEdit(parent), state_(state) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { edited(); });
    showFromTop();
}

void MultiLineTextBoxWidget::refresh() {
    if (state_.Text != shown_) showFromTop();
    setEnabled(state_.Enabled);
    setVisible(state_.Visible);
}

void MultiLineTextBoxWidget::showFromTop() {
    {
        // The toolkit keeps a line end as a paragraph of its own: CR LF shows as one.
        const QSignalBlocker bloque(this);
        QString lignes = state_.Text;
        setPlainText(lignes.replace(u"\r\n"_s, u"\n"_s));
    }
    shown_ = state_.Text;
    moveCursor(QTextCursor::Start);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void MultiLineTextBoxWidget::edited() {
    state_.Text = toPlainText().replace(u'\n', u"\r\n"_s);
    shown_ = state_.Text;
}

} // namespace olbrask::platform
