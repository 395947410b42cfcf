#include "FichesMnemoniques.h"

#include <cstdint>

namespace olbrask::m6809 {

namespace {

// A mnemonic of 1 to 5 ASCII characters as one number, 8 bits a character; 0 for a
// text that no card can hold.
constexpr std::uint64_t cleMnemonique(std::u16string_view texte) {
    if (texte.empty() || texte.size() > 5) return 0;
    std::uint64_t cle = 0;
    for (char16_t c : texte) {
        if (c == 0 || c >= 0x80) return 0;
        cle = (cle << 8) | c;
    }
    return cle;
}

// The cards by the number of their mnemonic, in a table of four slots a card or more: a
// lookup goes to the slot of its number and on to the next ones until it meets its
// number or an empty slot. The table is made when the program is compiled.
class IndexMnemoniques {
public:
    constexpr IndexMnemoniques() {
        for (std::size_t i = 0; i < FichesMnemoniques.size(); ++i) {
            const std::uint64_t cle = cleMnemonique(FichesMnemoniques[i].nom);
            std::size_t k = place(cle);
            while (cles_[k] != 0)
                k = (k + 1) % Taille;
            cles_[k] = cle;
            rangs_[k] = static_cast<std::uint8_t>(i);
        }
    }

    const FicheMnemonique* chercher(std::uint64_t cle) const {
        if (cle == 0) return nullptr;
        for (std::size_t k = place(cle);; k = (k + 1) % Taille) {
            if (cles_[k] == cle) return &FichesMnemoniques[rangs_[k]];
            if (cles_[k] == 0) return nullptr;
        }
    }

private:
    static constexpr std::size_t Taille = 1024;
    static_assert(FichesMnemoniques.size() * 4 <= Taille && FichesMnemoniques.size() <= 256);

    static constexpr std::size_t place(std::uint64_t cle) {
        return static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15u) >> 54);
    }

    std::array<std::uint64_t, Taille> cles_{};
    std::array<std::uint8_t, Taille> rangs_{};
};

} // namespace

const FicheMnemonique* F_FicheMnemonique(QStringView Nom) {
    static constexpr IndexMnemoniques index;
    return index.chercher(cleMnemonique(std::u16string_view(Nom.utf16(), Nom.size())));
}

} // namespace olbrask::m6809
