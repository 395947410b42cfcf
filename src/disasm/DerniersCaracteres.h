#pragma once

#include "platform/Cp1252.h"

#include <QByteArrayView>
#include <QString>
#include <cstring>

namespace olbrask {

// The last characters read from the input, at most 30, the most recent last: the trail
// the orange box shows and the messages quote. Each pair read adds to it, as the bytes
// the input holds.
class DerniersCaracteres {
public:
    static constexpr int Longueur = 30;

    void ajouter(QByteArrayView texte) {
        // Most texts are one pair: two characters straight into the room.
        if (texte.size() == 2 && n_ + 2 <= Reserve) {
            t_[n_] = texte[0];
            t_[n_ + 1] = texte[1];
            n_ += 2;
            return;
        }
        if (texte.size() >= Longueur) {
            // The text alone makes the trail.
            texte = texte.last(Longueur);
            n_ = 0;
        } else if (n_ + texte.size() > Reserve) {
            // The room fills a few pairs at a time; only the last 30 are kept.
            for (int i = 0; i < Longueur; ++i)
                t_[i] = t_[n_ - Longueur + i];
            n_ = Longueur;
        }
        if (texte.isEmpty()) return;
        std::memcpy(t_ + n_, texte.data(), static_cast<std::size_t>(texte.size()));
        n_ += static_cast<int>(texte.size());
    }
    void vider() { n_ = 0; }
    QString texte() const {
        const int n = n_ < Longueur ? n_ : Longueur;
        return platform::decodeCp1252(t_ + n_ - n, n);
    }

private:
    static constexpr int Reserve = 128;
    char t_[Reserve];
    int n_ = 0;
};

} // namespace olbrask
