#pragma once

#include <QString>
#include <QStringView>

namespace olbrask {

// Blanks are the only characters the listing's trims take off (tabulations and
// other spaces stay, as the source holds them).
inline QStringView sansBlancs(QStringView texte) {
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == u' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == u' ')
        --fin;
    return texte.sliced(debut, fin - debut);
}

inline QStringView sansBlancsADroite(QStringView texte) {
    qsizetype fin = texte.size();
    while (fin > 0 && texte[fin - 1] == u' ')
        --fin;
    return texte.first(fin);
}

// Upper case one character at a time, so that no text changes its length.
inline QString majuscules(QStringView texte) {
    QString resultat(texte.size(), Qt::Uninitialized);
    QChar* sortie = resultat.data();
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        *sortie++ = u < 0x80 ? QChar(u >= u'a' && u <= u'z' ? u - 32 : u) : c.toUpper();
    }
    return resultat;
}

// Upper case in place, one character at a time (the length never changes).
inline void enMajusculesSurPlace(QString& texte) {
    for (QChar& c : texte) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(u - 32);
        else if (u >= 0x80)
            c = c.toUpper();
    }
}

inline QString blancs(qsizetype nombre) {
    return QString(nombre > 0 ? nombre : 0, u' ');
}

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
        texte_.resize(Largeur);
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
