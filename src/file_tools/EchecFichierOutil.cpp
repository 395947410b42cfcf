/*
 * Composes the box text for a failed file access: the caller's heading, then the error number with
 * its description, then the path, on separate lines.
 */
#include "EchecFichierOutil.h"

#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString texteEchecFichierOutil(const QString& Entete, const platform::FileError& Erreur,
                               const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    return Entete + crlf + u"Erreur n° "_s + QString::number(Erreur.numero) + u" : "_s +
           Erreur.description + crlf + u"Fichier concerné : "_s + Chemin;
}

} // namespace olbrask
