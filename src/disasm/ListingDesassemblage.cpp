#include "ListingDesassemblage.h"

#include "FichierOctets.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask {

namespace {

// What goes to the file at a time.
constexpr qsizetype Morceau = 1 << 16;

// The low bytes of n characters at dest; false when one of them is not ASCII, and the
// bytes are then to be encoded again. Sixteen characters are taken at a time, then eight.
bool octetsAscii(char* dest, const char16_t* source, qsizetype n) {
    qsizetype i = 0;
    unsigned ou = 0;
#ifdef __SSE2__
    __m128i bits = _mm_setzero_si128();
    const auto charger = [source](qsizetype k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k));
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i a = charger(i);
        const __m128i b = charger(i + 8);
        bits = _mm_or_si128(bits, _mm_or_si128(a, b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(a, b));
    }
    const auto huit = [&](qsizetype k) {
        const __m128i a = charger(k);
        bits = _mm_or_si128(bits, a);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + k), _mm_packus_epi16(a, a));
    };
    if (i + 8 <= n) {
        huit(i);
        i += 8;
    }
    // The last characters of a longer text: the eight last ones again, in place.
    if (i < n && n >= 8) {
        huit(n - 8);
        i = n;
    }
    const __m128i hauts = _mm_and_si128(bits, _mm_set1_epi16(static_cast<short>(0xFF80)));
    ou = _mm_movemask_epi8(_mm_cmpeq_epi16(hauts, _mm_setzero_si128())) == 0xFFFF ? 0 : 0x80;
#endif
    for (; i < n; ++i) {
        ou |= source[i];
        dest[i] = static_cast<char>(source[i]);
    }
    return ou < 0x80;
}

// A part with characters outside ASCII, eight characters at a time: only those of a block
// that holds one are looked up one by one.
void octetsCp1252(char* dest, const char16_t* source, qsizetype n) {
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        if (!octetsAscii(dest + i, source + i, 8))
            platform::encodeCp1252Long(dest + i, source + i, 8);
    platform::encodeCp1252Long(dest + i, source + i, n - i);
}

} // namespace

ListingDesassemblage::ListingDesassemblage(FichierOctets& Fichier) : fichier_(&Fichier) {
    agrandir(2 * Morceau);
}

ListingDesassemblage::ListingDesassemblage(qsizetype Octets) {
    agrandir(Octets);
}

void ListingDesassemblage::writeLine(std::initializer_list<QStringView> Parties) {
    textes(Parties);
    finDeLigne();
}

void ListingDesassemblage::writeLine(std::initializer_list<QStringView> Parties,
                                     QByteArrayView Octets, QStringView Suite) {
    textes(Parties);
    ajouter(Octets);
    if (!Suite.isEmpty()) textes({Suite});
    finDeLigne();
}

void ListingDesassemblage::textes(std::initializer_list<QStringView> Parties) {
    qsizetype n = 0;
    for (QStringView partie : Parties)
        n += partie.size();
    reserver(n);
    char* t = octets_.get() + taille_;
    for (QStringView partie : Parties) {
        // Most parts are ASCII; the others are encoded again.
        if (!octetsAscii(t, partie.utf16(), partie.size()))
            octetsCp1252(t, partie.utf16(), partie.size());
        t += partie.size();
    }
    taille_ += n;
}

void ListingDesassemblage::ajouter(QByteArrayView Octets) {
    // An empty view may have no data at all, which no copy may be given.
    if (Octets.isEmpty()) return;
    reserver(Octets.size());
    std::memcpy(octets_.get() + taille_, Octets.data(), static_cast<std::size_t>(Octets.size()));
    taille_ += Octets.size();
}

void ListingDesassemblage::finDeLigne() {
    reserver(2);
    octets_[static_cast<std::size_t>(taille_)] = '\r';
    octets_[static_cast<std::size_t>(taille_ + 1)] = '\n';
    taille_ += 2;
    if (fichier_ && taille_ >= Morceau) terminer();
}

void ListingDesassemblage::terminer() {
    if (!fichier_) return;
    fichier_->write(octets());
    taille_ = 0;
}

void ListingDesassemblage::agrandir(qsizetype n) {
    const qsizetype place = std::max(2 * place_, taille_ + n);
    auto plus = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(place));
    std::copy_n(octets_.get(), taille_, plus.get());
    octets_ = std::move(plus);
    place_ = place;
}

} // namespace olbrask
