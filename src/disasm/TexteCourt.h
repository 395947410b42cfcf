#pragma once

#include <QChar>
#include <QStringView>
#include <cstddef>
#include <cstdint>

namespace olbrask {

// A short text built on the stack, for the fields of a line: operands, lists, numbers,
// comments. What does not fit its room is dropped; what it goes to is shorter still.
template <int Room>
class TexteCourtDe {
public:
    static constexpr int Capacite = Room;

    TexteCourtDe& operator<<(QStringView texte) {
        const qsizetype n = texte.size() < Capacite - n_ ? texte.size() : Capacite - n_;
        const QChar* source = texte.data();
        for (qsizetype i = 0; i < n; ++i)
            r_.t[n_ + i] = source[i];
        n_ += static_cast<int>(n);
        return *this;
    }
    // A literal: its length is its size less the final null, known where it is written.
    template <std::size_t N>
    TexteCourtDe& operator<<(const char16_t (&texte)[N]) {
        return *this << QStringView(texte, static_cast<qsizetype>(N - 1));
    }
    TexteCourtDe& operator<<(char16_t c) {
        if (n_ < Capacite) r_.t[n_++] = QChar(c);
        return *this;
    }
    // A number in decimal, with its sign.
    TexteCourtDe& decimal(std::int32_t valeur) {
        if (valeur < 0) *this << u'-';
        auto reste =
            static_cast<std::uint32_t>(valeur < 0 ? -static_cast<std::int64_t>(valeur) : valeur);
        char16_t chiffres[10];
        int n = 0;
        do {
            chiffres[n++] = static_cast<char16_t>(u'0' + reste % 10);
            reste /= 10;
        } while (reste != 0);
        while (n > 0)
            *this << chiffres[--n];
        return *this;
    }

    bool estVide() const { return n_ == 0; }
    void vider() { n_ = 0; }
    operator QStringView() const { return QStringView(r_.t, n_); }

private:
    // Held as characters, since the views read them as such; left unset until written,
    // only the first n_ being read.
    union Reserve {
        Reserve() {}
        QChar t[Capacite];
    } r_;
    int n_ = 0;
};

// Room for any field of a line.
using TexteCourt = TexteCourtDe<64>;

} // namespace olbrask
