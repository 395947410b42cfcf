#pragma once

#include "platform/ProgramExit.h"

#include <utility>

namespace olbrask::platform {

// True once a handler has ended the program.
bool programEnding();
// Leaves every event loop; the application then ends.
void endApplication();

// Every event handler of a window runs through here: the end of the program
// stops at this boundary and ends the application.
template <typename Handler>
void guarded(Handler&& handler) {
    if (programEnding()) return;
    try {
        std::forward<Handler>(handler)();
    } catch (const ProgramExit&) {
        endApplication();
    }
}

} // namespace olbrask::platform
