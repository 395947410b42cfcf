#include "Icones.h"

// The resources of a static library are registered by hand.
static void enregistrerIcones() {
    Q_INIT_RESOURCE(icones);
}

namespace olbrask {

QString icone(const QString& nom) {
    static const bool enregistrees = (enregistrerIcones(), true);
    Q_UNUSED(enregistrees);
    return QStringLiteral(":/icones/") + nom + QStringLiteral(".svg");
}

} // namespace olbrask
