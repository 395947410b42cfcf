#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace olbrask::platform {

// Icon styles of the message boxes.
enum StyleMessage : int {
    StyleCritique = 16,
    StyleExclamation = 48,
    StyleInformation = 64,
};

// All the logic asks of the windowing toolkit.
class UserInterface {
public:
    virtual ~UserInterface() = default;
    // Modal, with an OK button only; returns when closed.
    virtual void messageBox(const QString& text, const QString& title, int style) = 0;
    virtual void beep() = 0;
    virtual void setHourglass(bool on) = 0;
    // Lets the windows draw what changed; the user's input waits for the handler's end.
    virtual void processEvents() = 0;
};

// The lines a message box shows, as the logic built them, each whole: a line longer
// than a readable length (a line of a file quoted whole) is cut there, with a mark.
QStringList shownMessageLines(const QString& text);
inline constexpr qsizetype MaxShownLineLength = 200;

// Keeps every message box shown. Given an echo, also writes each box whole to standard
// error, line by line, the echo showing the control characters left in a line.
class RecordingUserInterface : public UserInterface {
public:
    struct Box {
        QString text;
        QString title;
        int style = 0;
    };
    // A line as the echo writes it.
    using Echo = QString (*)(QStringView line);

    explicit RecordingUserInterface(Echo echo = nullptr) : echo_(echo) {}

    void messageBox(const QString& text, const QString& title, int style) override;
    void beep() override { ++beeps; }
    void setHourglass(bool on) override { hourglass = on; }
    void processEvents() override { ++pendingEventRounds; }

    std::vector<Box> boxes;
    int beeps = 0;
    bool hourglass = false;
    int pendingEventRounds = 0;

private:
    Echo echo_;
};

// The interface the running program uses; a silent recorder until one is set.
UserInterface& ui();
void setUi(UserInterface* userInterface);

} // namespace olbrask::platform
