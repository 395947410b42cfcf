#pragma once

#include <array>
#include <cstdint>

namespace olbrask {

// A set of addresses of memory, a bit for each: its 8 KB stay in the cache, where a table
// of 64 K entries, looked up at every line, would not. A table with an index by address
// asks it first and reads its index only for an address it holds.
class EnsembleAdresses {
public:
    bool contient(std::int32_t Adresse) const {
        const auto a = static_cast<std::uint32_t>(Adresse) & 0xFFFF;
        return (mots_[a >> 6] >> (a & 63) & 1) != 0;
    }
    void ajouter(std::int32_t Adresse) {
        const auto a = static_cast<std::uint32_t>(Adresse) & 0xFFFF;
        mots_[a >> 6] |= std::uint64_t{1} << (a & 63);
    }
    void vider() { mots_.fill(0); }

private:
    std::array<std::uint64_t, 65536 / 64> mots_{};
};

} // namespace olbrask
