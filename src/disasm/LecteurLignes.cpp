#include "LecteurLignes.h"

#include "platform/LineEnd.h"

#include <cstring>

namespace olbrask {

LecteurLignes::LecteurLignes(const SourceLignes& Source, qsizetype Bloc)
    : octets_(Source.fichier ? QByteArrayView() : Source.octets), fichier_(Source.fichier),
      tailleBloc_(Bloc) {}

bool LecteurLignes::lireLigne(QByteArrayView& Ligne) {
    // Where the end of the line is looked for: the bytes before are of the line.
    qsizetype depuis = position_;
    for (;;) {
        const qsizetype n = octets_.size();
        const char* t = octets_.data();
        const qsizetype fin = depuis < n ? platform::lineEnd(t, depuis, n) : n;
        // In a file the line may go on in the next block, or its CR be followed there
        // by its LF.
        if (fichier_ && !finDuFichier_ && fin >= n - 1) {
            const qsizetype debut = position_;
            finDuFichier_ = !lireBloc();
            depuis = fin - debut;
            continue;
        }
        if (position_ >= n) return false;
        Ligne = octets_.sliced(position_, fin - position_);
        position_ = fin + 1;
        if (fin + 1 < n && t[fin] == '\r' && t[fin + 1] == '\n') ++position_;
        return true;
    }
}

bool LecteurLignes::lireBloc() {
    if (erreur_.failed()) return false;
    // The line in hand moves to the front: most often a short end of a line, or the part
    // of a long one read so far, which then only grows.
    const qsizetype reste = octets_.size() - position_;
    if (position_ > 0 && reste > 0) std::memmove(bloc_.data(), octets_.data() + position_, reste);
    bloc_.grow(reste + tailleBloc_);
    const qsizetype lus = fichier_->read(lus_, bloc_.data() + reste, tailleBloc_);
    if (fichier_->error().failed()) erreur_ = fichier_->error();
    octets_ = QByteArrayView(bloc_.data(), reste + lus);
    position_ = 0;
    lus_ += lus;
    return lus > 0;
}

} // namespace olbrask
