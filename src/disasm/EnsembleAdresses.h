#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace olbrask {

// A set of addresses of memory, a bit for each: its 8 KB stay in the cache, where a table
// of 64 K entries, looked up at every line, would not.
class EnsembleAdresses {
public:
    static constexpr int Mots = 65536 / 64;
    // For each word of bits, the addresses held in the words before it.
    using Comptes = std::array<std::uint16_t, Mots>;

    bool contient(std::int32_t Adresse) const {
        const auto a = static_cast<std::uint32_t>(Adresse) & 0xFFFF;
        return (mots_[a >> 6] >> (a & 63) & 1) != 0;
    }
    void ajouter(std::int32_t Adresse) {
        const auto a = static_cast<std::uint32_t>(Adresse) & 0xFFFF;
        mots_[a >> 6] |= std::uint64_t{1} << (a & 63);
    }
    void vider() { mots_.fill(0); }

    Comptes comptesAvant() const {
        Comptes avant{};
        unsigned n = 0;
        for (std::size_t i = 0; i < mots_.size(); ++i) {
            avant[i] = static_cast<std::uint16_t>(n);
            n += static_cast<unsigned>(std::popcount(mots_[i]));
        }
        return avant;
    }
    // The addresses held below this one, the counts of comptesAvant() given.
    int rang(std::int32_t Adresse, const Comptes& Avant) const {
        const auto a = static_cast<std::uint32_t>(Adresse) & 0xFFFF;
        const std::uint64_t dessous = (std::uint64_t{1} << (a & 63)) - 1;
        return Avant[a >> 6] + std::popcount(mots_[a >> 6] & dessous);
    }

private:
    std::array<std::uint64_t, Mots> mots_{};
};

} // namespace olbrask
