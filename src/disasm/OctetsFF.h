#pragma once

#include <cstdint>

namespace olbrask {

class LecteurPaires;
class Passe1Desassemblage;
enum class FinItem;

// The $FF bytes of unprogrammed memory: those at the very start of the input, reported in
// a frame with the address of the first real byte, and the blocks of three further on,
// reported in a frame and followed by an ORG line. Neither is looked for inside a tag,
// whose bytes are data.
class OctetsFF {
public:
    explicit OctetsFF(Passe1Desassemblage& Passe) : p_(Passe) {}

    // True when the item ends here, its pair counted as $FF; otherwise the frames of the
    // $FF counted so far are written and the item goes on.
    bool traiter(FinItem& Fin, bool DansBalise);
    // The frames of what is counted, written before an item that is not tested here.
    void encadrerEnAttente();
    // At the end of the input: true when blocks were still to be framed. A filler that
    // fills the whole input is dropped.
    bool finDeEntree();
    // The input is $FF alone, below the bytes before the vectors: the filler fills it
    // whole.
    static bool remplissageSeul(const LecteurPaires& Lecteur, std::int32_t Debut);

private:
    void cadreDebut();
    void cadreBlocs();

    Passe1Desassemblage& p_;
    std::int32_t NbFFDebut = 0;
    bool PreambuleFFTermine = false;
    std::int32_t NbBlocsFF = 0;
};

} // namespace olbrask
