#pragma once

#include "DossierReglages.h"
#include "platform/FileLists.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <optional>

namespace olbrask::bench {

// The drives of a job on a host file: the file's folder is drive D:, and the settings
// file lives in a temporary C:\WINDOWS, in memory when the host has a memory folder,
// so that the settings the windows rewrite do not weigh on the job's time. Every
// window's stored directory is C:\ at first: choisir() moves the window to D:\ and
// clicks the file, as a user does.
class EnvironnementBench {
public:
    explicit EnvironnementBench(const QFileInfo& Fichier);

    // Opens the file's folder in the window's lists and clicks the file; false when the
    // list does not show it.
    bool choisir(platform::DirectoryList& Repertoires, platform::FileList& Fichiers) const;
    // The host path of a drive path on D:.
    QString cheminHote(const QString& CheminLecteur) const;

private:
    QFileInfo fichier_;
    DossierReglages reglages_;
};

// The job's file among its arguments, which exists, and the value of each option given;
// nothing after the usage or the missing file on standard error.
std::optional<QFileInfo> argumentsDuJob(const QStringList& Arguments, const QStringList& Options,
                                        const char* Usage, QStringList& Valeurs);

} // namespace olbrask::bench
