/*
 * Exports a help text to a file and words the notices about the result. The path from
 * F_CheminImpressionAide is meant to go both to S_EcritureImpressionAide and to the notice chosen
 * from the error it returns.
 */
#include "ImpressionAide.h"

#include "platform/Clock.h"
#include "platform/DriveMap.h"
#include "platform/TextFiles.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps its final backslash, since the file name is appended directly.
const QString RepertoireImpression = u"C:\\WINDOWS\\"_s;

// The file's name, then the host folder that C:\WINDOWS stands for, when there is one.
QString lieuDuFichier(const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    QString lieu = u"Fichier : "_s + Chemin;
    const QString dossier = platform::hostPathOf(RepertoireImpression);
    if (!dossier.isEmpty())
        lieu += crlf + crlf + u"Le répertoire "_s + RepertoireImpression +
                u" correspond au dossier :"_s + crlf + dossier;
    return lieu;
}

} // namespace

QString F_CheminImpressionAide(const QString& NomDoc) {
    // The tag enters the name unchanged, so it may hold only characters allowed in a file name.
    // The same document under the same NumVersion gives the same path again.
    return RepertoireImpression + commun().NumVersion + u' ' + NomDoc + u".txt"_s;
}

platform::FileError S_EcritureImpressionAide(const QString& Chemin, const QString& Texte) {
    platform::TextWriter fichier;
    const platform::FileError ouverture = fichier.open(Chemin);
    if (ouverture.failed()) return ouverture;
    fichier.writeLine({u"Impression le ", platform::shortDateText(platform::now())});
    fichier.writeLine(u"");
    // writeLine adds its own line end, so a text that already ends with CRLF is followed by an
    // empty line.
    fichier.writeLine(Texte);
    // The writes are not tested one by one; the result is taken here.
    return fichier.close();
}

QString F_MessageImpressionTerminee(const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    return u"Impression terminée."_s + crlf + crlf + lieuDuFichier(Chemin);
}

QString F_MessageEchecImpression(const QString& Chemin, const platform::FileError& Erreur) {
    const QString& crlf = commun().CRLF;
    return u"L'impression n'a pas pu être faite : le fichier ne peut pas être écrit."_s + crlf +
           crlf + lieuDuFichier(Chemin) + crlf + crlf + u"Erreur : "_s +
           QString::number(Erreur.numero) + u"  "_s + Erreur.description;
}

} // namespace olbrask
