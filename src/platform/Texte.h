#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The small text functions of the original runtime, as the whole program counts:
// blanks are the only characters a trim takes off (tabulations stay), positions are
// 1-based, and the characters are those of code page 1252.
namespace olbrask::texte {

namespace detail {

// A 64-bit word of blanks: eight bytes, or four characters. A text read as words has its
// first character in the low part of the word.
static_assert(std::endian::native == std::endian::little);
template <typename Caractere>
inline constexpr std::uint64_t MotDeBlancs = sizeof(Caractere) == 1 ? 0x2020202020202020u
                                                                    : 0x0020002000200020u;

// The search of indexDe over eight characters or more.
qsizetype indexDeLong(const char16_t* t, qsizetype n, qsizetype i, char16_t c);

#ifdef __SSE2__
// Eight characters at t: one bit pair per character that is a blank. Reached only with
// eight characters there, which the compiler cannot always see in short literals.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
inline unsigned blancsA(const char16_t* t) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16(u' '))));
}
#pragma GCC diagnostic pop
#endif

// Zones are padded with blanks: they are passed over a word at a time (characters eight at
// a time first), a character of the word being a blank when its part of the word is zero
// once exclusive-or'ed with a word of blanks. For characters and for bytes alike.
template <typename Caractere>
inline qsizetype premierNonBlanc(const Caractere* t, qsizetype debut, qsizetype fin) {
#ifdef __SSE2__
    if constexpr (sizeof(Caractere) == 2)
        for (; fin - debut >= 8; debut += 8)
            if (const unsigned m = blancsA(t + debut); m != 0xFFFF)
                return debut + std::countr_one(m) / 2;
#endif
    constexpr qsizetype parMot = 8 / sizeof(Caractere);
    for (std::uint64_t x; fin - debut >= parMot; debut += parMot) {
        std::memcpy(&x, t + debut, 8);
        if (x != MotDeBlancs<Caractere>)
            return debut + std::countr_zero(x ^ MotDeBlancs<Caractere>) / (8 * sizeof(Caractere));
    }
    while (debut < fin && t[debut] == Caractere(u' '))
        ++debut;
    return debut;
}

template <typename Caractere>
inline qsizetype finSansBlancs(const Caractere* t, qsizetype debut, qsizetype fin) {
#ifdef __SSE2__
    if constexpr (sizeof(Caractere) == 2)
        for (; fin - debut >= 8; fin -= 8)
            if (const unsigned m = blancsA(t + fin - 8); m != 0xFFFF)
                return fin - std::countl_one(m << 16) / 2;
#endif
    constexpr qsizetype parMot = 8 / sizeof(Caractere);
    for (std::uint64_t x; fin - debut >= parMot; fin -= parMot) {
        std::memcpy(&x, t + fin - parMot, 8);
        if (x != MotDeBlancs<Caractere>)
            return fin - std::countl_zero(x ^ MotDeBlancs<Caractere>) / (8 * sizeof(Caractere));
    }
    while (fin > debut && t[fin - 1] == Caractere(u' '))
        --fin;
    return fin;
}

// The tests of texts that are the same for a text of characters (QStringView) and for
// one of bytes (QByteArrayView): done in place, as the texts of a line are short and
// most of them differ at once.
template <typename Vue>
constexpr bool egal(Vue a, Vue b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

template <typename Vue, typename Caractere>
constexpr bool commencePar(Vue texte, Caractere c) {
    return !texte.isEmpty() && texte.front() == c;
}

template <typename Vue>
constexpr bool commencePar(Vue texte, Vue debut) {
    return texte.size() >= debut.size() && egal(texte.first(debut.size()), debut);
}

template <typename Vue>
constexpr bool finitPar(Vue texte, Vue fin) {
    return texte.size() >= fin.size() && egal(texte.last(fin.size()), fin);
}

template <typename Vue>
constexpr bool aUnNonBlanc(Vue texte) {
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (texte[i] != u' ') return true;
    return false;
}

} // namespace detail

// The characters of a short text to another place, which it does not overlap: sixteen,
// eight or four bytes at a time and the last ones again in place, without a call. For the
// texts of characters and those of bytes alike.
template <typename Caractere>
inline void copier(Caractere* vers, const Caractere* de, qsizetype n) {
    constexpr qsizetype bloc = 16 / sizeof(Caractere);
    if (n >= bloc) {
        for (qsizetype i = 0; i + bloc <= n; i += bloc)
            std::memcpy(vers + i, de + i, 16);
        std::memcpy(vers + n - bloc, de + n - bloc, 16);
    } else if (n >= bloc / 2) {
        std::memcpy(vers, de, 8);
        std::memcpy(vers + n - bloc / 2, de + n - bloc / 2, 8);
    } else if (n >= bloc / 4) {
        std::memcpy(vers, de, 4);
        std::memcpy(vers + n - bloc / 4, de + n - bloc / 4, 4);
    } else {
        for (qsizetype i = 0; i < n; ++i)
            vers[i] = de[i];
    }
}

