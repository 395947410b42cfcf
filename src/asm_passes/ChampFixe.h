#pragma once

#include "platform/Texte.h"

#include <QString>
#include <QStringView>
#include <cstring>

namespace olbrask {

// A fixed-length text field: a shorter text is padded on the right with blanks,
// a longer one cut to the width; a fresh field holds blanks.
template <int Largeur>
class ChampFixe {
public:
    static constexpr int largeur = Largeur;

    ChampFixe() : texte_(Largeur, u' ') {}
    ChampFixe(QStringView texte) { *this = texte; }

    ChampFixe& operator=(QStringView texte) {
        const qsizetype pris = texte.size() < Largeur ? texte.size() : Largeur;
        // The field keeps its room: blanks first, whole, then the text over them.
        char16_t champ[Largeur];
        for (char16_t& c : champ)
            c = u' ';
        texte::copier(champ, texte.utf16(), pris);
        if (texte_.size() != Largeur) texte_.resize(Largeur);
        std::memcpy(texte_.data(), champ, sizeof champ);
        return *this;
    }
    ChampFixe& operator=(const QString& texte) { return *this = QStringView(texte); }

    const QString& texte() const { return texte_; }
    operator const QString&() const { return texte_; }

private:
    QString texte_;
};

} // namespace olbrask
