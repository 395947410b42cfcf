#pragma once

#include "ResultatTraitement.h"
#include "platform/FileError.h"

#include <QChar>
#include <QString>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// The output of operation A to I beside its input: the input's name without its
// extension, " [", the version, "Trait-" and the letter, a blank, the stamp, the
// complement (I's X and Y), "].txt".
QString cheminSortieOperation(const QString& Entree, QChar Lettre, const QString& Complement = {});

// The boxes of a file an operation could not read or write.
ResultatTraitement refusLectureOperation(const platform::FileError& Erreur, const QString& Entree);
ResultatTraitement refusEcritureOperation(const platform::FileError& Erreur, const QString& Sortie);

// What an operation writes for its input's lines, one at a time.
class TraitementLignes {
public:
    virtual ~TraitementLignes() = default;
    virtual void debut(platform::TextWriter&) {}
    virtual void ligne(const QString& Ligne, platform::TextWriter& Sortie) = 0;
    // Writes what comes after the last line and gives the closing message.
    virtual QString fin(platform::TextWriter& Sortie) = 0;
};

// The input read line by line into the output, which replaces a file of that name
// only once it is whole. The closing box is the information of fin(), or the box of
// the file that could not be read or written (then no output is left).
ResultatTraitement traiterLignes(const QString& Entree, const QString& Sortie,
                                 TraitementLignes& Traitement);

} // namespace olbrask
