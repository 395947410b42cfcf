#include "OutputName.h"

namespace olbrask::platform {

QString outputPathBeside(const QString& inputDrivePath, const QString& suffix) {
    const qsizetype nameStart = inputDrivePath.lastIndexOf(u'\\') + 1;
    const qsizetype dot = inputDrivePath.lastIndexOf(u'.');
    const qsizetype end = dot >= nameStart ? dot : inputDrivePath.size();
    return inputDrivePath.left(end) + suffix;
}

} // namespace olbrask::platform
