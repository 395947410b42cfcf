#include "TableauSymboles.h"

#include "platform/TextFiles.h"
#include "platform/Texte.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int largeurGroupe = 20 + 2 + 4 + 2 + 5;

} // namespace

QString CellulesTableau::ligne() const {
    QString texte = u"| "_s;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) texte += u" | "_s;
        texte += CelluleNom[i].texte();
        texte += u"  "_s;
        texte += CelluleVal[i].texte();
        texte += u"  "_s;
        texte += CelluleLigne[i].texte();
    }
    texte += u" |"_s;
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

bool CellulesTableau::ajouter(const QString& Nom, const QString& Val, const QString& Ligne) {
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

void S_AjoutLigneTableau(platform::TextWriter& Fichier, CellulesTableau& Cellules,
                         const QString& Nom, const QString& Val, const QString& Ligne) {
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
