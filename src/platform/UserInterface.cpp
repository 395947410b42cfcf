#include "UserInterface.h"

#include <cstdio>

namespace olbrask::platform {

namespace {
UserInterface* current = nullptr;
}

void RecordingUserInterface::messageBox(const QString& text, const QString& title, int style) {
    boxes.push_back({text, title, style});
    if (echo_) {
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(title), qUtf8Printable(shown));
    }
}

UserInterface& ui() {
    static RecordingUserInterface fallback;
    return current ? *current : fallback;
}

void setUi(UserInterface* userInterface) {
    current = userInterface;
}

} // namespace olbrask::platform
