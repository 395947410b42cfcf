#include "EchecFichierDesassemblage.h"

#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString F_TexteEchecFichierDesassemblage(const platform::FileError& Erreur, const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    return u"D065 : Erreur n° "_s + QString::number(Erreur.numero) + crlf + Erreur.description +
           crlf + u"Fichier concerné : "_s + Chemin;
}

} // namespace olbrask
