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
    ChampFixe(QStringView texte) : blanc_(false) { *this = texte; }

    ChampFixe& operator=(QStringView texte) {
        // Blanked again as it stands: the code cells of the many lines that have none.
        if (texte.isEmpty() && blanc_) return *this;
        const qsizetype pris = texte.size() < Largeur ? texte.size() : Largeur;
        // The field keeps its room: blanks first, whole, then the text over them, laid out
        // apart since the text may be the field's own; eight blanks go in one store.
        char16_t champ[Largeur < 8 ? 8 : Largeur];
        texte::blanchir(champ, sizeof champ / sizeof champ[0]);
        texte::copier(champ, texte.utf16(), pris);
        if (texte_.size() != Largeur) texte_.resize(Largeur);
        std::memcpy(texte_.data(), champ, Largeur * sizeof champ[0]);
        blanc_ = pris == 0;
        return *this;
    }
    ChampFixe& operator=(const QString& texte) { return *this = QStringView(texte); }

    const QString& texte() const { return texte_; }
    operator const QString&() const { return texte_; }

private:
    QString texte_;
    bool blanc_ = true; // nothing but the blanks of an empty text
};

} // namespace olbrask
