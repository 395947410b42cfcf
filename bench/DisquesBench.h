#pragma once

#include "EnvironnementBench.h"
#include "shell/ModuleCommun.h"

#include <QFileInfo>
#include <QString>

namespace olbrask::bench {

// The drives of a job, as EnvironnementBench lays them out, with D: (the folder of the
// file given) stored already as the window's directory.
class DisquesBench {
public:
    DisquesBench(const QFileInfo& Fichier, QString ModuleCommun::*Repertoire);

private:
    EnvironnementBench environnement_;
};

} // namespace olbrask::bench
