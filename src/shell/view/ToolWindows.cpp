#include "ToolWindows.h"

#include "platform/widgets/HandlerBoundary.h"
#include "platform/widgets/RefusFermeture.h"

#include <QEvent>

namespace olbrask {

namespace {

void auPremierPlan(QWidget& fenetre) {
    fenetre.show();
    fenetre.raise();
    fenetre.activateWindow();
}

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
        fenetre->installEventFilter(this);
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
