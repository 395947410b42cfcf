#pragma once

#include "platform/Texte.h"

#include <QString>
#include <QStringView>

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
        if (texte_.size() != Largeur) texte_.resize(Largeur);
        QChar* sortie = texte_.data();
        for (qsizetype i = 0; i < pris; ++i)
            sortie[i] = texte[i];
        for (qsizetype i = pris; i < Largeur; ++i)
            sortie[i] = u' ';
        return *this;
    }
    ChampFixe& operator=(const QString& texte) { return *this = QStringView(texte); }

    const QString& texte() const { return texte_; }
    operator const QString&() const { return texte_; }

private:
    QString texte_;
};

} // namespace olbrask
