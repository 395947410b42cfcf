#pragma once

#include <QString>

namespace olbrask::platform {

// The path of an output beside its input: the input's file name loses its
// extension (from the last "." of the name, when it has one) and gets the suffix.
QString outputPathBeside(const QString& inputDrivePath, const QString& suffix);

} // namespace olbrask::platform
