#pragma once

namespace olbrask {

class ToolWindows;

// Registers the view of each tool window under its name.
void enregistrerFenetresOutils(ToolWindows& fenetres);

} // namespace olbrask
