#include "TableauSymboles.h"

#include "platform/TextFiles.h"
#include "platform/Texte.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int largeurGroupe = 20 + 2 + 4 + 2 + 5;

} // namespace

namespace {

// A fixed cell or a separator at its place in a row being laid out.
template <int Largeur>
QChar* poser(QChar* ligne, const ChampFixe<Largeur>& champ) {
    return std::copy(champ.texte().begin(), champ.texte().end(), ligne); // Largeur characters
}

QChar* poser(QChar* ligne, QStringView texte) {
    return std::copy(texte.begin(), texte.end(), ligne);
}

} // namespace

QString CellulesTableau::ligne() const {
    // "| ", four groups joined by " | ", " |": every width is fixed.
    QString texte(2 + 4 * largeurGroupe + 3 * 3 + 2, Qt::Uninitialized);
    QChar* p = poser(texte.data(), u"| ");
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) p = poser(p, u" | ");
        p = poser(poser(p, CelluleNom[i]), u"  ");
        p = poser(poser(p, CelluleVal[i]), u"  ");
        p = poser(p, CelluleLigne[i]);
    }
    poser(p, u" |");
    return texte;
}

void CellulesTableau::vider() {
    for (std::size_t i = 0; i < 4; ++i) {
        CelluleNom[i] = QStringView();
        CelluleVal[i] = QStringView();
        CelluleLigne[i] = QStringView();
    }
    GroupesRemplis = 0;
}

bool CellulesTableau::ajouter(QStringView Nom, QStringView Val, QStringView Ligne) {
    const auto i = static_cast<std::size_t>(GroupesRemplis);
    CelluleNom[i] = Nom;
    CelluleVal[i] = Val;
    CelluleLigne[i] = Ligne;
    return ++GroupesRemplis == 4;
}

bool CellulesTableau::premierNomRempli() const {
    return !texte::sansBlancs(CelluleNom[0].texte()).isEmpty();
}

QString ligneSoulignementTableau() {
    QString texte = u"|_"_s;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) texte += u"_|_"_s;
        texte += QString(largeurGroupe, u'_');
    }
    texte += u"_|"_s;
    return texte;
}

QString barreCompteTableau(const QString& Code, int Nombre, const QString& Libelle) {
    const QString nombre = QString::number(Nombre);
    return u"|"_s + Code + QString(58, u'_') + nombre + Libelle + QString(70 - nombre.size(), u'_');
}

void S_EcritureEnTeteTableau(platform::TextWriter& Fichier, CellulesTableau& Cellules,
                             const QString& Nom, const QString& Val, const QString& Ligne) {
    Cellules.vider();
    for (int i = 0; i < 4; ++i)
        Cellules.ajouter(Nom, Val, Ligne);
    Fichier.writeLine(Cellules.ligne());
    Cellules.vider();
    Fichier.writeLine(ligneSoulignementTableau());
}

void S_AjoutLigneTableau(platform::TextWriter& Fichier, CellulesTableau& Cellules, QStringView Nom,
                         QStringView Val, QStringView Ligne) {
    if (!Cellules.ajouter(Nom, Val, Ligne)) return;
    Fichier.writeLine(Cellules.ligne());
    Cellules.vider();
}

void S_FinTableau(platform::TextWriter& Fichier, CellulesTableau& Cellules) {
    if (Cellules.GroupesRemplis > 0 && Cellules.premierNomRempli())
        Fichier.writeLine(Cellules.ligne());
    Cellules.vider();
}

} // namespace olbrask
