#include "TexteEchecFichier.h"

#include "ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString F_TexteEchecFichier(const QString& Code, const platform::FileError& Erreur,
                            const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    return Code + u" : Erreur n° "_s + QString::number(Erreur.numero) + crlf + Erreur.description +
           crlf + u"Fichier concerné : "_s + Chemin;
}

QString F_TexteEchecAcces(const QString& Code, const platform::FileError& Erreur,
                          const QString& TexteNumero) {
    return Code + u" : "_s + Erreur.description + commun().CRLF + TexteNumero +
           QString::number(Erreur.numero);
}

} // namespace olbrask
