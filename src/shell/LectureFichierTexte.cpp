#include "LectureFichierTexte.h"

#include "ModuleCommun.h"
#include "platform/TextFiles.h"

namespace olbrask {

QString F_LectureFichierTexte(const QString& Chemin) {
    QString texte;
    platform::TextReader fichier;
    if (fichier.open(Chemin).failed()) return texte;
    const QString& crlf = commun().CRLF;
    QString ligne;
    while (fichier.readLine(ligne))
        texte += ligne + crlf;
    return texte;
}

} // namespace olbrask
