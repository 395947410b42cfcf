#include "DonneesFCB.h"

namespace olbrask {

QByteArray F_OperandeFCB(QByteArrayView Chiffres) {
    QByteArray operande;
    operande.reserve(Chiffres.size() * 2);
    for (qsizetype i = 0; i + 1 < Chiffres.size(); i += 2) {
        if (i > 0) operande += ',';
        operande += '$';
        operande += Chiffres.sliced(i, 2);
    }
    return operande;
}

} // namespace olbrask
