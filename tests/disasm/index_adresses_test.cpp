#include "disasm/IndexAdresses.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace olbrask;

namespace {

// The index against a plain map of the same additions: every address of memory is looked
// up after each step, so that a rank counted one word off, or a list not made again after
// the table grew, shows.
void verifier(const IndexAdresses& index, const std::map<std::int32_t, int>& attendu) {
    for (std::int32_t a = 0; a < 65536; ++a) {
        const auto i = attendu.find(a);
        const int entree = i == attendu.end() ? 0 : i->second;
        ASSERT_EQ(index.entree(a), entree) << "adresse " << a;
        ASSERT_EQ(index.contient(a), entree != 0) << "adresse " << a;
    }
}

TEST(IndexAdresses, GivesTheEntryOfEachAddressHeldAndNoneElsewhereAsTheTableGrows) {
    // Added out of their order: the ends of memory, the two sides of a word's edge, a
    // whole word, the last words; each step ends with the lookups.
    const std::vector<std::vector<std::int32_t>> etapes = {
        {0x1234},
        {0xFFFF, 0x0000, 0x003F, 0x0040},
        {0x0041, 0x007F, 0xFFC0, 0x8000},
        [] {
            std::vector<std::int32_t> mot;
            for (std::int32_t a = 0x2000; a < 0x2040; ++a)
                mot.push_back(a);
            return mot;
        }(),
    };
    IndexAdresses index;
    std::map<std::int32_t, int> attendu;
    for (const auto& etape : etapes) {
        for (std::int32_t a : etape) {
            const int entree = static_cast<int>(attendu.size()) + 1;
            index.ajouter(a, entree);
            attendu[a] = entree;
        }
        verifier(index, attendu);
    }
    index.vider();
    verifier(index, {});
    index.ajouter(0x0040, 7);
    verifier(index, {{0x0040, 7}});
}

TEST(IndexAdresses, HoldsEveryAddressOfMemory) {
    IndexAdresses index;
    std::map<std::int32_t, int> attendu;
    for (std::int32_t a = 65535; a >= 0; --a) {
        index.ajouter(a, 65536 - a);
        attendu[a] = 65536 - a;
    }
    verifier(index, attendu);
}

} // namespace
