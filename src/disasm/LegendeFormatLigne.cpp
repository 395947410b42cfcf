#include "LegendeFormatLigne.h"

#include "LigneDesassemblage.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The column groups of a line, from the line number to the comment: the letter that
// fills them on the sample line and how the legend names them.
struct Groupe {
    int colonne; // the first column, from 1
    int largeur;
    char16_t lettre;
    const char16_t* nom;
    const char16_t* suite; // after the width
    int lettresEnPlus = 0; // drawn beyond the width on the legend's own line
    bool avecLargeur = true;
};

constexpr int LargeurExempleCommentaire = 15;

Groupe groupe(Champ c, char16_t lettre, const char16_t* nom, const char16_t* suite = u"",
              int lettresEnPlus = 0) {
    return {debutChamp(c) + 1, largeurChamp(c), lettre, nom, suite, lettresEnPlus};
}

const std::array<Groupe, 9>& groupes() {
    static const std::array<Groupe, 9> g{
        groupe(Champ::NumLigne, u'L', u"Numéro de Ligne"),
        groupe(Champ::AdresseHexa, u'A', u"Adresse en Hexa"),
        groupe(Champ::MnemoniqueHexa, u'c', u"Mnémonique en Hexa",
               u" ---------------------> mis dans code Objet"),
        // The separator after the operand bytes is drawn with them.
        groupe(Champ::OperandeHexa, u'o', u"Opérande en Hexa", u" ----------> mis dans code Objet",
               1),
        groupe(Champ::AdresseBranchementHexa, u'B', u"Adresse Branchement en Hexa"),
        groupe(Champ::Etiquette, u'E', u"Etiquette"),
        groupe(Champ::Mnemonique, u'M', u"Mnémonique"),
        groupe(Champ::Operande, u'O', u"Opérande"),
        Groupe{LongueurLigneDesassemblage + 1, LargeurExempleCommentaire, u'C',
               u"Commentaire (Nb Car. Variable)", u"", 0, false},
    };
    return g;
}

// Blanks after the text up to the column before colonne.
void jusquA(QString& texte, int colonne) {
    while (texte.size() < colonne - 1)
        texte += u' ';
}

// A "|" in the first column of each of the first n groups.
QString marques(int n) {
    QString texte;
    for (int i = 0; i < n; ++i) {
        jusquA(texte, groupes()[static_cast<std::size_t>(i)].colonne);
        texte += u'|';
    }
    return texte;
}

// The marks of the groups before group i, then its letters and its name.
QString description(int i) {
    const Groupe& g = groupes()[static_cast<std::size_t>(i)];
    QString texte = marques(i);
    jusquA(texte, g.colonne);
    texte += QString(g.largeur + g.lettresEnPlus, QChar(g.lettre));
    texte += u" = "_s + QString::fromUtf16(g.nom);
    if (g.avecLargeur) texte += u" ("_s + QString::number(g.largeur) + u" car)"_s;
    return texte + QString::fromUtf16(g.suite);
}

QString ligneExemple() {
    QString texte;
    for (const Groupe& g : groupes()) {
        jusquA(texte, g.colonne);
        texte += QString(g.largeur, QChar(g.lettre));
    }
    return texte;
}

} // namespace

QStringList lignesLegendeFormatLigne() {
    QStringList lignes;
    lignes << QString() << QString() << u"FORMAT  D'UNE  LIGNE"_s << QString(20, u'-') << QString();
    lignes << u"1        10        20        30        40        50        60        "_s
              u"70        80        90        100       110"_s;
    lignes << u"----+----|"_s.repeated(11) + u"---"_s;
    lignes << ligneExemple() << marques(9);
    for (int i = 8; i >= 5; --i)
        lignes << description(i);
    lignes << marques(5) + u"    "_s;
    for (int i = 4; i >= 2; --i)
        lignes << description(i);
    lignes << marques(2) << description(1) << description(0);
    return lignes;
}

} // namespace olbrask
