#pragma once

#include "platform/Controls.h"

#include <QPlainTextEdit>

namespace olbrask::platform {

// A multi-line text box with both scroll bars that shows its state's text, lines
// unbroken; the user may select and copy, not type.
class TextAreaWidget : public QPlainTextEdit {
public:
    TextAreaWidget(TextBox& state, QWidget* parent);
    void refresh();

private:
    TextBox& state_;
    QString shown_;
};

} // namespace olbrask::platform
