#pragma once

#include <QObject>
#include <functional>

namespace olbrask::platform {

// Runs a handler that a focus change raised once that change is over: just before the
// next input event reaches any widget, or at the next turn of the event loop if none
// comes first. The press or the key that moved the focus has then reached the widget it
// went to, and what comes with it (the press's release, the next key) waits for the
// handler, which may even show a box: no input is lost, and the handler still runs
// before the click that took the focus away. A handler whose widget has gone meanwhile
// does not run.
void afterFocusChange(QObject& widget, Qt::FocusReason reason, std::function<void()> handler);

} // namespace olbrask::platform
