#pragma once

#include "platform/PosixFile.h"
#include "platform/ProgramExit.h"

#include <utility>

namespace olbrask::platform {

// True once a handler has ended the program.
bool programEnding();
// Leaves every event loop; the application then ends.
void endApplication();

// Every event handler of a window runs through here: the end of the program
// stops at this boundary and ends the application. A temporary file that a folder
// kept (made read-only meanwhile) goes as soon as the folder allows it.
template <typename Handler>
void guarded(Handler&& handler) {
    if (programEnding()) return;
    try {
        std::forward<Handler>(handler)();
    } catch (const ProgramExit&) {
        endApplication();
    }
    posix::removeLeftoverTemporaries();
}

} // namespace olbrask::platform
