#pragma once

#include "shell/ModuleCommun.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace olbrask::bench {

// The drives a job runs on: C: a temporary folder with its own settings file, D: the
// folder of the file given, stored as the window's directory.
class DisquesBench {
public:
    DisquesBench(const QFileInfo& Fichier, QString ModuleCommun::*Repertoire);

private:
    QTemporaryDir temporaire_;
};

} // namespace olbrask::bench
