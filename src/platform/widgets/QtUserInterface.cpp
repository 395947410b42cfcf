#include "QtUserInterface.h"

#include "HandlerBoundary.h"
#include "platform/ProgramExit.h"

#include <QApplication>
#include <QMessageBox>

namespace olbrask::platform {

namespace {

QMessageBox::Icon iconOf(int style) {
    switch (style) {
    case StyleCritique:
        return QMessageBox::Critical;
    case StyleExclamation:
        return QMessageBox::Warning;
    case StyleInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

void unwindIfEnding() {
    if (programEnding()) endProgram();
}

} // namespace

QtUserInterface::~QtUserInterface() {
    setHourglass(false);
}

void QtUserInterface::messageBox(const QString& text, const QString& title, int style) {
    unwindIfEnding();
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(iconOf(style), title, shown, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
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
    QCoreApplication::processEvents();
    unwindIfEnding();
}

} // namespace olbrask::platform
