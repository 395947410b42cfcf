#include "S_VerifNomEtiquetteNonReserve.h"

#include "Erreur.h"
#include "Registres.h"
#include "TableCodesOperation.h"

#include <QStringView>
#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array<QStringView, 8> Directives{u"END", u"EQU", u"FCB", u"FDB",
                                                u"FCC", u"ORG", u"RMB", u"SETDP"};

bool estReserve(const QString& nom) {
    if (nom.isEmpty()) return false; // no reserved name is empty
    if (encodage::estNomRegistre(nom)) return true;
    for (QStringView d : Directives)
        if (nom == d) return true;
    return F_LigneCodesOperation(nom) != nullptr;
}

} // namespace

void S_VerifNomEtiquetteNonReserve(const QString& nom) {
    if (!estReserve(nom)) return;
    encodage::enregistrerErreur(u"    "_s, u"err S1401 : Le nom de l'étiquette "_s + nom +
                                               u" ne doit pas correspondre à un nom de registre, "
                                               u"de directive ou de mnémonique."_s);
}

} // namespace olbrask
