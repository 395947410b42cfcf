#include "DisquesBench.h"

#include "platform/DriveMap.h"
#include "shell/FichierIni.h"

#include <QDir>

namespace olbrask::bench {

using namespace Qt::Literals::StringLiterals;

DisquesBench::DisquesBench(const QFileInfo& Fichier, QString ModuleCommun::*Repertoire) {
    QDir().mkpath(temporaire_.path() + u"/WINDOWS"_s);
    platform::setDrives(platform::DriveMap::parse(u"C:="_s + temporaire_.path() + u";D:="_s +
                                                  Fichier.absolutePath()));
    S_InitialisationVariables();
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    commun().*Repertoire = u"D:\\"_s;
    S_EcritureFichierIni();
}

} // namespace olbrask::bench
