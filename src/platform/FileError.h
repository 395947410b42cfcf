#pragma once

#include <QString>

namespace olbrask::platform {

// A failure of the file layer, numbered as the messages print it ("Erreur : n  text").
struct FileError {
    int numero = 0;
    QString description;

    bool failed() const { return numero != 0; }
    // The one case the start-up tells apart: the folder exists, the file does not.
    bool isMissingFile() const { return numero == 53; }

    static FileError none() { return {}; }
    static FileError fichierIntrouvable();  // 53
    static FileError cheminIntrouvable();   // 76
    static FileError peripheriqueAbsent();  // 68
    static FileError permissionRefusee();   // 70
    static FileError accesCheminFichier();  // 75
    static FileError disquePlein();         // 61
    static FileError erreurEntreeSortie();  // 57
    static FileError nomFichierIncorrect(); // 52
    static FileError memoireInsuffisante(); // 7

    // The error of a failed system call, from errno.
    static FileError fromErrno(int err);
};

} // namespace olbrask::platform
