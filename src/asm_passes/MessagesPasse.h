#pragma once

#include "shell/ModuleCommun.h"

#include <QString>

namespace olbrask {

// The line in hand has an error: MessageErreurEnCours holds it.
inline bool messageEnCours() {
    return !commun().MessageErreurEnCours.isEmpty();
}

// The break into the next line of a message of several lines, under the bar that
// opens the lines of an error block.
inline QString suiteMessage() {
    return commun().CRLF + QStringLiteral("|       ");
}

} // namespace olbrask
