#pragma once

#include "platform/Cp1252.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>

namespace olbrask {

// A short text built on the stack, for the fields of a line: operands, lists, numbers,
// comments. It holds the bytes the listing writes, a byte for each character of code
// page 1252. What does not fit its room is dropped; what it goes to is shorter still.
template <int Room>
class TexteCourtDe {
public:
    static constexpr int Capacite = Room;

    TexteCourtDe& operator<<(QByteArrayView texte) {
        const qsizetype n = place(texte.size());
        for (qsizetype i = 0; i < n; ++i)
            t_[n_ + i] = texte[i];
        n_ += static_cast<int>(n);
        return *this;
    }
    TexteCourtDe& operator<<(QStringView texte) {
        const qsizetype n = place(texte.size());
        platform::encodeCp1252Short(t_ + n_, texte.first(n));
        n_ += static_cast<int>(n);
        return *this;
    }
    // A literal: its length is its size less the final null, known where it is written.
    template <std::size_t N>
    TexteCourtDe& operator<<(const char16_t (&texte)[N]) {
        return *this << QStringView(texte, static_cast<qsizetype>(N - 1));
    }
    template <std::size_t N>
    TexteCourtDe& operator<<(const char (&texte)[N]) {
        return *this << QByteArrayView(texte, static_cast<qsizetype>(N - 1));
    }
    TexteCourtDe& operator<<(char c) {
        if (n_ < Capacite) t_[n_++] = c;
        return *this;
    }
    TexteCourtDe& operator<<(char16_t c) {
        if (c < 0x80) return *this << static_cast<char>(c);
        return *this << platform::cp1252ByteOutsideAscii(c);
    }
    // A number in decimal, with its sign.
    TexteCourtDe& decimal(std::int32_t valeur) {
        if (valeur < 0) *this << '-';
        auto reste =
            static_cast<std::uint32_t>(valeur < 0 ? -static_cast<std::int64_t>(valeur) : valeur);
        char chiffres[10];
        int n = 0;
        do {
            chiffres[n++] = static_cast<char>('0' + reste % 10);
            reste /= 10;
        } while (reste != 0);
        while (n > 0)
            *this << chiffres[--n];
        return *this;
    }

    bool estVide() const { return n_ == 0; }
    void vider() { n_ = 0; }
    operator QByteArrayView() const { return QByteArrayView(t_, n_); }
    // As a text of characters, for a message.
    QString texte() const { return platform::decodeCp1252(t_, n_); }

private:
    qsizetype place(qsizetype n) const { return n < Capacite - n_ ? n : Capacite - n_; }

    // Left unset until written, only the first n_ being read.
    char t_[Capacite];
    int n_ = 0;
};

// Room for any field of a line.
using TexteCourt = TexteCourtDe<64>;

} // namespace olbrask
