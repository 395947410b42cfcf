#include "UserInterface.h"

#include <cstdio>

namespace olbrask::platform {

namespace {
UserInterface* current = nullptr;
}

QStringList shownMessageLines(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = unified.split(u'\n');
    for (QString& line : lines)
        if (line.size() > MaxShownLineLength)
            line = line.left(MaxShownLineLength) + QStringLiteral(" [...] (ligne coupée)");
    return lines;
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
