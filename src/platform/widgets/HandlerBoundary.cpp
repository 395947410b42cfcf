#include "HandlerBoundary.h"

#include <QCoreApplication>

namespace olbrask::platform {

namespace {
bool ending = false;
}

bool programEnding() {
    return ending;
}

void endApplication() {
    ending = true;
    QCoreApplication::exit(0);
}

} // namespace olbrask::platform
