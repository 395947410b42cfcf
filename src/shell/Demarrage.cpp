#include "Demarrage.h"

#include "FichierIni.h"
#include "ModuleCommun.h"
#include "platform/FileOps.h"
#include "platform/UserInterface.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using platform::FileError;

namespace {

[[noreturn]] void aucunRepertoireWindows(const FileError& erreur, const QString& titre) {
    const QString& crlf = commun().CRLF;
    platform::ui().beep();
    platform::ui().messageBox(
        u"P010 : Erreur : "_s + QString::number(erreur.numero) + u"  "_s + erreur.description +
            crlf + crlf + u"On recherche le répertoire \\WINDONS\\ sans succès !"_s + crlf +
            u"Ce répertoire n'est pas dans les disques  C:  D:  E:  ou  F:"_s + crlf + crlf +
            u"===> Sortie du programme OLBRASK, veuillez me contacter par mail."_s,
        titre, platform::StyleExclamation);
    S_SortieProgramme();
}

} // namespace

void rechercheFichierIniAuDemarrage(const QString& TitreFenetre) {
    ModuleCommun& m = commun();
    FileError erreur;
    for (const QString& racine : {u"C:\\"_s, u"D:\\"_s, u"E:\\"_s, u"F:\\"_s}) {
        m.ChemNomFicIni = racine + u"WINDOWS\\"_s + u"OLBRASK.ini"_s;
        erreur = platform::probeForReading(m.ChemNomFicIni);
        if (!erreur.failed()) {
            S_LectureFichierIni();
            return;
        }
        if (erreur.isMissingFile()) {
            S_CreationFichierIniParDefaut(racine);
            return;
        }
    }
    aucunRepertoireWindows(erreur, TitreFenetre);
}

} // namespace olbrask
