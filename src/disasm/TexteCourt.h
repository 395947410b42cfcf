#pragma once

#include <QChar>
#include <QStringView>
#include <cstdint>

namespace olbrask {

// A short text built on the stack, for the fields of a line: operands, lists, numbers.
// What does not fit its room is dropped; the fields it goes to are shorter still.
class TexteCourt {
public:
    static constexpr int Capacite = 64;

    TexteCourt& operator<<(QStringView texte) {
        for (QChar c : texte)
            *this << c.unicode();
        return *this;
    }
    TexteCourt& operator<<(const char16_t* texte) { return *this << QStringView(texte); }
    TexteCourt& operator<<(char16_t c) {
        if (n_ < Capacite) t_[n_++] = QChar(c);
        return *this;
    }
    // A number in decimal, with its sign.
    TexteCourt& decimal(std::int32_t valeur) {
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
    operator QStringView() const { return QStringView(t_, n_); }

private:
    // Held as characters: the views read them as such.
    QChar t_[Capacite];
    int n_ = 0;
};

} // namespace olbrask
