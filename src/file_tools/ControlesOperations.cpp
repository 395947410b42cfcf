/*
 * Decides whether the file choice and the number boxes of an operation can be accepted. Each
 * operation has a table of checks, and its letter picks the table; the checks run in table order
 * until one fails, and that one alone is turned into the message. The order carries meaning: the
 * empty and non-numeric checks of a box stand before those that compare its value, so the later
 * ones can rely on a number being there.
 */
#include "ControlesOperations.h"

#include <QtGlobal>
#include <span>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// One check of an operation's list, in the order the operation runs them. The range
// of a value comes last: every other refusal keeps the place the operation gives it.
struct Controle {
    // Fichier looks at no box, and YAvantX and XEgalY compare both boxes whatever boite says; the
    // other kinds test the one box named by boite.
    enum class Genre { Fichier, Vide, NonNumerique, Zero, Bornes, YAvantX, XEgalY };
    Genre genre;
    int boite;               // the box tested: 0 or 1
    int mini;                // Bornes: the smallest whole number taken, up to ColonneMaxi
    const char16_t* message; // Bornes: the code and what the box holds
};

using G = Controle::Genre;

// clang-format off
constexpr Controle ControlesA[] = {
    {G::Fichier, 0, 0, u"TA01 : Veuillez sélectionner un fichier"},
};
// Negative counts pass down to -32768, while 0 is stopped by TB03 before the range is looked at.
constexpr Controle ControlesB[] = {
    {G::Vide, 0, 0, u"TB01 : Veuillez saisir un nombre de colonnes à supprimer"},
    {G::NonNumerique, 0, 0, u"TB02 : La saisie du nombre de colonnes à supprimer n'est pas numérique !"},
    {G::Zero, 0, 0, u"TB03 : La saisie du nombre de colonnes ne doit pas être égale à 0"},
    {G::Fichier, 0, 0, u"TB04 : Veuillez sélectionner un fichier"},
    {G::Bornes, 0, SaisieMini, u"TB05 : Le nombre de colonnes à supprimer"},
};
// There is no check for zero here and both ranges start at 0, so 0 is accepted in either box.
constexpr Controle ControlesC[] = {
    {G::Vide, 0, 0, u"TC01 : Veuillez donner un nombre de SPACES"},
    {G::NonNumerique, 0, 0, u"TC02 : La zone Nombre de SPACES n'est pas numérique"},
    {G::Vide, 1, 0, u"TC03 : Veuillez indiquer le numéro de la colonne d'insertion"},
    {G::NonNumerique, 1, 0, u"TC04 : La zone Colonne d'insertion n'est pas numérique"},
    {G::Fichier, 0, 0, u"TC05 : Veuiilez sélectionner un fichier"},
    {G::Bornes, 0, 0, u"TC06 : Le nombre de SPACES"},
    {G::Bornes, 1, 0, u"TC07 : La colonne d'insertion"},
};
// A position of -3 passes the test for zero and is refused by the range, which starts at 1.
constexpr Controle ControlesD[] = {
    {G::Vide, 0, 0, u"TD01 : Veuillez saisir la position de la tabulation à insérer"},
    {G::NonNumerique, 0, 0, u"TD02 : La saisie de la position de la tabulation n'est pas numérique !"},
    {G::Zero, 0, 0, u"TD03 : La saisie de la position ne doit pas être égale à 0"},
    {G::Fichier, 0, 0, u"TD04 : Veuillez sélectionner un fichier"},
    {G::Bornes, 0, 1, u"TD05 : La position de la tabulation"},
};
constexpr Controle ControlesE[] = {{G::Fichier, 0, 0, u"TE01 : Veuillez sélectionner un fichier"}};
constexpr Controle ControlesF[] = {{G::Fichier, 0, 0, u"TF01 : Veuillez sélectionner un fichier"}};
constexpr Controle ControlesG[] = {{G::Fichier, 0, 0, u"TG01 : Veuillez sélectionner un fichier"}};
constexpr Controle ControlesH[] = {{G::Fichier, 0, 0, u"TH01 : Veuillez sélectionner un fichier"}};
// With X = 5 and Y = 3 the answer is TI08, with both at 5 it is TI09. X = -2 and Y = 4 pass both
// comparisons and end at TI12.
constexpr Controle ControlesI[] = {
    {G::Fichier, 0, 0, u"TI01 : Veuillez sélectionner un fichier"},
    {G::Vide, 0, 0, u"TI02 : X n'est pas renseigné !"},
    {G::Vide, 1, 0, u"TI03 : Y n'est pas renseigné !"},
    {G::NonNumerique, 0, 0, u"TI04 : X n'est pas numérique !"},
    {G::NonNumerique, 1, 0, u"TI05 : Y n'est pas numérique !"},
    {G::Zero, 0, 0, u"TI06 : X est égal à 0 !"},
    {G::Zero, 1, 0, u"TI07 : Y est égal à 0 !"},
    {G::YAvantX, 0, 0, u"TI08 : X ne peut pas être suppieur à Y"},
    {G::XEgalY, 0, 0, u"TI09 : X ne peut pas être égal à Y"},
    {G::Bornes, 0, 1, u"TI12 : X"},
    {G::Bornes, 1, 1, u"TI13 : Y"},
};
// clang-format on

// The lists of the operations A to I, in the order of their letters.
constexpr std::span<const Controle> Controles[] = {ControlesA, ControlesB, ControlesC,
                                                   ControlesD, ControlesE, ControlesF,
                                                   ControlesG, ControlesH, ControlesI};

// True means that the check refuses the input. Every kind returns from the switch, so the last
// return serves only a value outside the enumeration.
bool echoue(const Controle& c, bool Fichier, const SaisiesOperation& s) {
    const SaisieNombre& boite = s[static_cast<std::size_t>(c.boite)];
    switch (c.genre) {
    case G::Fichier:
        return !Fichier;
    case G::Vide:
        return boite.etat == SaisieNombre::Etat::Vide;
    case G::NonNumerique:
        return boite.etat == SaisieNombre::Etat::NonNumerique;
    case G::Zero:
        return boite.arrondi() == 0;
    case G::Bornes:
        return !boite.entierEntre(c.mini, ColonneMaxi);
    case G::YAvantX:
        return s[1].arrondi() < s[0].arrondi();
    case G::XEgalY:
        return s[1].arrondi() == s[0].arrondi();
    }
    return false;
}

QString texteRefus(const Controle& c) {
    QString texte = QString::fromUtf16(c.message);
    // Only range messages are completed here, so the limits shown are those tested: TD05 ends in
    // "doit être un nombre entier de 1 à 32767 !". The other texts are shown as they stand in the
    // tables.
    if (c.genre == G::Bornes)
        texte += u" doit être un nombre entier de "_s + QString::number(c.mini) + u" à "_s +
                 QString::number(ColonneMaxi) + u" !"_s;
    return texte;
}

} // namespace

std::optional<QString> premierRefusOperation(QChar Lettre, bool Fichier,
                                             const SaisiesOperation& Saisies) {
    Q_ASSERT(Lettre >= u'A' && Lettre <= u'I');
    for (const Controle& c : Controles[Lettre.unicode() - u'A'])
        if (echoue(c, Fichier, Saisies)) return texteRefus(c);
    return std::nullopt;
}

} // namespace olbrask
