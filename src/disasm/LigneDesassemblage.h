#pragma once

#include "platform/Texte.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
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

// n blanks from t on, four at a time: most fields are mostly blank.
inline void blanchirPlage(QChar* t, qsizetype n) {
    constexpr std::uint64_t quatreBlancs = 0x0020002000200020u;
    qsizetype i = 0;
    for (; n - i >= 4; i += 4)
        std::memcpy(static_cast<void*>(t + i), &quatreBlancs, 8);
    if (n - i >= 2) {
        std::memcpy(static_cast<void*>(t + i), &quatreBlancs, 4);
        i += 2;
    }
    if (n > i) t[i] = u' ';
}

// The listing line being built: 100 characters in which each field keeps
// its columns. Storing a text in a field cuts it to the field's width or fills it
// with blanks; a fresh line holds blanks only. Each field knows where its text ends, so
// that it is read trimmed without looking at its blanks.
class LigneDesassemblage {
public:
    LigneDesassemblage() {
        blanchirPlage(texte_.data(), LongueurLigneDesassemblage);
        fins_.fill(0);
    }

    void poser(Champ c, QStringView valeur) {
        QChar* sortie = texte_.data() + debutChamp(c);
        const qsizetype largeur = largeurChamp(c);
        qsizetype pris = valeur.size() < largeur ? valeur.size() : largeur;
        for (qsizetype i = 0; i < pris; ++i)
            sortie[i] = valeur[i];
        blanchirPlage(sortie + pris, largeur - pris);
        while (pris > 0 && valeur[pris - 1] == u' ')
            --pris;
        fin(c) = static_cast<std::int8_t>(pris);
    }
    void blanchir(Champ c) { poser(c, QStringView()); }
    // Every field from one to another, the separators between them included.
    void blanchirDe(Champ de, Champ a) {
        QChar* t = texte_.data();
        for (int i = debutChamp(de); i < debutChamp(a) + largeurChamp(a); ++i)
            t[i] = u' ';
        for (int c = static_cast<int>(de); c <= static_cast<int>(a); ++c)
            fins_[static_cast<std::size_t>(c)] = 0;
    }
    // The field's characters, trailing blanks included.
    QStringView champ(Champ c) const { return texte().sliced(debutChamp(c), largeurChamp(c)); }
    // The field's text without the blanks at either end, as texte::sansBlancs gives it.
    QStringView contenu(Champ c) const {
        std::int8_t& f = fin(c);
        if (f < 0) f = static_cast<std::int8_t>(texte::sansBlancsADroite(champ(c)).size());
        return texte::sansBlancs(champ(c).first(f));
    }
    // The line number as five digits with leading zeros.
    void poserNumero(std::int32_t numero);
    // The fields read back from the columns of a line of a listing, as its bytes (blanks
    // beyond its end); the separators are not read and stay blank.
    void lireColonnes(QByteArrayView ligne);

    QStringView texte() const { return QStringView(texte_.data(), LongueurLigneDesassemblage); }

private:
    std::int8_t& fin(Champ c) const { return fins_[static_cast<std::size_t>(c)]; }

    std::array<QChar, LongueurLigneDesassemblage> texte_;
    // Where the text of each field ends; -1 while it is not known yet.
    mutable std::array<std::int8_t, 16> fins_;
};

// The five digits of a line number: its last five, with leading zeros.
QString numeroSurCinqChiffres(std::int32_t numero);

} // namespace olbrask
