#include "Icones.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources of a static library are registered by hand.
static void enregistrerIcones() {
    Q_INIT_RESOURCE(icones);
}

namespace olbrask {

QPixmap icone(const QString& nom, int taille) {
    static const bool enregistrees = (enregistrerIcones(), true);
    Q_UNUSED(enregistrees);
    QSvgRenderer dessin(QStringLiteral(":/icones/") + nom + QStringLiteral(".svg"));
    QPixmap image(taille, taille);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    dessin.render(&peintre);
    return image;
}

} // namespace olbrask
