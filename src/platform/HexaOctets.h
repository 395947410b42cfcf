#pragma once

#include <QByteArrayView>
#include <cstdint>

namespace olbrask {

// The hexadecimal digits of a value in capitals, as the bytes a file holds them: the last
// two or four, held on the stack and read as a view, for the texts built as bytes.
class HexaOctets {
public:
    HexaOctets(std::int32_t Valeur, int Chiffres) : nombre_(Chiffres) {
        const auto v = static_cast<std::uint32_t>(Valeur);
        for (int i = 0; i < Chiffres; ++i)
            chiffres_[i] = "0123456789ABCDEF"[(v >> (4 * (Chiffres - 1 - i))) & 0xF];
    }
    operator QByteArrayView() const { return QByteArrayView(chiffres_, nombre_); }

private:
    char chiffres_[4] = {};
    int nombre_ = 0;
};

inline HexaOctets hexaOctets2(std::int32_t Valeur) {
    return HexaOctets(Valeur, 2);
}
inline HexaOctets hexaOctets4(std::int32_t Valeur) {
    return HexaOctets(Valeur, 4);
}

} // namespace olbrask
