#include "UserInterface.h"

#include <cstdio>

namespace olbrask::platform {

namespace {
UserInterface* current = nullptr;
}

namespace {

// The lines of a box's text: each ends at CR LF, at CR or at LF.
QStringList linesOf(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return unified.split(u'\n');
}

} // namespace

QStringList shownMessageLines(const QString& text) {
    QStringList lines = linesOf(text);
    for (QString& line : lines)
        if (line.size() > MaxShownLineLength)
            line = line.left(MaxShownLineLength) + QStringLiteral(" [...] (ligne coupée)");
    return lines;
}

void RecordingUserInterface::messageBox(const QString& text, const QString& title, int style) {
    boxes.push_back({text, title, style});
    if (!echo_) return;
    QStringList lines = linesOf(text);
    for (QString& line : lines)
        line = echo_(line);
    // Written whole: a NUL in the text ends nothing.
    const QByteArray shown =
        (u'[' + title + QStringLiteral("] ") + lines.join(u'\n') + u'\n').toUtf8();
    std::fwrite(shown.constData(), 1, static_cast<size_t>(shown.size()), stderr);
}

UserInterface& ui() {
    static RecordingUserInterface fallback;
    return current ? *current : fallback;
}

void setUi(UserInterface* userInterface) {
    current = userInterface;
}

} // namespace olbrask::platform
