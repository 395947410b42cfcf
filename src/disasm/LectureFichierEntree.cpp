#include "LectureFichierEntree.h"

#include "platform/BinaryFiles.h"

namespace olbrask {

namespace {

// The largest input the check accepts holds 64 KB of bytes, 128 KB of pairs, with its tags
// and comments: a file far beyond that is refused before it is read, as too large for the
// memory the run would hold it in.
constexpr qint64 OctetsEntreeAuPlus = 16 * 1024 * 1024;

} // namespace

platform::FileError F_LectureFichierEntree(const QString& Chemin, QByteArray& Texte) {
    Texte.clear();
    platform::BinaryReader fichier;
    platform::FileError erreur = fichier.open(Chemin);
    if (erreur.failed()) return erreur;
    if (fichier.size() > OctetsEntreeAuPlus) return platform::FileError::memoireInsuffisante();
    Texte = fichier.read(0, static_cast<qsizetype>(fichier.size()));
    if (fichier.error().failed()) Texte.clear();
    return fichier.error();
}

} // namespace olbrask
