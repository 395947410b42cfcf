#pragma once

#include "platform/Controls.h"

#include <QPlainTextEdit>

namespace olbrask::platform {

// A text box of several lines that never wraps them: long lines scroll sideways. Its
// state's Text holds the lines joined by CR LF, what the user types included.
class MultiLineTextBoxWidget : public QPlainTextEdit {
public:
    MultiLineTextBoxWidget(TextBox& state, QWidget* parent);
    // Shows the state's text when a handler changed it.
    void refresh();
    // Shows the state's text again from its first line, even when it did not change.
    void showFromTop();

private:
    void edited();

    TextBox& state_;
    QString shown_; // the state's text as last shown or typed
};

} // namespace olbrask::platform
