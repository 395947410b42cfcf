#pragma once

namespace olbrask::platform {

// Ends the program: thrown by every fatal stop, it unwinds the logic (closing
// its files) up to the event handler's boundary, where the application ends.
struct ProgramExit {};

[[noreturn]] inline void endProgram() {
    throw ProgramExit{};
}

} // namespace olbrask::platform
