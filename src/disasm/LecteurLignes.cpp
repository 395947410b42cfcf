#include "LecteurLignes.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask {

namespace {

bool estFin(char c) {
    return c == '\r' || c == '\n';
}

// The position of the first CR or LF from de on, or n when there is none. The lines of a
// listing are long: sixteen bytes are looked at a time for one below 14, a control
// character, which is then looked at alone.
qsizetype finDeLigne(const char* t, qsizetype de, qsizetype n) {
#include <cstring>

#ifdef __SSE2__
    const __m128i quatorze = _mm_set1_epi8(14);
    for (; de + 16 <= n; de += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + de));
        // Compared as signed bytes: the bytes from 0x80 on read as negative.
        auto controles = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, quatorze)));
        for (; controles != 0; controles &= controles - 1) {
            const qsizetype i = de + __builtin_ctz(controles);
            if (estFin(t[i])) return i;
        }
    }
#endif
    for (; de < n; ++de)
        if (estFin(t[de])) return de;
    return n;
}

} // namespace

LecteurLignes::LecteurLignes(const SourceLignes& Source, qsizetype Bloc)
    : octets_(Source.fichier ? QByteArrayView() : Source.octets), fichier_(Source.fichier),
      tailleBloc_(Bloc) {}

bool LecteurLignes::lireLigne(QByteArrayView& Ligne) {
    // Where the end of the line is looked for: the bytes before are of the line.
    qsizetype depuis = position_;
    for (;;) {
        const qsizetype n = octets_.size();
        const char* t = octets_.data();
        const qsizetype fin = depuis < n ? finDeLigne(t, depuis, n) : n;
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
