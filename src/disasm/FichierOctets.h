#pragma once

#include "platform/FileError.h"
#include "platform/PosixFile.h"

#include <QByteArrayView>
#include <QString>

namespace olbrask {

// A file written as the bytes it is given, which replaces its target whole when closed, as
// the file layer's text files do: a failure half-way leaves the earlier file as it was. The
// disassembler makes the bytes of its listings itself. Closed (and committed) when it goes
// out of scope, except when an exception (the end of the program) unwinds it: the
// replacement is then dropped, the earlier file kept.
class FichierOctets {
public:
    FichierOctets() = default;
    FichierOctets(const FichierOctets&) = delete;
    FichierOctets& operator=(const FichierOctets&) = delete;
    ~FichierOctets();

    // QueueTemporaire: how the name of the temporary file ends, after a front unique to it.
    platform::FileError open(const QString& CheminLecteur, const QString& QueueTemporaire = {});
    void write(QByteArrayView Octets);
    // The first failure of the whole file, the final rename included.
    platform::FileError close();
    // Closes the file without keeping it: the target stays as it was.
    void discard();

    // The drive path of the temporary file, while the file is open.
    QString cheminTemporaire() const;
    // The first failure of the bytes written or of their closing: the temporary file's, not
    // the target's.
    const platform::FileError& erreurEcriture() const { return erreur_; }

private:
    int fd_ = -1;
    QString chemin_;
    platform::posix::Replacement replacement_;
    platform::FileError erreur_;
    platform::FileError erreurRemplacement_;
};

} // namespace olbrask
