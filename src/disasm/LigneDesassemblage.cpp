#include "LigneDesassemblage.h"

#include "platform/Cp1252.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask {

namespace {

// The columns (from 0) of the eight separators.
constexpr std::array<int, 10> colonnesSeparateurs() {
    std::array<int, 10> colonnes{};
    std::size_t n = 0;
    for (Champ c : {Champ::Separ1, Champ::Separ2, Champ::Separ3, Champ::Separ4, Champ::Separ5,
                    Champ::Separ6, Champ::Separ7, Champ::Separ8})
        for (int i = 0; i < largeurChamp(c); ++i)
            colonnes[n++] = debutChamp(c) + i;
    return colonnes;
}
constexpr std::array<int, 10> ColonnesSeparateurs = colonnesSeparateurs();

// The two digits of each number from 0 to 99.
constexpr std::array<std::array<char16_t, 2>, 100> DeuxChiffres = [] {
    std::array<std::array<char16_t, 2>, 100> t{};
    for (int i = 0; i < 100; ++i)
        t[static_cast<std::size_t>(i)] = {static_cast<char16_t>(u'0' + i / 10),
                                          static_cast<char16_t>(u'0' + i % 10)};
    return t;
}();

void cinqChiffres(QChar* sortie, std::int32_t numero) {
    static_assert(largeurChamp(Champ::NumLigne) == 5);
    const auto n = static_cast<std::uint32_t>(numero) % 100000;
    const auto& haut = DeuxChiffres[n / 1000 % 100];
    const auto& bas = DeuxChiffres[n % 100];
    sortie[0] = QChar(haut[0]);
    sortie[1] = QChar(haut[1]);
    sortie[2] = QChar(u'0' + n / 100 % 10);
    sortie[3] = QChar(bas[0]);
    sortie[4] = QChar(bas[1]);
}

// The n bytes of a listing widened into characters at sortie, as Latin-1; true when one of
// them is a byte from 0x80 to 0x9F, which code page 1252 reads otherwise.
bool elargir(QChar* sortie, const char* octets, qsizetype n) {
    qsizetype i = 0;
    int horsLatin1 = 0;
#ifdef __SSE2__
    const auto seize = [&](qsizetype k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sortie + k),
                         _mm_unpacklo_epi8(v, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sortie + k + 8),
                         _mm_unpackhi_epi8(v, _mm_setzero_si128()));
        const __m128i controles =
            _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xE0))),
                           _mm_set1_epi8(static_cast<char>(0x80)));
        horsLatin1 |= _mm_movemask_epi8(controles);
    };
    for (; i + 16 <= n; i += 16)
        seize(i);
    // The last bytes of a longer text: the sixteen last ones again, in place.
    if (i > 0 && i < n) {
        seize(n - 16);
        i = n;
    }
#endif
    for (; i < n; ++i) {
        const auto octet = static_cast<unsigned char>(octets[i]);
        sortie[i] = QChar(static_cast<char16_t>(octet));
        horsLatin1 |= (octet & 0xE0) == 0x80;
    }
    return horsLatin1 != 0;
}

} // namespace

void LigneDesassemblage::poserNumero(std::int32_t numero) {
    cinqChiffres(texte_.data(), numero);
    fin(Champ::NumLigne) = largeurChamp(Champ::NumLigne);
}

void LigneDesassemblage::lireColonnes(QByteArrayView ligne) {
    QChar* t = texte_.data();
    const qsizetype n =
        ligne.size() < LongueurLigneDesassemblage ? ligne.size() : LongueurLigneDesassemblage;
    if (elargir(t, ligne.data(), n)) {
        const QString decodes = platform::decodeCp1252(ligne.data(), n);
        std::copy_n(decodes.constData(), n, t);
    }
    blanchirPlage(t + n, LongueurLigneDesassemblage - n);
    for (int i : ColonnesSeparateurs)
        t[i] = u' ';
    fins_.fill(-1);
}

QString numeroSurCinqChiffres(std::int32_t numero) {
    QString texte(largeurChamp(Champ::NumLigne), Qt::Uninitialized);
    cinqChiffres(texte.data(), numero);
    return texte;
}

} // namespace olbrask
