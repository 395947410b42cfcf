#pragma once

#include <QCloseEvent>

namespace olbrask::platform {

// A window that may refuse to be closed for a while (an assembly running in it):
// whoever unloads windows on a close asks it first.
class RefusFermeture {
public:
    virtual ~RefusFermeture() = default;
    virtual bool fermetureRefusee() const = 0;
    // The title bar's close goes on only while the window does not refuse it.
    void traiterFermeture(QCloseEvent* event) const {
        if (fermetureRefusee())
            event->ignore();
        else
            event->accept();
    }
};

} // namespace olbrask::platform
