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

    ChampFixe& operator=(QStringView texte) {
        // Blanked again as it stands: the code cells of the many lines that have none.
        if (texte.isEmpty() && blanc_) return *this;
        const qsizetype pris = texte.size() < Largeur ? texte.size() : Largeur;
        // The field keeps its room and is written in place, a character at a time: a text
        // that is the field's own lies at or after its first character, so nothing is
        // overwritten before it is read. A copy laid out apart first and read back at once
        // in wider words would stall the processor at every line.
        if (texte_.size() != Largeur) texte_.resize(Largeur);
        char16_t* champ = reinterpret_cast<char16_t*>(texte_.data());
        const char16_t* de = texte.utf16();
        for (qsizetype i = 0; i < pris; ++i)
            champ[i] = de[i];
        for (qsizetype i = pris; i < Largeur; ++i)
            champ[i] = u' ';
        blanc_ = pris == 0;
        return *this;
    }
    ChampFixe& operator=(const QString& texte) { return *this = QStringView(texte); }

    const QString& texte() const { return texte_; }
    // The field's characters into another text, in one copy of the field's width: read
    // back in the widths the field was just written in, they do not stall the processor.
    void copierDans(QString& Cible) const {
        if (Cible.size() != Largeur) texte::fixerLongueur(Cible, Largeur);
        std::memcpy(Cible.data(), texte_.constData(), Largeur * sizeof(char16_t));
    }
    operator const QString&() const { return texte_; }

private:
    QString texte_;
    bool blanc_ = true; // nothing but the blanks of an empty text
};

} // namespace olbrask
