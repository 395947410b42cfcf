#pragma once

#include "platform/BinaryFiles.h"
#include "platform/FileError.h"

#include <QByteArrayView>

namespace olbrask {

// Where the lines of a listing are read back from: the bytes held in memory, or the file
// the listing went on in.
struct SourceLignes {
    QByteArrayView octets;
    platform::BinaryReader* fichier = nullptr;
};

// Reads the bytes of a listing line by line, as the file layer reads a file: a line ends
// at CR LF, at LF alone or at CR alone; the last line needs no end. A file is read a
// block at a time, a line longer than a block held whole.
class LecteurLignes {
public:
    explicit LecteurLignes(QByteArrayView Octets) : octets_(Octets) {}
    // A file is read Bloc bytes at a time.
    explicit LecteurLignes(const SourceLignes& Source, qsizetype Bloc = qsizetype(1) << 20);

    // False once every line has been read, or after a failure (see erreur()).
    bool lireLigne(QByteArrayView& Ligne);
    const platform::FileError& erreur() const { return erreur_; }

private:
    // The bytes of the block in hand not read yet, followed by the next block; false at
    // the end of the file.
    bool lireBloc();

    QByteArrayView octets_;
    qsizetype position_ = 0;
    platform::BinaryReader* fichier_ = nullptr;
    qsizetype tailleBloc_ = 0;
    qint64 lus_ = 0;
    bool finDuFichier_ = false;
    // The blocks of a file, in memory that grows in place: a long line is never copied
    // to grow.
    platform::posix::HeldMemory bloc_;
    platform::FileError erreur_;
};

} // namespace olbrask
