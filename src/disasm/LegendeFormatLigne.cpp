#include "LegendeFormatLigne.h"

#include "LigneDesassemblage.h"
#include "shell/LegendeZones.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int LargeurExempleCommentaire = 15;

// A field of the listing line, its width given after its name, then the rest of its text;
// lettresEnPlus are drawn beyond the width on its own line.
ZoneLegende zone(Champ c, char16_t lettre, const QString& nom, const QString& suite = QString(),
                 int lettresEnPlus = 0) {
    return {debutChamp(c) + 1, largeurChamp(c), QChar(lettre), largeurChamp(c) + lettresEnPlus,
            nom + u" ("_s + QString::number(largeurChamp(c)) + u" car)"_s + suite};
}

} // namespace

QStringList lignesLegendeFormatLigne() {
    return lignesLegendeZones({
        zone(Champ::NumLigne, u'L', u"Numéro de Ligne"_s),
        zone(Champ::AdresseHexa, u'A', u"Adresse en Hexa"_s),
        zone(Champ::MnemoniqueHexa, u'c', u"Mnémonique en Hexa"_s,
             u" ---------------------> mis dans code Objet"_s),
        // The separator after the operand bytes is drawn with them.
        zone(Champ::OperandeHexa, u'o', u"Opérande en Hexa"_s,
             u" ----------> mis dans code Objet"_s, 1),
        zone(Champ::AdresseBranchementHexa, u'B', u"Adresse Branchement en Hexa"_s),
        zone(Champ::Etiquette, u'E', u"Etiquette"_s),
        zone(Champ::Mnemonique, u'M', u"Mnémonique"_s),
        zone(Champ::Operande, u'O', u"Opérande"_s),
        ZoneLegende{LongueurLigneDesassemblage + 1, LargeurExempleCommentaire, u'C',
                    LargeurExempleCommentaire, u"Commentaire (Nb Car. Variable)"_s},
    });
}

} // namespace olbrask
