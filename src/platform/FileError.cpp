#include "FileError.h"

#include <cerrno>

namespace olbrask::platform {

using namespace Qt::Literals::StringLiterals;

FileError FileError::fichierIntrouvable() {
    return {53, u"Fichier introuvable"_s};
}
FileError FileError::cheminIntrouvable() {
    return {76, u"Chemin d'accès introuvable"_s};
}
FileError FileError::peripheriqueAbsent() {
    return {68, u"Périphérique non disponible"_s};
}
FileError FileError::permissionRefusee() {
    return {70, u"Permission refusée"_s};
}
FileError FileError::accesCheminFichier() {
    return {75, u"Erreur d'accès au chemin/fichier"_s};
}
FileError FileError::disquePlein() {
    return {61, u"Disque plein"_s};
}
FileError FileError::erreurEntreeSortie() {
    return {57, u"Erreur d'entrée/sortie de périphérique"_s};
}
FileError FileError::nomFichierIncorrect() {
    return {52, u"Nom ou numéro de fichier incorrect"_s};
}

FileError FileError::memoireInsuffisante() {
    return {7, u"Mémoire insuffisante"_s};
}

FileError FileError::fromErrno(int err) {
    switch (err) {
    case 0:
        return none();
    case ENOENT:
        return cheminIntrouvable();
    case EACCES:
    case EPERM:
    case EROFS:
        return permissionRefusee();
    case ENOSPC:
    case EDQUOT:
        return disquePlein();
    case EISDIR:
    case ENOTDIR:
        return accesCheminFichier();
    case ENAMETOOLONG:
        return nomFichierIncorrect();
    default:
        return erreurEntreeSortie();
    }
}

} // namespace olbrask::platform
