#include "QtUserInterface.h"

#include "BoiteMessage.h"
#include "HandlerBoundary.h"
#include "Refreshers.h"
#include "platform/ProgramExit.h"

#include <QApplication>

namespace olbrask::platform {

namespace {

void unwindIfEnding() {
    if (programEnding()) endProgram();
}

} // namespace

QtUserInterface::~QtUserInterface() {
    setHourglass(false);
}

void QtUserInterface::messageBox(const QString& text, const QString& title, int style) {
    unwindIfEnding();
    // What the box sums up is drawn behind it.
    Refreshers::runAll();
    BoiteMessage box(text, title, style, QApplication::activeWindow());
    box.exec();
    unwindIfEnding();
}

void QtUserInterface::beep() {
    QApplication::beep();
}

void QtUserInterface::setHourglass(bool on) {
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUserInterface::processEvents() {
    // What must be drawn, never the user's input: that waits, whole, for the handler's end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    unwindIfEnding();
}

} // namespace olbrask::platform
