#include "ToolWindows.h"

#include "platform/widgets/FitToScreen.h"
#include "platform/widgets/HandlerBoundary.h"
#include "platform/widgets/PlaceImposee.h"
#include "platform/widgets/RefusFermeture.h"

#include <QEvent>

namespace olbrask {

namespace {

void auPremierPlan(QWidget& fenetre) {
    fenetre.show();
    fenetre.raise();
    fenetre.activateWindow();
}

// Between a tool window and the column it leaves free.
constexpr int Ecart = 4;

} // namespace

ToolWindows::ToolWindows(QWidget& fenetrePrincipale) : principale_(fenetrePrincipale) {}

ToolWindows::~ToolWindows() = default;

void ToolWindows::enregistrer(const QString& NomFenetre, FabriqueFenetreOutil fabrique) {
    fabriques_[NomFenetre] = std::move(fabrique);
}

void ToolWindows::Show(const QString& NomFenetre) {
    if (NomFenetre == NomFenetrePrincipale) return auPremierPlan(principale_);
    auto chargee = chargees_.find(NomFenetre);
    if (chargee == chargees_.end()) {
        const auto fabrique = fabriques_.find(NomFenetre);
        if (fabrique == fabriques_.end()) return;
        std::unique_ptr<QWidget> fenetre = fabrique->second();
        if (!fenetre) return;
        // A window of its own that the main window owns, of the kind the window manager
        // keeps above its owner and on its desktop (a modeless dialog); the owner keeps
        // working.
        fenetre->setParent(&principale_,
                           (fenetre->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        fenetre->installEventFilter(this);
        placer(*fenetre);
        chargee = chargees_.emplace(NomFenetre, std::move(fenetre)).first;
    }
    auPremierPlan(*chargee->second);
}

void ToolWindows::Unload(const QString& NomFenetre) {
    const auto chargee = chargees_.find(NomFenetre);
    if (chargee == chargees_.end()) return;
    // The window may be running the very handler that unloads it: it goes once the
    // handler has returned.
    QWidget* fenetre = chargee->second.release();
    chargees_.erase(chargee);
    fenetre->removeEventFilter(this);
    fenetre->hide();
    fenetre->deleteLater();
}

void ToolWindows::laisserLibre(std::function<QRect()> Zone) {
    zoneLibre_ = std::move(Zone);
}

// A window that places itself stands where it says. Another stands beside the free
// column, at its right or else at its left, where that side holds it whole, level with
// the main window; where neither side does, it stands against the screen's edge away from
// the column. Either way it fits the screen.
void ToolWindows::placer(QWidget& fenetre) const {
    const QRect ecran = platform::availableArea(principale_);
    if (const auto* imposee = dynamic_cast<const platform::PlaceImposee*>(&fenetre)) {
        const QRect zone = QRect(imposee->placeImposee(), ecran.bottomRight()).intersected(ecran);
        platform::fitInto(fenetre, zone);
        fenetre.move(zone.topLeft());
        return;
    }
    QRect zone = ecran;
    if (principale_.isVisible()) zone.setTop(qMax(ecran.top(), principale_.frameGeometry().top()));
    const QRect colonne = zoneLibre_ ? zoneLibre_() : QRect();
    bool aGauche = true; // against its zone's left edge, else against its right one
    if (colonne.isValid()) {
        const QSize taille = platform::designSize(fenetre);
        const auto tientDans = [&](const QRect& cote) {
            return platform::widthWithoutScrollingAcross(fenetre, cote, taille.height()) >=
                   taille.width();
        };
        QRect droite = zone;
        droite.setLeft(colonne.right() + 1 + Ecart);
        QRect gauche = zone;
        gauche.setRight(colonne.left() - 1 - Ecart);
        if (tientDans(droite)) {
            zone = droite;
        } else if (tientDans(gauche)) {
            zone = gauche;
            aGauche = false;
        } else {
            aGauche = colonne.center().x() >= ecran.center().x();
        }
    }
    platform::fitInto(fenetre, zone);
    const int largeur = platform::framedSize(fenetre).width();
    fenetre.move(aGauche ? zone.left() : qMax(zone.left(), zone.right() + 1 - largeur), zone.top());
}

QWidget* ToolWindows::fenetreChargee(const QString& NomFenetre) const {
    const auto chargee = chargees_.find(NomFenetre);
    return chargee == chargees_.end() ? nullptr : chargee->second.get();
}

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close) return false;
    for (const auto& [nom, fenetre] : chargees_) {
        if (fenetre.get() != watched) continue;
        const auto* refus = dynamic_cast<const platform::RefusFermeture*>(fenetre.get());
        if (refus && refus->fermetureRefusee()) {
            event->ignore();
            return true;
        }
        const QString unloaded = nom;
        platform::guarded([&] { Unload(unloaded); });
        return true;
    }
    return false;
}

} // namespace olbrask
