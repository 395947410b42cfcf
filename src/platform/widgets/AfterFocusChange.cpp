#include "AfterFocusChange.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace olbrask::platform {

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// The handlers waiting for the end of their focus change; it sees every event of the
// application before the widget it goes to.
class EnAttente : public QObject {
public:
    EnAttente() { QCoreApplication::instance()->installEventFilter(this); }

    void ajouter(QObject& widget, Qt::FocusReason reason, std::function<void()> handler) {
        // A press moves the focus before it reaches the widget under the pointer: that
        // press is still on its way and goes first.
        if (reason == Qt::MouseFocusReason) pressEnCours_ = true;
        handlers_.emplace_back(&widget, std::move(handler));
        QTimer::singleShot(0, this, [this] { executer(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (handlers_.empty() || !isInput(event->type())) return false;
        const bool press = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonDblClick;
        if (press && std::exchange(pressEnCours_, false)) return false;
        executer();
        return false;
    }

private:
    void executer() {
        pressEnCours_ = false;
        for (auto& [widget, handler] : std::exchange(handlers_, {}))
            if (widget) handler();
    }

    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> handlers_;
    bool pressEnCours_ = false;
};

} // namespace

void afterFocusChange(QObject& widget, Qt::FocusReason reason, std::function<void()> handler) {
    static EnAttente* enAttente = new EnAttente; // lives as long as the application
    enAttente->ajouter(widget, reason, std::move(handler));
}

} // namespace olbrask::platform
