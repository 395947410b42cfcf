#include "DossierReglages.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace olbrask::bench {

namespace {

QByteArray modele() {
    struct stat st {};
    const bool memoire = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode);
    return QFile::encodeName(memoire ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
           "/olbrask-bench-XXXXXX";
}

} // namespace

DossierReglages::DossierReglages() {
    QByteArray nom = modele();
    if (!::mkdtemp(nom.data())) return;
    chemin_ = QFile::decodeName(nom);
    ::mkdir((nom + "/WINDOWS").constData(), 0700);
}

// The settings file and its folder are what a job leaves; anything more (a file a
// failing job left behind) goes through the whole removal.
DossierReglages::~DossierReglages() {
    if (chemin_.isEmpty()) return;
    const QByteArray nom = QFile::encodeName(chemin_);
    ::unlink((nom + "/WINDOWS/OLBRASK.ini").constData());
    ::rmdir((nom + "/WINDOWS").constData());
    if (::rmdir(nom.constData()) != 0) QDir(chemin_).removeRecursively();
}

} // namespace olbrask::bench
