#pragma once

#include "platform/Cp1252.h"
#include "platform/TexteOctets.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace olbrask {

// The sixteen fields of the disassembler's listing line, in their order.
enum class Champ : int {
    NumLigne,
    Separ1,
    AdresseHexa,
    Separ2,
    MnemoniqueHexa,
    Separ3,
    OperandeHexa,
    Separ4,
    AdresseBranchementHexa,
    Separ5,
    Etiquette,
    Separ6,
    Mnemonique,
    Separ7,
    Operande,
    Separ8,
};

constexpr std::array<int, 16> LargeursChamps{5, 2, 4, 1, 4, 1, 7, 1, 4, 2, 20, 1, 6, 1, 40, 1};

constexpr int largeurChamp(Champ c) {
    return LargeursChamps[static_cast<std::size_t>(c)];
}
// The first column of a field, counted from 0.
constexpr int debutChamp(Champ c) {
    int debut = 0;
    for (int i = 0; i < static_cast<int>(c); ++i)
        debut += LargeursChamps[static_cast<std::size_t>(i)];
    return debut;
}
constexpr int LongueurLigneDesassemblage = debutChamp(Champ::Separ8) + 1;

// The blanks that the forms of line leave between their parts.
constexpr int LgAvantEtiquette = debutChamp(Champ::Etiquette) - debutChamp(Champ::Separ1);
constexpr int LgAvantOperande = debutChamp(Champ::Separ7) - debutChamp(Champ::Separ1);
constexpr int LgAvantCommentaire = LongueurLigneDesassemblage - debutChamp(Champ::Separ1);
constexpr int LgAdrAEtiquette = debutChamp(Champ::Etiquette) - debutChamp(Champ::Separ2);
static_assert(LongueurLigneDesassemblage == 100);
static_assert(LgAvantEtiquette == 26 && LgAvantOperande == 53 && LgAvantCommentaire == 95 &&
              LgAdrAEtiquette == 20);

// The listing line being built: 100 characters in which each field keeps its columns,
// held as the bytes the listing writes, a byte for each character of code page 1252.
// Storing a text in a field cuts it to the field's width or fills it with blanks; a fresh
// line holds blanks only. Each field knows where its text ends, so that it is read trimmed
// without looking at its blanks.
class LigneDesassemblage {
public:
    LigneDesassemblage() {
        texte_.fill(' ');
        fins_.fill(0);
    }

    void poser(Champ c, QStringView valeur) {
        const qsizetype pris = std::min<qsizetype>(valeur.size(), largeurChamp(c));
        platform::encodeCp1252Short(texte_.data() + debutChamp(c), valeur.first(pris));
        finirChamp(c, pris);
    }
    // A text already in bytes of the code page, from elsewhere than the line.
    void poser(Champ c, QByteArrayView valeur) {
        const qsizetype pris = std::min<qsizetype>(valeur.size(), largeurChamp(c));
        texte::copier(texte_.data() + debutChamp(c), valeur.data(), pris);
        finirChamp(c, pris);
    }
    void blanchir(Champ c) { poser(c, QByteArrayView()); }
    // Every field from one to another, the separators between them included.
    void blanchirDe(Champ de, Champ a) {
        texte::blanchir(texte_.data() + debutChamp(de),
                        debutChamp(a) + largeurChamp(a) - debutChamp(de));
        for (int c = static_cast<int>(de); c <= static_cast<int>(a); ++c)
            fins_[static_cast<std::size_t>(c)] = 0;
        if (de == Champ::NumLigne) numero_ = AucunNumero;
    }
    // The field's characters, trailing blanks included.
    QByteArrayView champ(Champ c) const { return texte().sliced(debutChamp(c), largeurChamp(c)); }
    // The field's text without the blanks at either end, as texte::sansBlancs gives it.
    QByteArrayView contenu(Champ c) const {
        std::int8_t& f = fin(c);
        if (f < 0) f = static_cast<std::int8_t>(texte::sansBlancsADroite(champ(c)).size());
        return texte::sansBlancs(champ(c).first(f));
    }
    // The line number as five digits with leading zeros.
    void poserNumero(std::int32_t numero);
    // The fields read back from the columns of a line of a listing (blanks beyond its
    // end); the separators are not read and stay blank, nor is the line number, which the
    // line takes anew.
    void lireColonnes(QByteArrayView ligne);

    QByteArrayView texte() const {
        return QByteArrayView(texte_.data(), LongueurLigneDesassemblage);
    }

private:
    std::int8_t& fin(Champ c) const { return fins_[static_cast<std::size_t>(c)]; }
    // The field's first pris characters are written: blanks after them.
    void finirChamp(Champ c, qsizetype pris) {
        char* sortie = texte_.data() + debutChamp(c);
        texte::blanchir(sortie + pris, largeurChamp(c) - pris);
        while (pris > 0 && sortie[pris - 1] == ' ')
            --pris;
        fin(c) = static_cast<std::int8_t>(pris);
        if (c == Champ::NumLigne) numero_ = AucunNumero;
    }

    std::array<char, LongueurLigneDesassemblage> texte_;
    // Where the text of each field ends; -1 while it is not known yet.
    mutable std::array<std::int8_t, 16> fins_;
    // The number the line number's field holds, when poserNumero wrote it. None is -1:
    // the digits of -1, its last five as a count without sign, are not followed by those
    // of 0, which is then written whole.
    static constexpr std::int32_t AucunNumero = -1;
    std::int32_t numero_ = AucunNumero;
};

} // namespace olbrask
