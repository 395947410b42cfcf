#include "BenchJob.h"
#include "platform/DriveMap.h"
#include "platform/ProgramExit.h"
#include "shell/Demarrage.h"
#include "shell/ModuleCommun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace olbrask::bench {

// Times the start-up's search for the settings file and its reading, on drives
// of a temporary folder where the file lies on the last drive searched.
int startup(const QStringList& arguments) {
    const int rounds = arguments.isEmpty() ? 10000 : arguments.first().toInt();
    QTemporaryDir dir;
    QString mappings;
    for (const char letter : {'C', 'D', 'E', 'F'}) {
        QDir().mkpath(dir.path() + u'/' + QChar::fromLatin1(letter));
        mappings += QChar::fromLatin1(letter) + QStringLiteral(":=") + dir.path() + u'/' +
                    QChar::fromLatin1(letter) + u';';
    }
    QDir().mkpath(dir.path() + QStringLiteral("/F/WINDOWS"));
    platform::setDrives(platform::DriveMap::parse(mappings));
    S_InitialisationVariables();
    rechercheFichierIniAuDemarrage(QStringLiteral("bench")); // creates the file

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        rechercheFichierIniAuDemarrage(QStringLiteral("bench"));
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("startup: %d searches and reads in %.3f s, %.1f us each\n", rounds, seconds,
                seconds * 1e6 / rounds);
    return 0;
}

} // namespace olbrask::bench
