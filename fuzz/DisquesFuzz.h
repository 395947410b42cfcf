#pragma once

// Drive C of the fuzz targets: a temporary folder holding WINDOWS and SRC, installed as
// the program's drive map, with the module's variables and settings file at their
// defaults and the disassembler's folder set to C:\SRC.

#include "platform/DriveMap.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace olbrask::fuzz {

inline QString cheminHote(const QString& relatif) {
    using namespace Qt::Literals::StringLiterals;
    static const QTemporaryDir dossier;
    return dossier.path() + u"/C/"_s + relatif;
}

// The caller may change the settings further, then writes the file.
inline void preparerDisques() {
    using namespace Qt::Literals::StringLiterals;
    QDir().mkpath(cheminHote(u"WINDOWS"_s));
    QDir().mkpath(cheminHote(u"SRC"_s));
    platform::setDrives(platform::DriveMap::parse(u"C:="_s + cheminHote(QString())));
    reinitialiserModuleCommun();
    S_InitialisationVariables();
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    commun().RepertoireDesassembleur = u"C:\\SRC"_s;
}

} // namespace olbrask::fuzz
