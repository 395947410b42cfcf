#pragma once

#include <QByteArray>
#include <algorithm>
#include <map>
#include <string>

namespace olbrask::test {

// The bytes a disassembler input puts in memory, at their addresses: the digit pairs outside
// the comment tags, those of the data tags marked. Used by the round-trip tests and by the
// fuzz target that assembles a listing back.
struct ImageEntree {
    struct Octet {
        int valeur = 0;
        bool dansDonnees = false;
    };
    std::map<int, Octet> octets;
    // The $FF pairs at the very start of the input, before any other pair.
    int ffEnTete = 0;
};

namespace detail {

inline int chiffreHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace detail

inline ImageEntree imageDeLEntree(const QByteArray& entree, int debut) {
    ImageEntree image;
    char balise = 0;
    bool enTete = true;
    int adresse = debut;
    for (qsizetype i = 0; i + 1 < entree.size(); i += 2) {
        const char a = entree[i];
        const char b = entree[i + 1];
        const int fort = detail::chiffreHexa(a);
        const int faible = detail::chiffreHexa(b);
        const int octet = fort < 0 || faible < 0 ? -1 : fort * 16 + faible;
        enTete = enTete && octet == 0xFF;
        if (enTete) ++image.ffEnTete;
        if (a == '}' && b == '}') {
            balise = 0;
        } else if (balise == 0 && a == '{') {
            balise = b;
        } else if (octet >= 0 && balise != ';' && balise != '*' && balise != '/') {
            image.octets[adresse++] = {octet, balise != 0};
        }
    }
    return image;
}

// Empty when the object code holds the input's bytes at their addresses; else what differs.
// Only the $FF the listing frames may be missing: the filler at the start (up to the bytes
// before the vectors, which are always written), and blocks of three outside the data tags,
// the last one starting below them. Blocks that follow each other, or the filler, make one gap.
inline std::string ecartsAvecLEntree(const ImageEntree& attendue, int debut,
                                     const std::map<int, int>& obtenue) {
    constexpr int AvantVecteurs = 0xFFEB;
    const auto hexa = [](int v) { return QByteArray::number(v, 16).toStdString(); };
    for (const auto& [adresse, octet] : obtenue) {
        const auto a = attendue.octets.find(adresse);
        if (a == attendue.octets.end() || a->second.valeur != octet)
            return "at $" + hexa(adresse) + " the object code has " + std::to_string(octet) +
                   " instead of " +
                   (a == attendue.octets.end() ? std::string("nothing")
                                               : std::to_string(a->second.valeur));
    }
    const int remplissage = std::min(attendue.ffEnTete, std::max(0, AvantVecteurs - debut));
    for (auto i = attendue.octets.begin(); i != attendue.octets.end();) {
        if (obtenue.count(i->first)) {
            ++i;
            continue;
        }
        const int premier = i->first;
        int fin = premier;
        for (; i != attendue.octets.end() && i->first == fin && !obtenue.count(fin); ++i, ++fin)
            if (i->second.valeur != 0xFF || i->second.dansDonnees)
                return "the byte at $" + hexa(fin) + " is missing";
        const int blocs = premier == debut ? premier + remplissage : premier;
        if (blocs < fin && ((fin - blocs) % 3 != 0 || fin - 3 >= AvantVecteurs))
            return "the $FF from $" + hexa(blocs) + " to $" + hexa(fin - 1) +
                   " are missing but are no blocks of three";
    }
    return {};
}

} // namespace olbrask::test
