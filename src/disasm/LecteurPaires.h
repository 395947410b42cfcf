#pragma once

#include "DerniersCaracteres.h"

#include <QByteArrayView>

namespace olbrask {

// Pass 1's reading of the input, pair by pair: the position of the pair in hand
// (counted in bytes from 1, always odd) and the bytes of memory the item takes.
// Nothing is ever read beyond the input.
class LecteurPaires {
public:
    // Trace: the window's trail of the last characters, which each pair read goes to.
    LecteurPaires(QByteArrayView Texte, DerniersCaracteres& Trace) : texte_(Texte), trace_(Trace) {}

    qint64 longueur() const { return texte_.size(); }
    // The pair at a position; empty when the input has none there.
    QByteArrayView paireA(qint64 Position) const {
        if (Position < 1 || Position + 1 > texte_.size()) return {};
        return texte_.sliced(Position - 1, 2);
    }
    QByteArrayView paireEnCours() const { return paireA(PositionLecture); }
    // The next pair, added to the trail when asked: the position moves on to it. Empty
    // when the input ends first; the position then stays.
    QByteArrayView lire(bool Tracer = true) {
        const QByteArrayView p = paireA(PositionLecture + 2);
        if (p.isEmpty()) return p;
        PositionLecture += 2;
        if (Tracer) trace_.ajouter(p);
        return p;
    }
    // The last pair read is given back: the next item starts with it.
    void rendre() { PositionLecture -= 2; }

    qint64 PositionLecture = 1;
    int NbOctetsLigne = 0;

private:
    QByteArrayView texte_;
    DerniersCaracteres& trace_;
};

} // namespace olbrask
