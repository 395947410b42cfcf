#pragma once

#include <QByteArray>
#include <QString>

namespace olbrask {

class Passe1Desassemblage;
enum class FinItem;

// The items of the last bytes of memory: the interrupt vectors from $FFF0 on, written as
// named FDB lines, and the one to five bytes before them, written as data with a hint of
// the instruction they would begin.
class ZonesSpeciales {
public:
    explicit ZonesSpeciales(Passe1Desassemblage& Passe) : p_(Passe) {}

    static constexpr std::int32_t DebutZones = 0xFFEB;
    static bool estZone(std::int32_t Adresse) { return Adresse >= DebutZones; }
    // The item at a zone's address, its first pair a byte.
    FinItem item();
    // The hint line after the line of the bytes before the vectors.
    void indication();

private:
    FinItem vecteur();
    FinItem avantVecteurs();

    Passe1Desassemblage& p_;
    // The digits of the bytes before the vectors, for their hint.
    QByteArray chiffres_;
};

} // namespace olbrask
