#include "DisquesBench.h"

#include "shell/FichierIni.h"

namespace olbrask::bench {

using namespace Qt::Literals::StringLiterals;

DisquesBench::DisquesBench(const QFileInfo& Fichier, QString ModuleCommun::*Repertoire)
    : environnement_(Fichier) {
    commun().*Repertoire = u"D:\\"_s;
    S_EcritureFichierIni();
}

} // namespace olbrask::bench
