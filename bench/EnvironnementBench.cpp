#include "EnvironnementBench.h"

#include "platform/DriveMap.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <cstdio>

namespace olbrask::bench {

EnvironnementBench::EnvironnementBench(const QFileInfo& Fichier) : fichier_(Fichier) {
    platform::setDrives(platform::DriveMap::parse(QStringLiteral("C:=") + reglages_.chemin() +
                                                  QStringLiteral(";D:=") + Fichier.absolutePath()));
    S_InitialisationVariables();
    S_CreationFichierIniParDefaut(QStringLiteral("C:\\"));
}

bool EnvironnementBench::choisir(platform::DirectoryList& Repertoires,
                                 platform::FileList& Fichiers) const {
    Repertoires.setPath(QStringLiteral("D:\\"));
    const qsizetype rang = Fichiers.List().indexOf(fichier_.fileName());
    if (rang < 0) {
        std::fprintf(stderr, "the file list does not show %s\n", qPrintable(fichier_.fileName()));
        return false;
    }
    Fichiers.click(static_cast<int>(rang));
    return true;
}

QString EnvironnementBench::cheminHote(const QString& CheminLecteur) const {
    return platform::drives().resolve(CheminLecteur).host;
}

std::optional<QFileInfo> argumentsDuJob(const QStringList& Arguments, const QStringList& Options,
                                        const char* Usage, QStringList& Valeurs) {
    Valeurs = QStringList(Options.size(), QString());
    QString fichier;
    bool lus = true;
    for (qsizetype i = 0; i < Arguments.size() && lus; ++i) {
        const QString& a = Arguments[i];
        const qsizetype option = Options.indexOf(a);
        if (option >= 0 && i + 1 < Arguments.size())
            Valeurs[option] = Arguments[++i];
        else if (fichier.isEmpty() && !a.startsWith(u"--"))
            fichier = a;
        else
            lus = false;
    }
    if (!lus || fichier.isEmpty()) {
        std::fprintf(stderr, "usage: olbrask-bench %s\n", Usage);
        return std::nullopt;
    }
    const QFileInfo info(fichier);
    if (info.isFile()) return info;
    std::fprintf(stderr, "no such file: %s\n", qPrintable(fichier));
    return std::nullopt;
}

} // namespace olbrask::bench
