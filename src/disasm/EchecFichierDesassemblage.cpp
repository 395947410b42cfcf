#include "EchecFichierDesassemblage.h"

#include "platform/BinaryFiles.h"
#include "platform/Cp1252.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

QString F_TexteEchecFichierDesassemblage(const platform::FileError& Erreur, const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    return u"D065 : Erreur n° "_s + QString::number(Erreur.numero) + crlf + Erreur.description +
           crlf + u"Fichier concerné : "_s + Chemin;
}

platform::FileError F_LectureFichierEntree(const QString& Chemin, QString& Texte) {
    Texte.clear();
    platform::BinaryReader fichier;
    platform::FileError erreur = fichier.open(Chemin);
    if (erreur.failed()) return erreur;
    const QByteArray octets = fichier.read(0, static_cast<qsizetype>(fichier.size()));
    if (fichier.error().failed()) return fichier.error();
    Texte = platform::decodeCp1252(octets);
    return {};
}

} // namespace olbrask