// n blanks at a place, eight at a time the same way.
template <typename Caractere>
inline void blanchir(Caractere* vers, qsizetype n) {
    // Eight blanks as one value of their size: for bytes a word, for characters two.
    using Huit = std::array<std::uint64_t, sizeof(Caractere)>;
    constexpr Huit huit = [] {
        Huit h{};
        h.fill(detail::MotDeBlancs<Caractere>);
        return h;
    }();
    if (n >= 8) {
        for (qsizetype i = 0; i + 8 <= n; i += 8)
            std::memcpy(vers + i, huit.data(), sizeof huit);
        std::memcpy(vers + n - 8, huit.data(), sizeof huit);
    } else {
        for (qsizetype i = 0; i < n; ++i)
            vers[i] = Caractere(' ');
    }
}

// The position (from 0) of the first character other than a blank from position depuis
// on; the text's size when there is none.
inline qsizetype premierNonBlanc(QStringView texte, qsizetype depuis) {
    return detail::premierNonBlanc(texte.utf16(), depuis, texte.size());
}

// The text without the blanks at both ends. Most texts handed on are trimmed already.
inline QStringView sansBlancs(QStringView texte) {
    if (texte.isEmpty() || (texte.front() != u' ' && texte.back() != u' ')) return texte;
    const char16_t* t = texte.utf16();
    const qsizetype debut = detail::premierNonBlanc(t, 0, texte.size());
    return texte.sliced(debut, detail::finSansBlancs(t, debut, texte.size()) - debut);
}

// The same as a text of its own; a text with no blank at its ends comes back shared.
inline QString texteSansBlancs(const QString& texte) {
    if (texte.isEmpty() || (texte.front() != u' ' && texte.back() != u' ')) return texte;
    return sansBlancs(QStringView(texte)).toString();
}

inline QStringView sansBlancsADroite(QStringView texte) {
    if (texte.isEmpty() || texte.back() != u' ') return texte;
    return texte.first(detail::finSansBlancs(texte.utf16(), 0, texte.size()));
}

// True when the view lies in the text's own room.
inline bool vueDans(QStringView Vue, const QString& Texte) {
    const QChar* debut = Texte.constData();
    return Vue.data() >= debut && Vue.data() < debut + Texte.capacity();
}

// The text's length set to n, as QString::resize does, but in place and without a
// call when the text owns its room alone and n fits in it: the zones of the passes
// change their length at every line. The characters up to n are left as they stand.
inline void fixerLongueur(QString& Texte, qsizetype n) {
    QString::DataPointer& d = Texte.data_ptr();
    if (d.d && !d.d->isShared() && n <= d.constAllocatedCapacity() - d.freeSpaceAtBegin()) {
        d.size = n;
        d.data()[n] = u'\0';
        return;
    }
    Texte.resize(n);
}

// The text takes the characters of the view, in the room it already has: most zones
// keep their length from line to line and are only written over.
inline void assignerTexte(QString& Cible, QStringView Source) {
    if (vueDans(Source, Cible)) {
        Cible = Source.toString();
        return;
    }
    if (Cible.size() != Source.size()) fixerLongueur(Cible, Source.size());
    copier(reinterpret_cast<char16_t*>(Cible.data()), Source.utf16(), Source.size());
}

// The text emptied, keeping its room.
inline void viderTexte(QString& Texte) {
    if (!Texte.isEmpty()) fixerLongueur(Texte, 0);
}

// The text takes the value of a text whose characters are counted by no one (a literal
// or raw data, as the tables' answers are), without the call of QString's assignment:
// such answers are given at every line. Any other text is assigned as usual.
inline void partagerTexte(QString& Cible, const QString& Source) {
    const QString::DataPointer& d = Source.data_ptr();
    if (d.d == nullptr && d.ptr != nullptr)
        Cible = QString(QString::DataPointer::fromRawData(d.ptr, d.size));
    else
        Cible = Source;
}

// Equality, searches and tests for the short texts of a line (mnemonics, operands,
// zones), done in place: most of them end at the first character.
inline bool egal(QStringView a, QStringView b) {
    return detail::egal(a, b);
}

