#pragma once

#include "Instructions.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <string_view>

namespace olbrask::m6809 {

// A mnemonic with its group and its instruction in each mode of the table.
struct FicheMnemonique {
    std::u16string_view nom;
    Groupe groupe;
    // The rank in Instructions of its row in each mode; -1 where it has none.
    std::array<std::int16_t, NbModesDesInstructions> rangs;

    // Its row in a mode; nullptr where it has none (and for the modes of no row).
    constexpr const Instruction* instruction(Mode M) const {
        const auto m = static_cast<std::size_t>(M);
        if (m >= NbModesDesInstructions || rangs[m] < 0) return nullptr;
        return &Instructions[static_cast<std::size_t>(rangs[m])];
    }
    constexpr bool a(Mode M) const { return instruction(M) != nullptr; }
    // The mnemonics whose one byte is a register postbyte or a mask, whatever the
    // operand: an immediate row and no memory one.
    constexpr bool toujoursImmediat() const { return a(Mode::Immediat) && !a(Mode::Direct); }
};

namespace detail {

constexpr std::size_t nombreDeMnemoniques() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < Instructions.size(); ++i)
        n += i == 0 || Instructions[i].mnemonique != Instructions[i - 1].mnemonique;
    return n;
}

template <std::size_t N>
constexpr std::array<FicheMnemonique, N> fiches() {
    std::array<FicheMnemonique, N> f{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < Instructions.size(); ++i) {
        const Instruction& instr = Instructions[i];
        if (i > 0 && instr.mnemonique != Instructions[i - 1].mnemonique) ++k;
        if (f[k].nom.empty()) {
            f[k].nom = instr.mnemonique;
            f[k].groupe = instr.groupe;
            f[k].rangs.fill(-1);
        }
        f[k].rangs[static_cast<std::size_t>(instr.mode)] = static_cast<std::int16_t>(i);
    }
    return f;
}

} // namespace detail

// The mnemonics in alphabetical order.
inline constexpr auto FichesMnemoniques = detail::fiches<detail::nombreDeMnemoniques()>();

// The card of a mnemonic, compared exactly; nullptr for any other text.
const FicheMnemonique* F_FicheMnemonique(QStringView Nom);

// A mnemonic whose codes the map names a second time, and that second name.
struct DeuxNoms {
    std::u16string_view premier;
    std::u16string_view second;
};

namespace detail {

constexpr std::size_t nombreDeSecondsNoms() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < Instructions.size(); ++i)
        n += Instructions[i].secondNom &&
             (i == 0 || Instructions[i - 1].mnemonique != Instructions[i].mnemonique);
    return n;
}

// The first name of an instruction's code in its mode.
constexpr std::u16string_view premierNom(const Instruction& second) {
    for (const Instruction& i : Instructions)
        if (!i.secondNom && i.code == second.code && i.mode == second.mode) return i.mnemonique;
    return {};
}

template <std::size_t N>
constexpr std::array<DeuxNoms, N> deuxNoms() {
    std::array<DeuxNoms, N> d{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < Instructions.size(); ++i)
        if (Instructions[i].secondNom &&
            (i == 0 || Instructions[i - 1].mnemonique != Instructions[i].mnemonique))
            d[k++] = {premierNom(Instructions[i]), Instructions[i].mnemonique};
    return d;
}

} // namespace detail

// The mnemonics with a second name, in the order of the second names.
inline constexpr auto MnemoniquesADeuxNoms = detail::deuxNoms<detail::nombreDeSecondsNoms()>();

} // namespace olbrask::m6809
