#pragma once

#include <QString>
#include <QStringList>

namespace olbrask::bench {

// The arguments of a job run on a file: FILE [--options LETTERS] [--start HHHH]
// [--repeat N].
struct ArgumentsFichier {
    QString fichier;
    QString options; // in capitals
    QString debut;
    int repetitions = 1;
};

// False for an argument the job does not know or a missing file.
bool lireArgumentsFichier(const QStringList& Arguments, ArgumentsFichier& a);

} // namespace olbrask::bench
