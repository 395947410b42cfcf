#include "DonneesFCB.h"

namespace olbrask {

QString F_OperandeFCB(QStringView Chiffres) {
    QString operande;
    operande.reserve(Chiffres.size() * 2);
    for (qsizetype i = 0; i + 1 < Chiffres.size(); i += 2) {
        if (i > 0) operande += u',';
        operande += u'$';
        operande += Chiffres.sliced(i, 2);
    }
    return operande;
}

} // namespace olbrask