// The position (from 0) of the first c from position de on; -1 when there is none.
// A short text is looked at four characters at a time: a lane of the word equals c
// when it turns to zero in the word exclusive-or four times c.
inline qsizetype indexDe(QStringView texte, char16_t c, qsizetype de = 0) {
    const char16_t* t = texte.utf16();
    const qsizetype n = texte.size();
    qsizetype i = de < 0 ? 0 : de;
    if (n - i >= 8) return detail::indexDeLong(t, n, i, c);
    constexpr std::uint64_t uns = 0x0001000100010001u;
    const std::uint64_t quatre = uns * c;
    for (std::uint64_t x; i + 4 <= n; i += 4) {
        std::memcpy(&x, t + i, 8);
        x ^= quatre;
        const std::uint64_t nuls = (x - uns) & ~x & 0x8000800080008000u;
        if (nuls != 0) return i + std::countr_zero(nuls) / 16;
    }
    for (; i < n; ++i)
        if (t[i] == c) return i;
    return -1;
}

inline bool contient(QStringView texte, char16_t c) {
    return indexDe(texte, c) >= 0;
}

// The position (from 0) of the first occurrence of motif from position de on; -1.
inline qsizetype indexDe(QStringView texte, QStringView motif, qsizetype de = 0) {
    if (motif.isEmpty()) return de <= texte.size() ? (de < 0 ? 0 : de) : -1;
    for (qsizetype i = de < 0 ? 0 : de; i + motif.size() <= texte.size(); ++i)
        if (texte[i] == motif[0] && egal(texte.sliced(i, motif.size()), motif)) return i;
    return -1;
}

inline bool contient(QStringView texte, QStringView motif) {
    return indexDe(texte, motif) >= 0;
}

inline bool commencePar(QStringView texte, char16_t c) {
    return detail::commencePar(texte, c);
}

inline bool commencePar(QStringView texte, QStringView debut) {
    return detail::commencePar(texte, debut);
}

inline bool finitPar(QStringView texte, char16_t c) {
    return !texte.isEmpty() && texte.back() == c;
}

inline bool finitPar(QStringView texte, QStringView fin) {
    return detail::finitPar(texte, fin);
}

inline bool estChiffre(QChar c) {
    return c >= u'0' && c <= u'9';
}

// True when the text holds at least one character other than a blank.
inline bool aUnNonBlanc(QStringView texte) {
    return detail::aUnNonBlanc(texte);
}

inline QString blancs(qsizetype nombre) {
    return QString(nombre > 0 ? nombre : 0, u' ');
}

// The character at a 1-based position; the null character outside the text.
inline QChar caractere(QStringView texte, qsizetype position) {
    if (position < 1 || position > texte.size()) return QChar();
    return texte[position - 1];
}

// The characters from position de to position a, both included (1-based); the part
// outside the text is left out, and a > de gives the empty text.
inline QString plage(QStringView texte, qsizetype de, qsizetype a) {
    if (de < 1) de = 1;
    if (a > texte.size()) a = texte.size();
    if (a < de) return QString();
    return texte.sliced(de - 1, a - de + 1).toString();
}

// The 1-based position of the first occurrence of motif from position de on; 0 if none.
qsizetype position(QStringView texte, QStringView motif, qsizetype de = 1);

// One character in upper case within code page 1252: a letter whose capital that
// set lacks ("ß", "µ") stays as it is, so that no text changes its length.
inline QChar majuscule(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') return QChar(u - 32);
    if (u < 0xE0) return c;
    if (u <= 0xFE && u != 0xF7) return QChar(u - 32); // à to þ, not ÷
    switch (u) {
    case 0xFF:
        return QChar(0x178); // ÿ
    case 0x153:
        return QChar(0x152); // œ
    case 0x161:
        return QChar(0x160); // š
    case 0x17E:
        return QChar(0x17D); // ž
    default:
        return c;
    }
}

inline QString majuscules(QStringView texte) {
    QString resultat(texte.size(), Qt::Uninitialized);
    QChar* sortie = resultat.data();
    for (QChar c : texte)
        *sortie++ = majuscule(c);
    return resultat;
}

inline void majusculesSurPlace(QString& texte) {
    for (QChar& c : texte)
        c = majuscule(c);
}

// The letters a to z in capitals, every other character as it is: for the words
// of the assembler's own notation (hexadecimal digits, register names).
QString majusculesAscii(QStringView texte);

// The code of a character in code page 1252; a character outside it counts as "?".
int codeCaractere(QChar c);

} // namespace olbrask::texte
