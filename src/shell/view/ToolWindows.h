#pragma once

#include "shell/Navigation.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace olbrask {

// Builds one tool window: runs its load step (which may end the program) and returns
// its view, ready to be shown. The view owns the window's state.
using FabriqueFenetreOutil = std::function<std::unique_ptr<QWidget>()>;

// A view that owns the state it draws: the state is made first and goes last.
template <typename Etat>
struct EtatPossede {
    std::unique_ptr<Etat> etat;
};
template <typename Etat, typename Vue>
class FenetreAvecEtat : private EtatPossede<Etat>, public Vue {
public:
    explicit FenetreAvecEtat(std::unique_ptr<Etat> etat)
        : EtatPossede<Etat>{std::move(etat)}, Vue(*this->EtatPossede<Etat>::etat) {}
};

// The factory of a tool window made of a state class with its Form_Load and a view
// built on that state: prepare (when given) sets the state up, the load step runs,
// then the view is made.
template <typename Etat, typename Vue>
FabriqueFenetreOutil fabriqueFenetreOutil(std::function<void(Etat&)> prepare = {}) {
    return [prepare]() -> std::unique_ptr<QWidget> {
        auto etat = std::make_unique<Etat>();
        if (prepare) prepare(*etat);
        etat->Form_Load();
        return std::make_unique<FenetreAvecEtat<Etat, Vue>>(std::move(etat));
    };
}

// The windows of the run, by name: the main window, always loaded, and the tool
// windows, each loaded by its factory on its first Show and kept until Unload. The main
// window owns the tool windows: it outlives this object.
class ToolWindows : public QObject, public Navigation {
public:
    explicit ToolWindows(QWidget& fenetrePrincipale);
    ~ToolWindows() override;

    void enregistrer(const QString& NomFenetre, FabriqueFenetreOutil fabrique);

    void Show(const QString& NomFenetre) override;
    void Unload(const QString& NomFenetre) override;

    // The loaded tool window of that name, or nullptr.
    QWidget* fenetreChargee(const QString& NomFenetre) const;

    // The part of the screen the tool windows leave free when they open (the main
    // window's navigation column), in screen coordinates.
    void laisserLibre(std::function<QRect()> Zone);

protected:
    // Closing a tool window from its title bar unloads it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placer(QWidget& fenetre) const;

    QWidget& principale_;
    std::function<QRect()> zoneLibre_;
    std::map<QString, FabriqueFenetreOutil> fabriques_;
    std::map<QString, std::unique_ptr<QWidget>> chargees_;
};

} // namespace olbrask
